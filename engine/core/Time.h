#pragma once

/// Frame clock. The engine sets these at the start of every frame; during a physics step
/// deltaTime reads as the fixed step.
class Time {
public:
    /// Seconds of scaled time since the last frame (0.02 during a physics step).
    static inline float deltaTime = 0;
    /// Seconds of real time since the last frame.
    static inline float unscaledDeltaTime = 0;
    /// 0 freezes the game (pause), 0.2 is slow motion, 1 is normal speed.
    static inline float timeScale = 1;
    /// The physics step, in seconds of scaled time.
    static inline float fixedDeltaTime = 0.02f;
    /// Scaled and real seconds since the program started.
    static inline double time = 0;
    static inline double unscaledTime = 0;
    /// Scaled seconds since the current scene was loaded.
    static inline double timeSinceLevelLoad = 0;
    static inline int frameCount = 0;
    /// Two moments this close count as one (seconds): frame times in float add up with rounding, so
    /// whatever is due "now" is due up to this much later.
    static constexpr double epsilon = 1e-6;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        time = unscaledTime = timeSinceLevelLoad = 0;
        frameCount = 0;
    }
    /// A scene starts at normal speed with its own clock at 0, whatever the last one left.
    static void SceneLoaded() {
        timeScale = 1;
        timeSinceLevelLoad = 0;
    }
};
