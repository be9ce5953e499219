/*
 * Keeps one table of 32 layer names for the whole program and translates between names, indices
 * and bit masks. Names must match exactly, and an unnamed layer holds an empty string.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace {
// Built on first use, so it is ready even for calls made during static initialization.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[2] = "Ignore Raycast";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

void LayerMask::Define(int index, std::string_view name) {
    if (index < 0 || index >= kLayerCount || name.empty()) {
        Log::Warn("layer " + std::to_string(index) + " \"" + std::string(name) + "\" cannot be defined");
        return;
    }
    // Replaces any earlier name, the built-in ones included.
    Names()[static_cast<size_t>(index)] = std::string(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lower index wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int index) {
    if (index < 0 || index >= kLayerCount) return {};
    return Names()[static_cast<size_t>(index)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Unsigned so that layer 31 can take the top bit; "Default" and "UI" give 1 | 32 = 33.
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0)
            Log::Warn("layer mask: no layer is named \"" + std::string(name) + "\"");
        else
            mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}
