#include "scenes/GameScenes.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {
// Each mode has a start screen (0), a select screen (1), a loading screen (2) and its fight (3).
// Until their contents exist a scene holds one object that names it.
void RegisterPlaceholders(SceneManager& scenes, GameMode mode, const std::string& prefix) {
    const char* names[] = {"start", "select", "loading", "battle"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = prefix + "/" + names[i];
        scenes.Register(mode, i, name, [name](Scene& scene) { scene.CreateObject(name); });
    }
}
}  // namespace

void RegisterGameScenes(SceneManager& scenes) {
    RegisterPlaceholders(scenes, GameMode::Campaign, "campaign");
    RegisterPlaceholders(scenes, GameMode::Championship, "championship");
    RegisterPlaceholders(scenes, GameMode::Classic, "classic");
}

int StartScene(GameMode, int scene, int level) {
    if (scene >= 0) return scene;
    return level >= 0 ? 3 : 0;
}
