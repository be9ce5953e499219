#pragma once

class Scene;

/// The campaign battle (scene 3): camera, background, enemy waves, pick-ups, the battle manager
/// and its screen, for the level in GameSetting::curLevelId.
void BuildBattleScene(Scene& scene);
