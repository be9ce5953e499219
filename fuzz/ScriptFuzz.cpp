// The script parser: any text gives commands or one error line.
#include <string>

#include "app/ScriptPlayer.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    ScriptPlayer::Parse(std::string(Text(data, size)), "fuzz.txt", error);
    return 0;
}
