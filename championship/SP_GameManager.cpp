/*
 * Drives a match by scheduling its own methods by name. Start arms the first tick and StartGame,
 * then spawns the boss and picks the music; from then on TimeCount lowers the clock, sends the
 * supply waves and re-arms itself while isGame holds. OnGameResult closes the match and asks the
 * character registry whether a boss is left. Pausing works through the global Time::timeScale,
 * which also holds back the ticks, as they count scaled time.
 */
#include "championship/SP_GameManager.h"

#include <string>

#include "championship/SP_BossManager.h"
#include "championship/SP_CharacterManager.h"
#include "championship/SP_GameResult.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"
#include "foundation/MessageToJava.h"
#include "foundation/SP_GameSetting.h"

namespace {
// The clock values before a tick after which a supply wave falls (the clock then shows 30, 20, 10).
constexpr int32_t kWaveTicks[] = {31, 21, 11};
// A panel grown past this scale (of its full size) is on screen; it pops in from 0.
constexpr float kShownScale = 0.01f;

const char* ResultName(SP_GameManager::Result r) {
    switch (r) {
        case SP_GameManager::Result::Win:
            return "win";
        case SP_GameManager::Result::Lose:
            return "lose";
        case SP_GameManager::Result::None:
            break;
    }
    return "none";
}
}  // namespace

// Invoke and CallMethod find methods by these strings, so renaming one means changing its callers
// too.
SP_GameManager::SP_GameManager() {
    Register("StartGame", &SP_GameManager::StartGame);
    Register("TimeCount", &SP_GameManager::TimeCount);
    Register("OnGameResult", &SP_GameManager::OnGameResult);
}

void SP_GameManager::Awake() {
    share = this;
    gameTime_current = gameTime_start;
    SP_GameSetting::isTestForMessage = isTestForMessage;
}

void SP_GameManager::Start() {
    StartCountTime();
    // StartGame has to run before the first tick, because a tick that finds isGame false does not
    // arm the next one. With the defaults it runs at 1 s and the tick at 3 s.
    Invoke("StartGame", openingTime);
    SP_BossManager* roster = SP_BossManager::share.Get();
    if (!roster || !roster->SpawnEnemy()) {
        BackToMainMenu();
        return;
    }
    sounds = AudioClip::LoadFolder("SP/BGM");
    if (sounds.empty()) {
        Log::Warn("SP_GameManager: no music under SP/BGM; the match is silent");
    } else {
        SetBGMusic(sounds[static_cast<size_t>(Random::Range(0, static_cast<int>(sounds.size())))], true);
    }
    ShowClock();
}

void SP_GameManager::BackToMainMenu() {
    // The time scale is global and outlasts the scene, so a stopped or slowed clock would carry
    // over into the menu.
    Time::timeScale = 1;
    SceneManager::LoadScene(SP_GameSetting::scene_main);
}

void SP_GameManager::StartGame() { isGame = true; }

void SP_GameManager::StartCountTime() { Invoke("TimeCount", static_cast<float>(gameTime_Rate)); }

// At the default 60 and 3 s per tick, the clock reaches 30 after 90 s of scaled time and 0 after
// 180 s. The value before the tick is what gets compared: t = 31 leaves 30 on the clock and drops
// the first wave.
void SP_GameManager::TimeCount() {
    const int32_t t = gameTime_current;
    if (t > 0) {
        gameTime_current = t - 1;
        bool wave = false;
        for (int32_t w : kWaveTicks) wave = wave || t == w;
        if (wave) {
            // The wave is counted even when there is no item manager to drop it.
            ++supplyWaves;
            if (Component* items = itemManager.Get()) items->CallMethod("SpawnRand", suppliesPerWave);
        } else if (gameTime_current == 0) {
            isGame = false;
            OnGameResult();
        }
    } else {
        isGame = false;
        OnGameResult();
    }
    ShowClock();
    if (isGame) StartCountTime();
}

void SP_GameManager::ShowClock() {
    Text* text = text_gameTime.Get();
    if (!text) return;
    text->text = std::to_string(gameTime_current);
    if (gameTime_current < 10) text->text.insert(0, 1, '0');
}

// Each call works the outcome out afresh; without a registry it is a loss. On a time-out the clock
// has already been lowered, so the panel shows 0.
void SP_GameManager::OnGameResult() {
    if (Tweener* tween = tween_GameResult.Get()) tween->PlayForward();
    isGame = false;
    const SP_CharacterManager* registry = SP_CharacterManager::share.Get();
    SP_GameResult* panel = SP_GameResult::share.Get();
    if (registry && registry->NoBossLeft()) {
        result = Result::Win;
        if (panel) panel->SetWin();
        PlayJingle(win);
        MessageToJava::SP_Win();
    } else {
        result = Result::Lose;
        if (panel) panel->SetLose();
        PlayJingle(lose);
        MessageToJava::SP_Lose();
    }
}

// The jingle shares the music's source, so it takes the place of the background track; loop is
// cleared to play it once.
void SP_GameManager::PlayJingle(AudioClip* clip) {
    AudioSource* source = _audioSource.Get();
    if (!source) return;
    source->clip = clip;
    source->loop = false;
    if (SP_GameSetting::isMusic) source->Play();
}

void SP_GameManager::SetPause(int32_t val) { Time::timeScale = val == 1 ? 0.0f : 1.0f; }

void SP_GameManager::OnClick_Pause() {
    Time::timeScale = 0;
    if (Tweener* tween = tween_PauseMenu.Get()) tween->PlayForward();
    if (VirtualJoystick* joystick = myJoystick.Get()) joystick->SetEnabled(false);
    MessageToJava::SP_Pause();
}

void SP_GameManager::OnClick_ClosePauseMenu() {
    Time::timeScale = 1;
    if (Tweener* tween = tween_PauseMenu.Get()) tween->PlayBackward();
    if (VirtualJoystick* joystick = myJoystick.Get()) joystick->SetEnabled(true);
    MessageToJava::SP_Resume();
}

void SP_GameManager::PlayBGMusic() {
    AudioSource* source = _audioSource.Get();
    if (!source) return;
    if (!SP_GameSetting::isMusic) {
        source->mute = true;
        return;
    }
    source->Play();
    source->mute = false;
}

// The clip is set even when music is off, so a later PlayBGMusic call with music on has something
// to play.
void SP_GameManager::SetBGMusic(AudioClip* clip, bool isLoop) {
    if (AudioSource* source = _audioSource.Get()) {
        source->clip = clip;
        source->loop = isLoop;
    }
    PlayBGMusic();
}

void SP_GameManager::OnProbe(Json& out) {
    out["gameTime_current"] = gameTime_current;
    out["isGame"] = isGame;
    out["result"] = ResultName(result);
    out["supplyWaves"] = supplyWaves;
    out["timeScale"] = Time::timeScale;
    const Tweener* pausePanel = tween_PauseMenu.Get();
    // No pause flag is kept, so the panel's scale stands in for it. The time scale would not do,
    // since SetPause can stop time without the panel.
    out["isPause"] = pausePanel && pausePanel->transform->lossyScale().x > kShownScale;
}

void SP_GameManager::OnApplicationPause(bool paused) {
    // Time already stopped (the pause panel is up) or a match already over stays as it is.
    if (paused && result == Result::None && Time::timeScale != 0) OnClick_Pause();
}
