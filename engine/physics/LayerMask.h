#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

/// Named physics layers. A GameObject's `layer` is an index in [0, 32); a mask has bit `i` set for
/// layer `i`. The engine names only "Default" (0), "Ignore Raycast" (2) and "UI" (5); the game names
/// the rest with Define before it builds its scenes.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    /// Names layer `index`. A bad index or an empty name is logged and ignored.
    static void Define(int index, std::string_view name);
    /// The index of a named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or "" when it has none.
    static std::string LayerToName(int index);
    /// The mask of every named layer; an unknown name is logged and left out.
    static int GetMask(std::initializer_list<std::string_view> names);
};
