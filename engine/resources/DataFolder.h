#pragma once
#include <string>

/// The persistent data folder, where save files live. In order of precedence: the folder given
/// to SetPath (the program's choice, or the host platform's own folder), then the application's
/// data folder name under $XDG_DATA_HOME or ~/.local/share.
class DataFolder {
public:
    /// The folder, created if needed. Empty (with one log line) when it cannot be created.
    static std::string persistentDataPath();
    /// Whether the folder exists (or can be made) and takes new files; when not, `reason` says
    /// why in a few words. Logs nothing: the program reports it once, before anything runs.
    static bool IsWritable(std::string& reason);
    /// Overrides the folder; an empty string removes the override.
    static void SetPath(std::string dir);
};
