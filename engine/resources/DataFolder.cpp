#include "engine/resources/DataFolder.h"

#include <cstdlib>

#include "engine/core/Application.h"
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
    const std::string& name = Application::info().dataFolderName;
    if (name.empty()) return "";
    // A relative XDG_DATA_HOME is invalid by its own convention and is ignored.
    if (std::string xdg = Env("XDG_DATA_HOME"); xdg.starts_with('/')) return xdg + "/" + name;
    if (std::string home = Env("HOME"); !home.empty()) return home + "/.local/share/" + name;
    return "";
}
}  // namespace

std::string DataFolder::persistentDataPath() {
    std::string path = ChosenPath();
    if (path.empty()) {
        Log::Error(
            "No data folder: none was chosen, and without the application's data folder name, "
            "XDG_DATA_HOME or HOME there is no per-user one");
        return "";
    }
    if (!FileUtil::CreateFolder(path)) return "";
    return path;
}

void DataFolder::SetPath(std::string dir) { pathOverride = std::move(dir); }
