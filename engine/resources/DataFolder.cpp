/*
 * Decides where persistent data lives and checks that the place can be used. Both queries work the
 * path out afresh through ChosenPath, so a new override or a changed environment counts from the
 * next call on. persistentDataPath logs its failures, while IsWritable hands the reason back to
 * its caller.
 */
#include "engine/resources/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/FileUtil.h"

namespace fs = std::filesystem;

namespace {
std::string pathOverride;

std::string Env(const char* name) {
    // getenv returns null for an unset variable, and a std::string must not be built from null, so
    // unset and empty look the same to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string ChosenPath() {
    if (!pathOverride.empty()) return pathOverride;
    const std::string& name = Application::info().dataFolderName;
    if (name.empty()) return "";
    // A relative XDG_DATA_HOME is invalid by its own convention and is ignored.
    if (std::string xdg = Env("XDG_DATA_HOME"); xdg.starts_with('/')) return xdg + "/" + name;
    if (std::string home = Env("HOME"); !home.empty()) return home + "/.local/share/" + name;
    return "";
}

constexpr const char* kNoFolder =
    "no data folder: none was chosen, and without the application's data folder name, XDG_DATA_HOME or "
    "HOME there is no per-user one";
}  // namespace

std::string DataFolder::persistentDataPath() {
    std::string path = ChosenPath();
    if (path.empty()) {
        Log::Error(kNoFolder);
        return "";
    }
    // CreateFolder logs its own failure, so no second line is added here.
    if (!FileUtil::CreateFolder(path)) return "";
    return path;
}

bool DataFolder::IsWritable(std::string& reason) {
    const std::string path = ChosenPath();
    if (path.empty()) {
        reason = kNoFolder;
        return false;
    }
    std::error_code ec;
    fs::create_directories(fs::path(path), ec);
    // The folder's presence decides, not create_directories' result, which is also false when the
    // folder already existed.
    if (!fs::is_directory(fs::path(path), ec)) {
        reason = "the data folder \"" + path + "\" is not a folder and cannot be made one";
        return false;
    }
    // A probe file, the way saves are written, proves the folder takes new files.
    std::string probe = path + "/.write-check-XXXXXX";
    // mkstemp writes the unique name into the string itself, which close and unlink below then
    // rely on.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        reason = "the data folder \"" + path + "\" cannot be written: " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

void DataFolder::SetPath(std::string dir) { pathOverride = std::move(dir); }
