#pragma once

class Scene;

/// The championship's screens around the arena: the main menu with the fighter choice (scene 0),
/// the boss select screen with the six rungs of the ladder (scene 1) and the loading screen with
/// its hints (scene 2).
void BuildLadderMainScene(Scene& scene);
void BuildLadderSelectScene(Scene& scene);
void BuildLadderLoadingScene(Scene& scene);
