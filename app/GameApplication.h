#pragma once
#include <string>

#include "engine/platform/Application.h"

/// The game as the engine knows it: its name, its data folder and its resource roots, with the
/// environment variables a developer or an installed build points elsewhere with.
class GameApplication {
public:
    /// The two resource roots: the files kept with the program and the files made at build time.
    struct Roots {
        std::string resources;
        std::string generated;
    };

    /// The window title and data folder name "brawl"; the resource roots from BRAWL_RESOURCE_DIR and
    /// BRAWL_GENERATED_RESOURCE_DIR, else those of RootsFor the running program's folder.
    static ApplicationInfo Info();
    /// The roots of a program in `programFolder`: the installed data beside it (../share/brawl)
    /// when it is there, else the folders the build chose.
    static Roots RootsFor(const std::string& programFolder);
    /// The data folder the player chose: `commandLine` (--data-dir), else BRAWL_DATA_DIR; empty when
    /// neither is given, so the platform's own folder is used.
    static std::string ChosenDataFolder(const std::string& commandLine);
};
