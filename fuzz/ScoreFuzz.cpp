// The music scores of the build's score player, read from any text.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "tools/music/Score.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Score score;
    std::string error;
    score.Parse(std::string(Text(data, size)), "fuzz.score", error);
    return 0;
}
