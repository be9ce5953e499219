#pragma once
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations. Failures log one line and return false or empty; nothing throws.
class FileUtil {
public:
    static bool Exists(std::string_view path);
    /// Creates the folder and any missing parents; true when it exists afterwards.
    static bool CreateFolder(std::string_view path);
    /// The whole content of a regular file, or empty when it cannot be read (a folder, a named
    /// pipe or a device is refused without being opened).
    static std::optional<std::string> Read(std::string_view path);
    /// Replaces the file's content atomically: the data goes to a temporary file in the same
    /// folder, is flushed to disk, then renamed over the old file, so a crash leaves either the
    /// old file or the new one, never half of either.
    static bool Write(std::string_view path, std::string_view content);
    /// Copies a file's content to `to` through an atomic write.
    static bool Copy(std::string_view from, std::string_view to);
    /// Renames a file over `to` in one step (same file system); false, with one log line, on failure.
    static bool Rename(std::string_view from, std::string_view to);
    /// Whether `path` is a regular file (not a folder, a pipe or a device).
    static bool IsRegularFile(std::string_view path);
    /// Deletes a file; true when it is gone afterwards (also when it never existed).
    static bool Delete(std::string_view path);
};
