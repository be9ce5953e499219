#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "foundation/EnemySpawnData.h"
#include "foundation/HeroInfo.h"

class AudioClip;
class AudioSource;
class HeroAttack;
class HeroDamage;
class HeroDate;
class HeroMove;
class Image;
class Text;
class Tweener;
class VirtualJoystick;

/// Outcome of a battle.
enum class GameState : int32_t { Gaming = 0, Wined = 1, Failed = 2 };

/// Runs one campaign battle (scene 3 holds exactly one): reads the level's row of "MapInfo", lays
/// the background, fills the enemy queue from "EnemyList", plays the music; then every frame while
/// GameSetting::isGame holds it advances the clock, places one queued enemy, points at off-screen
/// enemies, checks for the win and keeps the hit series. It owns the battle's money, the result
/// panel's numbers, the pause menu, the bag buttons, the sound toggles, the boss warning and the
/// hero-death branch, and writes the level's results back. Main thread only.
class GameManager2D : public Component {
public:
    /// The live battle manager; empty once its object is gone.
    static inline Weak<GameManager2D> share;
    /// The hero's four components, registered by the hero when it is created: HeroDate, HeroMove,
    /// HeroAttack and HeroDamage fill these.
    static inline Weak<HeroDate> currentHeroDate;
    static inline Weak<HeroMove> currentHeroMove;
    static inline Weak<HeroAttack> currentHeroAttack;
    static inline Weak<HeroDamage> currentHeroDamage;

    GameState gameState = GameState::Gaming;
    /// Test build: copied into GameSetting::isTest before the first frame. Scene.
    bool isTest = false;
    /// This battle runs the tutorial.
    bool isCourse = false;
    /// The level being played, from GameSetting::curLevelId at creation.
    int32_t curLevelId = 0;
    /// One background tile (an object with a sprite renderer), and the pictures; the number of
    /// pictures is also the number of tiles laid. Scene.
    Template mapTemplate;
    std::vector<SpriteRef> mapSprites;
    /// Index into mapSprites ("mapId") and into bgms ("music").
    int32_t myMapId = 0;
    int32_t myBgmId = 0;
    /// Every clip under "Music/BGM", in name order.
    std::vector<AudioClip*> bgms;
    /// Start call, 0.5 s after creation, and the boss warning sound. Scene.
    AudioClip* readyGo = nullptr;
    AudioClip* sound_bossWarn = nullptr;
    /// Enemies still to be placed, in document order, and the record being placed now.
    std::vector<EnemySpawnData> mSpawnDataList;
    EnemySpawnData mEnemySpawnData;
    /// Parent of every placed enemy; its child count is the number of enemies alive. Scene.
    Weak<GameObject> mEnemyParent;
    /// Enemies placed so far; names them enemy0, enemy1, ...
    int32_t _enemyCount = 0;
    /// The boss warning has been shown in this battle.
    bool isBoss = false;
    /// The main camera's object, taken at creation.
    Weak<GameObject> mCamera;
    /// [0] the arrow pointing ahead (right), [1] the one pointing back (left). Scene.
    std::array<Weak<GameObject>, 2> goTips;
    /// Frame counters of the arrow check and the win check.
    int32_t countGo = 0;
    int32_t countResult = 0;
    /// The hero profile, shared with the hero profile manager; taken before the first frame.
    std::shared_ptr<HeroInfo> heroInfo = std::make_shared<HeroInfo>();
    /// One-shot effects for the whole battle, and the music. Scene.
    Weak<AudioSource> _soundSource;
    Weak<AudioSource> _bgmSource;
    /// The boss warning banner and its background animation. Scene.
    Weak<GameObject> bossWarn;
    Weak<Tweener> bossDiscoverBgTween;
    /// The level's reference time in seconds ("time"), for grades.
    int32_t myTime = 0;
    /// Best hit series; starts at the stored best ("combo").
    int32_t maxCombo = 0;
    /// Best completion time in whole seconds ("passTime"); 0 means no win recorded yet.
    int32_t passTime = 0;
    /// The coin balance, and the coins gained in this battle.
    int32_t myMoney = 0;
    int32_t getMoney = 0;
    /// Battle clock, seconds of scaled time.
    float timerTime = 0;
    /// Two places that show myMoney. Scene.
    Weak<Text> myMoney_text;
    Weak<Text> myMoney_UI_text;
    /// The one revive of this battle has been used.
    bool isVedio = false;
    /// The revive offer window. Scene.
    Weak<GameObject> showVedioWindow;
    /// Tutorial window and its backdrop; the controls shown outside the tutorial. Scene.
    Weak<GameObject> courseWindow;
    Weak<GameObject> courseBg;
    Weak<GameObject> fightControls;
    /// The scripted boss challenge, a BossChanllengeManager; called by method name. Scene.
    Weak<Component> bossChanllengeManager;
    /// Switched off by pause, bag and results. Scene.
    Weak<VirtualJoystick> myJoystick;
    /// The pause menu, which the pause button shows. Scene.
    Weak<GameObject> pauseMenu;
    /// The result panel's entrance, forward when the battle ends. Scene.
    Weak<Tweener> mTween;
    /// Result title picture and its two sprites. Scene.
    Weak<Image> GameResultTitle;
    SpriteRef winTitleSprite;
    SpriteRef loseTitleSprite;
    /// Result panel numbers. Scene.
    Weak<Text> comboCount;
    Weak<Text> timeCount;
    Weak<Text> coinCount;
    /// Battle music (bgms[myBgmId]); win and lose jingles (scene).
    AudioClip* _gameing = nullptr;
    AudioClip* _gameWin = nullptr;
    AudioClip* _gameLose = nullptr;
    /// The battle interface's change for the end: forward on a result, backward on a revive. Scene.
    Weak<Tweener> GameUI;
    /// The delayed win has been scheduled; the lose panel has been shown.
    bool isBug = false;
    bool isLose = false;
    /// Shows the hit counter (forward) and hides it (backward). Scene.
    Weak<Tweener> hitTween;
    /// A hit series is running; seconds since its last hit; hits in it.
    bool isHit = false;
    float hitTimer = 0;
    int32_t hitCount = 0;
    /// Shows hitCount. Scene.
    Weak<Text> _countText;
    /// The two toggle buttons and their on and off pictures. Scene.
    Weak<Image> soundToggle;
    Weak<Image> musicToggle;
    SpriteRef toggle_open;
    SpriteRef toggle_close;

