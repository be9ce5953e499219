#pragma once
#include <cstdint>

/// The fighter the player takes into the championship.
enum class PlayerType : int32_t { PlayerA = 0, PlayerB = 1 };

/// The championship's process-wide settings. Memory only, like GameSetting.
class SP_GameSetting {
public:
    /// Fighter chosen on the main menu.
    static inline PlayerType curPlayer = PlayerType::PlayerA;
    static inline bool isMusic = true;
    static inline bool isSound = true;
    /// The arena's virtual joystick is placed where the thumb lands (true) or stays fixed (false).
    static inline bool isDynamicJoy = false;
    /// Rung of the ladder chosen on the select screen (0..5); a win unlocks the next one.
    static inline int32_t curLevelId = 0;
    /// Boss to fight (3001..3006).
    static inline int32_t curEnemyId = 3001;
    /// Scene the loading screen loads next (0 main menu, 1 select, 3 arena).
    static inline int32_t nextLevelId = 3;
    /// While true no championship call reaches the host; the arena copies its scene value here.
    static inline bool isTestForMessage = false;
    /// The mode's scene numbers.
    static constexpr int32_t scene_main = 0;
    static constexpr int32_t scene_select = 1;
    static constexpr int32_t scene_loading = 2;
    static constexpr int32_t scene_play = 3;
    /// The arena's walkable floor band, world y: its far (upper) and near (lower) edge.
    static constexpr float UpPosY = -0.5f;
    static constexpr float BottomPosY = -2;

    /// Puts every field back to its launch value (tests; the values live for the process).
    static void ResetToDefaults();
};
