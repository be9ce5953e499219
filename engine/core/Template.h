#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

class GameObject;
class Scene;

/// A recipe for an object tree ("Prefabs/tips", "1001"). Instantiating builds the tree afresh,
/// with the components and field values the recipe sets and its own references wired inside.
struct Template {
    std::string path;
    std::function<GameObject*(Scene&)> build;
};
