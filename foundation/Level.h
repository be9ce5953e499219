#pragma once
#include <string>

/// One level of a level list: its id as the file writes it, its name, and whether it is open.
struct Level {
    std::string ID;
    std::string Name;
    bool UnLock = false;
};
