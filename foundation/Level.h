#pragma once
#include <string>

/// One level of a level list or of the level lock file: its id ("0" for the first), its name and
/// whether it may be entered.
struct Level {
    std::string ID;
    std::string Name;
    bool UnLock = false;
};
