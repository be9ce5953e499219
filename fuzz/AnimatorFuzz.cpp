// The animation data: a controller parsed from any text.
#include "engine/anim/AnimatorControllerLoader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AnimatorControllerLoader::LoadFromText(Text(data, size), "fuzz");
    return 0;
}
