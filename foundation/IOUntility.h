#pragma once
#include <string>

/// Whole-file utilities for save files. No state: every call opens, works and closes. Failures
/// log one line and leave the old file as it was.
class IOUntility {
public:
    /// Creates the folder, with missing parents, if it does not exist.
    static void CreateFolder(const std::string& path);
    /// Makes `filePath` hold exactly `content`, creating the folder part (everything before the
    /// last "/"). The text goes to a temporary file that is then renamed over the old one, so a
    /// crash leaves the old file or the new one, never half of either.
    static void CreateFile(const std::string& filePath, const std::string& content);
    static bool isFileExists(const std::string& path);
    /// Deletes the file if it exists.
    static void DeleteFile(const std::string& fileName);
};
