/*
 * Wraps file-system calls so that failures come back as return values, with the reason passed to
 * LogFailure. Write fills a temporary file through WriteAll before renaming it, and Copy is Read
 * followed by Write, so it takes on the checks of both. Exists and IsRegularFile log nothing and
 * count an error as no.
 */
#include "engine/resources/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {
void LogFailure(std::string_view what, std::string_view path, std::string_view reason) {
    Log::Error(std::string(what) + " \"" + std::string(path) + "\" failed: " + std::string(reason));
}

// write may take only part of the data: if it accepts 4 of 10 bytes, the loop goes round again
// with the remaining 6. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        content.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}
}  // namespace

bool FileUtil::Exists(std::string_view path) {
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

bool FileUtil::CreateFolder(std::string_view path) {
    std::error_code ec;
    fs::create_directories(fs::path(path), ec);
    // The check gets its own error code so that ec still holds the reason the creation failed when
    // it is logged.
    std::error_code probe;
    if (fs::is_directory(fs::path(path), probe)) return true;
    LogFailure("Creating folder", path, ec ? ec.message() : "a file is in the way");
    return false;
}

std::optional<std::string> FileUtil::Read(std::string_view path) {
    std::error_code ec;
    // Only regular files: a named pipe or a device in a save's place would block or never end.
    if (fs::exists(fs::path(path), ec) && !fs::is_regular_file(fs::path(path), ec)) {
        LogFailure("Reading", path,
                   fs::is_directory(fs::path(path), ec) ? "it is a folder" : "it is not a regular file");
        return std::nullopt;
    }
    std::ifstream in{fs::path(path), std::ios::binary};
    if (!in) {
        LogFailure("Reading", path, std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    // The input stream is tested, not `content`: inserting an empty file's buffer sets the fail
    // bit on `content`, yet an empty file is a valid result.
    if (in.bad()) {
        LogFailure("Reading", path, "read error");
        return std::nullopt;
    }
    return std::move(content).str();
}

bool FileUtil::Write(std::string_view path, std::string_view content) {
    // The temporary file sits beside the target so the rename stays within one file system.
    std::string temp = std::string(path) + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        LogFailure("Writing", path, std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; save files and documents are ordinary readable files.
    bool ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    // Saved at once, because close and unlink below can overwrite errno before it is logged.
    int error = errno;
    // A failing close counts as a failed write, but it must not replace an earlier error.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), std::string(path).c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        LogFailure("Writing", path, std::strerror(error));
    }
    return ok;
}

bool FileUtil::Copy(std::string_view from, std::string_view to) {
    std::optional<std::string> content = Read(from);
    // An empty file still yields a value, so it is copied as an empty file; only a failed Read
    // leaves `to` untouched.
    return content && Write(to, *content);
}

bool FileUtil::Rename(std::string_view from, std::string_view to) {
    if (::rename(std::string(from).c_str(), std::string(to).c_str()) == 0) return true;
    LogFailure("Renaming", from, std::strerror(errno));
    return false;
}

bool FileUtil::IsRegularFile(std::string_view path) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

bool FileUtil::Delete(std::string_view path) {
    std::error_code ec;
    fs::remove(fs::path(path), ec);
    // remove returns false for a missing file without setting an error, so the error code decides.
    if (!ec) return true;
    LogFailure("Deleting", path, ec.message());
    return false;
}