    /// Registers the delayed calls and the button operations by name.
    GameManager2D();

    /// Creation: reads the level, lays the background, lets the boss challenge choose, starts the
    /// music and fills the enemy queue.
    void Awake() override;
    /// Takes the profile and the balance, hides the arrows, copies isTest, places the joystick.
    void Start() override;
    /// The battle's frame step; nothing while GameSetting::isGame is false.
    void Update() override;
    /// The clock, the run and revive flags (isGame, isCourse, isBoss, isVedio, isPause: the pause
    /// menu is up), the level, money, hits and combo, the queue, the arrows shown, and under
    /// "panels" which panels and banners are on screen.
    void OnProbe(Json& out) override;
    /// The application left: a running fight pauses as under the pause button, with its menu up,
    /// and the balance and the profile are saved at once. Coming back leaves the menu up.
    void OnApplicationPause(bool paused) override;

    /// Reads the level's row of "MapInfo"; a level without a row does not start.
    void InitMap();
    /// Fills the queue from "/Infos/level<curLevelId>/Info" of "EnemyList".
    virtual void InitEnemy();
    /// Places the next queued enemy, switched off, at its place.
    void EnemySpawn();

    /// One more hit in the running series; the counter pops.
    void AddHitCount();
    /// The hit counter's line: "1 Hit", "12 Hits".
    static std::string HitCountText(int32_t hits);
    /// myMoney and getMoney grow by `value`; texts refreshed.
    void AddMoney(int32_t value);
    /// myMoney shrinks by `value` (callers check the balance first); texts refreshed.
    void CostMoney(int32_t value);
    /// Both money texts show myMoney.
    void UpdateMoney();
    /// Writes myMoney to the hero file at once.
    void SaveMyMoneyToXml();
    /// Plays `clip` once on the live manager's sound source, when effects are on.
    static void PlaySound(AudioClip* clip);
    /// Sets `clip` on the music source and plays it, when music is on.
    void PlayBGM(AudioClip* clip, bool loop);
    void UpdateMusicState();
    void UpdateSoundState();

    /// The boss banner, once per battle; HideBossWarn follows 1 s later.
    void ShowBossWarn();
    void HideBossWarn();
    /// Halts the battle; offers the revive the first time, shows the loss the second.
    void OnHeroDie();
    /// GameSetting::isGame again 1 s later ("StartGame").
    void BUG_StartGame();
    void StartGame();
    void OnGameWin();
    void OnGameLose();
    void PlayGameLoseTween();
    void PlayReadyGo();

    /// -1 shows the back arrow, 1 the ahead arrow, 0 neither; other values do nothing.
    void SetGoTips(int i);
    /// Every 50th frame: the arrows toward the enemies under the enemy parent.
    void OnCheckGoTips();
    /// Every 50th frame: the win 2 s after no enemy is left and the queue is empty.
    void OnCheckEnemySkill();
    /// Writes "lock" = `state` on the "levelLock" row with id `levelId`.
    virtual void SetLevelState(int32_t levelId, int32_t state);
    /// Writes "combo" and "passTime" of this level, then the balance.
    virtual void SaveData();

    // Buttons of the battle scene.
    void OnPauseClick();
    void OnPauseCloseClick();
    void OnPasueRestartClick();
    void OnPauseMenuClick();
    void OnGaemResultContinueClick();
    void OnReliveClick();
    void OnOpenKnapsackClick();
    void OnCloseKnapsackClick();
    void OnToggleSoundClick();
    void OnToggleMusicClick();

protected:
    /// The hero stops taking the player's control at a result.
    virtual void LockHero();
    /// The hero stands again after the revive offer was taken.
    virtual void ReviveHero();

private:
    void ShowResultNumbers();
    void SaveHeroInfo();
    void SetJoystickEnabled(bool on);
};
