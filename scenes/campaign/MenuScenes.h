#pragma once

class Scene;

/// The campaign's menus around the battle: the start screen (scene 0), the level select (scene 1)
/// and the loading screen (scene 2).
void BuildStartScene(Scene& scene);
void BuildLevelSelectScene(Scene& scene);
void BuildLoadingScene(Scene& scene);
