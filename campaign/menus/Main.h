#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "foundation/Level.h"

/// Builds one level button per level of the list from a template, under the object
/// "UI Root/LevelManager/Grid", named "Level" + its position, with its child "mask" shown while
/// the level is locked.
class Main : public Component {
public:
    std::vector<Level> m_levels;
    /// One level button with a child "mask" and a LevelEvent. Scene.
    Template levelItem;

    void Start() override;
};
