#include "engine/resources/DataFolder.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/resources/FileUtil.h"

namespace {
std::string pathOverride;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string ChosenPath() {
    if (!pathOverride.empty()) return pathOverride;
    if (std::string dir = Env("BRAWL_DATA_DIR"); !dir.empty()) return dir;
    // A relative XDG_DATA_HOME is invalid by its own convention and is ignored.
    if (std::string xdg = Env("XDG_DATA_HOME"); xdg.starts_with('/')) return xdg + "/brawl";
    if (std::string home = Env("HOME"); !home.empty()) return home + "/.local/share/brawl";
    return "";
}
}  // namespace

std::string DataFolder::persistentDataPath() {
    std::string path = ChosenPath();
    if (path.empty()) {
        Log::Error("No data folder: neither --data-dir, BRAWL_DATA_DIR, XDG_DATA_HOME nor HOME is set");
        return "";
    }
    if (!FileUtil::CreateFolder(path)) return "";
    return path;
}

void DataFolder::SetPath(std::string dir) { pathOverride = std::move(dir); }
