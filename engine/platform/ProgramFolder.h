#pragma once
#include <string>

/// Where the running program's executable lies, so an installed program finds the data it was
/// installed with wherever its prefix is.
class ProgramFolder {
public:
    /// The executable's folder, ending in a slash; empty when the platform cannot tell.
    static std::string Path();
};
