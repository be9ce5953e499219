#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AudioClip;
class AudioSource;
class Text;
class Tweener;
class VirtualJoystick;

/// Runs one championship match in the arena: spawns the boss, runs the count-down clock (one tick
/// every `gameTime_Rate` seconds of scaled time), drops the supply waves at 30, 20 and 10 on the
/// clock, ends the match (a win when the boss is gone, a loss otherwise), pauses and resumes, and
/// plays the mode's music. Everything in the arena asks `isGame` before it acts.
class SP_GameManager : public Component {
public:
    /// The live match manager; empty once its object is gone.
    static inline Weak<SP_GameManager> share;
    /// The result of the match: none while it runs, then a win or a loss.
    enum class Result : int32_t { None = 0, Win = 1, Lose = 2 };

    /// Copied to SP_GameSetting::isTestForMessage when the manager is created. Scene.
    bool isTestForMessage = false;
    /// Switched off while paused. Scene.
    Weak<VirtualJoystick> myJoystick;
    /// Shows the clock ("09" below ten). Scene.
    Weak<Text> text_gameTime;
    /// Clock value at the start, and seconds of scaled time between two ticks.
    int32_t gameTime_start = 60;
    int32_t gameTime_Rate = 3;
    /// Seconds of the opening before StartGame; must be shorter than one tick. Scene.
    float openingTime = 1;
    bool isGame = false;
    /// Plays the music. Scene.
    Weak<AudioSource> _audioSource;
    /// Every clip under "SP/BGM", in name order.
    std::vector<AudioClip*> sounds;
    /// End jingles. Scene.
    AudioClip* win = nullptr;
    AudioClip* lose = nullptr;
    /// Show and hide the pause panel and the result panel. Scene.
    Weak<Tweener> tween_PauseMenu;
    Weak<Tweener> tween_GameResult;
    /// The supply manager; each wave is its "SpawnRand" with the wave's count. Scene.
    Weak<Component> itemManager;
    /// Supplies a wave drops.
    int32_t suppliesPerWave = 3;
    int32_t gameTime_current = 60;
    /// Waves dropped in this match.
    int32_t supplyWaves = 0;
    Result result = Result::None;

    /// Registers "StartGame" and "TimeCount" by name.
    SP_GameManager();

    /// Sets `share`, the clock and the host guard.
    void Awake() override;
    /// Schedules the first tick and the start, spawns the boss and starts a music clip. A boss the
    /// roster or the templates lack is one log line and the mode's main menu.
    void Start() override;
    /// gameTime_current, isGame, result, supplyWaves, timeScale, and isPause: the pause panel is up.
    void OnProbe(Json& out) override;
    /// The application left: a running match pauses as under the pause button, its panel up.
    /// Coming back leaves the panel up.
    void OnApplicationPause(bool paused) override;

    void StartGame();
    void StartCountTime();
    /// One clock tick.
    void TimeCount();
    /// Ends the match and shows the result; may run more than once.
    void OnGameResult();
    /// 1 stops the time, anything else lets it run.
    void SetPause(int32_t val);
    void OnClick_Pause();
    void OnClick_ClosePauseMenu();
    /// Starts and unmutes the music, or mutes it when music is off.
    void PlayBGMusic();
    void SetBGMusic(AudioClip* clip, bool isLoop);

    /// Leaves the arena for the mode's main menu (bad data); the time runs again.
    static void BackToMainMenu();

private:
    void ShowClock();
    void PlayJingle(AudioClip* clip);
};
