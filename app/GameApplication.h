#pragma once
#include <string>

#include "engine/core/Application.h"

/// The game as the engine knows it: its name, its data folder and its resource roots, with the
/// environment variables a developer or an installed build points elsewhere with.
class GameApplication {
public:
    /// The window title and data folder name "brawl"; the resource roots from BRAWL_RESOURCE_DIR and
    /// BRAWL_GENERATED_RESOURCE_DIR, else the folders the build chose.
    static ApplicationInfo Info();
    /// The data folder the player chose: `commandLine` (--data-dir), else BRAWL_DATA_DIR; empty when
    /// neither is given, so the platform's own folder is used.
    static std::string ChosenDataFolder(const std::string& commandLine);
};
