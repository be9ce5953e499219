#pragma once

class Loading;
class Scene;
class Transform;

/// The campaign's menus around the battle: the start screen (scene 0), the level select (scene 1)
/// and the loading screen (scene 2).
void BuildStartScene(Scene& scene);
void BuildLevelSelectScene(Scene& scene);
void BuildLoadingScene(Scene& scene);
/// The loading screen's bar and animated text under `root`, wired to `loading`.
void BuildLoadingBar(Scene& scene, Transform* root, Loading* loading);
