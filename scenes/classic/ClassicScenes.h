#pragma once

class SceneManager;

/// The classic mode's scenes: the level menu (0 and 1: the mode opens on it), the loading screen
/// (2), the battle (3) and the foes' sprite-set viewer (4, EnemyTest).
void RegisterClassicScenes(SceneManager& scenes);

/// Scene numbers of the classic mode.
namespace ClassicScene {
inline constexpr int kMenu = 0;
inline constexpr int kSelect = 1;
inline constexpr int kLoading = 2;
inline constexpr int kBattle = 3;
inline constexpr int kViewer = 4;
}  // namespace ClassicScene
