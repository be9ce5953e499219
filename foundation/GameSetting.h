#pragma once
#include <cstdint>

/// The campaign's process-wide switches and numbers, read and written directly by the scenes. In
/// memory: every field is back at its default when the program starts again, except the player's
/// switches (music, sound, joystick placement, battle feel) that PlayerSettings keeps in a file.
class GameSetting {
public:
    /// Music switched on.
    static inline bool isMusic = true;
    /// Sound effects switched on.
    static inline bool isSound = true;
    /// The level chosen for the next battle.
    static inline int32_t curLevelId = 0;
    /// The level last finished; the level select opens on its page.
    static inline int32_t passLevelId = 0;
    /// A battle is running: hero, enemies, spawning, clock and activation act only while true.
    static inline bool isGame = false;
    /// Test mode: while true no campaign call reaches the host.
    static inline bool isTest = true;
    /// The scene the loading screen loads next.
    static inline int32_t NextSceneId = 0;
    /// Walkable band of the frame-animated hero (world units).
    static inline float MaxGroundHeight = -0.5f;
    static inline float MinGroundHeight = -2.0f;
    /// Highest y any character may reach (the jump ceiling), world units.
    static inline float UpMaxPos = 2.0f;
    /// Far and near edges of the walkable band, world units; a lower y is nearer the viewer.
    static inline float UpPosY = -0.5f;
    static inline float BottomPosY = -2.0f;
    /// The virtual joystick is placed where the thumb lands (true) or stays fixed (false).
    static inline bool joystickDynamic = false;
    /// A bot plays the battle through the player's own input (the --autoplay run).
    static inline bool autoPlay = false;
    /// The bot also presses through the menus: start screen, level select, revive offer, results.
    static inline bool autoPlayMenus = false;
    /// The feel of a hit in the campaign battle (hit stop, shake, input buffer, the guard after
    /// getting up, the cap on attackers; tuned in BattleFeel). Off, the battle keeps exactly its
    /// own timings.
    static inline bool battleFeel = true;

    /// Puts every field back to its launch value (tests; the values live for the process).
    static void ResetToDefaults();
};
