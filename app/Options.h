#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the command line asked for.
struct Options {
    std::string mode = "campaign";
    int scene = -1;  ///< -1: the mode's own first scene
    int level = -1;  ///< -1: none chosen
    /// The championship fighter, "A" or "B"; empty: the mode's own choice.
    std::string fighter;
    bool headless = false;
    int frames = -1;                 ///< -1: no frame limit
    double seconds = -1;             ///< -1: no time limit
    float frameTime = 1.0f / 60.0f;  ///< the fixed frame time of headless runs
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string script;
    std::string screenshot;
    bool autoplay = false;
    bool showcase = false;  ///< the engine showcase instead of the game
    bool help = false;
};

/// Parses argv. On a bad option returns nothing and sets `error` to one line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

/// The usage text printed by --help.
const char* UsageText();
