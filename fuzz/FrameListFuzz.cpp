// The frame lists of the build's art tool, read from any text.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "tools/art/FrameManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = FreshFuzzFolder() / "frames.xml";
    WriteInput(file, Text(data, size));
    FrameManifest manifest;
    std::string error;
    manifest.Load(file, error);
    return 0;
}
