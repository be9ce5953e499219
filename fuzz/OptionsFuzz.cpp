// The command line: the input's lines are the arguments.
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::istringstream lines{std::string(Text(data, size))};
    for (std::string line; std::getline(lines, line);) args.push_back(line);
    std::string error;
    ParseOptions(args, error);
    return 0;
}
