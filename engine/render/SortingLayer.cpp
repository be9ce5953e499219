/*
 * Keeps the layer names in one list for the whole process, where a name's index is its id. Names
 * are only appended, so an id handed out earlier keeps its meaning; lookups are linear searches.
 */
#include "engine/render/SortingLayer.h"

#include <set>
#include <vector>

#include "engine/core/Log.h"

namespace {
std::vector<std::string>& Layers() {
    // These places must agree with the backGround, defaultLayer and foreGround constants. A
    // function-local static also exists in time for calls made during static initialisation.
    static std::vector<std::string> layers{"BackGround", "Default", "ForeGround"};
    return layers;
}

int Find(std::string_view name) {
    const auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

int SortingLayer::Define(std::string_view name) {
    int id = Find(name);
    if (id >= 0) return id;
    Layers().emplace_back(name);
    return static_cast<int>(Layers().size()) - 1;
}

int SortingLayer::NameToID(std::string_view name) {
    int id = Find(name);
    if (id >= 0) return id;
    static std::set<std::string, std::less<>> reported;
    // The insertion succeeds only the first time a name is seen, which limits the warning to once
    // per name.
    if (reported.emplace(name).second)
        Log::Warn("SortingLayer: unknown layer \"" + std::string(name) + "\", drawing it in \"Default\"");
    return defaultLayer;
}

std::string SortingLayer::IDToName(int id) {
    const auto& layers = Layers();
    return id >= 0 && id < static_cast<int>(layers.size()) ? layers[static_cast<size_t>(id)] : "Default";
}
