#pragma once

/// The championship's process-wide settings. Memory only, like GameSetting.
class SP_GameSetting {
public:
    /// While true no championship call reaches the host; the arena copies its scene value here.
    static inline bool isTestForMessage = false;
    /// The arena's virtual joystick is placed where the thumb lands (true) or stays fixed (false).
    static inline bool isDynamicJoy = false;

    /// Puts every field back to its launch value (tests; the values live for the process).
    static void ResetToDefaults();
};
