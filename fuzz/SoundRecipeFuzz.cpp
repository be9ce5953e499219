// The sound recipes of the build's synthesizer, rendered from any text.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "tools/synth/RecipeBook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = (FreshFuzzFolder() / "sounds.xml").string();
    WriteInput(file, Text(data, size));
    std::vector<Clip> clips;
    std::string error;
    RecipeBook::Render(file, clips, error);
    return 0;
}
