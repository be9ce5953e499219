/*
 * Drives a battle from its level data to its result. Awake reads the level row first, because the
 * tiles and the music take their indexes from it, and then fills the enemy queue; Start takes over
 * the hero's balance. GameSetting::isGame gates Update, which drains the queue and, once nobody is
 * left, schedules OnGameWin. A hero's death enters through OnHeroDie and leads to a revive or to
 * OnGameLose. Both endings group their writes in a SaveMoment. Delayed steps are invoked by name,
 * so they rely on the constructor's registrations.
 */
#include "campaign/battle/GameManager2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/EnemyManager.h"
#include "campaign/battle/Map.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/hero/HeroMove.h"
#include "campaign/menus/HeroInfoManager2D.h"
#include "campaign/menus/Knapsack.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SaturatingMath.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CampaignFiles.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"
#include "foundation/JoystickPlacement.h"
#include "foundation/MessageToJava.h"
#include "foundation/PlayerSettings.h"
#include "foundation/SaveMoment.h"
#include "foundation/ValueRanges.h"
#include "foundation/XmlFields.h"
#include "foundation/XmlManager.h"

namespace {
const std::string& kMapInfo = CampaignFiles::MapInfo;
const std::string& kLevelLock = CampaignFiles::levelLock;
const std::string& kEnemyList = CampaignFiles::EnemyList;
const std::string& kInfoPath = CampaignFiles::InfoPath;

// Scene numbers of the campaign.
constexpr int kStartScene = CampaignScenes::Start;
constexpr int kLevelSelectScene = CampaignScenes::LevelSelect;
constexpr int kLoadingScene = CampaignScenes::Loading;
constexpr int kBattleScene = CampaignScenes::Battle;

// The arrow check and the win check walk the enemies only this often (frames).
constexpr int kCheckEveryFrames = 50;
// Enemies within this distance of the camera's x count as on screen (world units).
constexpr float kOnScreenHalfWidth = 4;
// The camera stops here; past it there is nothing ahead to point at.
constexpr float kCameraRightLimit = 17;
// A hit series ends this long after its last hit (seconds).
constexpr float kHitSeriesGap = 1;

// These helpers skip a reference that is empty, so a scene that leaves one unset loses only that
// effect.
void Forward(const Weak<Tweener>& tween) {
    if (Tweener* t = tween.Get()) t->PlayForward();
}
void Backward(const Weak<Tweener>& tween) {
    if (Tweener* t = tween.Get()) t->PlayBackward();
}
void SetShown(const Weak<GameObject>& object, bool shown) {
    if (GameObject* go = object.Get()) go->SetActive(shown);
}
void SetText(const Weak<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->text = value;
}
void ShowSprite(const Weak<Image>& image, const SpriteRef& sprite) {
    if (Image* i = image.Get()) {
        i->sprite = sprite;
        i->SetNativeSize();
    }
}
}  // namespace

// The strings passed to Invoke in this class must match a name here exactly. Renaming a method
// means changing its entry and each string that calls it.
GameManager2D::GameManager2D() {
    Register("PlayReadyGo", &GameManager2D::PlayReadyGo);
    Register("HideBossWarn", &GameManager2D::HideBossWarn);
    Register("OnGameWin", &GameManager2D::OnGameWin);
    Register("OnGameLose", &GameManager2D::OnGameLose);
    Register("PlayGameLoseTween", &GameManager2D::PlayGameLoseTween);
    Register("StartGame", &GameManager2D::StartGame);
    Register("BUG_StartGame", &GameManager2D::BUG_StartGame);
    Register("AddHitCount", &GameManager2D::AddHitCount);
    Register("AddMoney", &GameManager2D::AddMoney);
    Register("CostMoney", &GameManager2D::CostMoney);
    Register("EnemySpawn", &GameManager2D::EnemySpawn);
    Register("ShowBossWarn", &GameManager2D::ShowBossWarn);
    Register("OnHeroDie", &GameManager2D::OnHeroDie);
    Register("OnPauseClick", &GameManager2D::OnPauseClick);
    Register("OnPauseCloseClick", &GameManager2D::OnPauseCloseClick);
    Register("OnPasueRestartClick", &GameManager2D::OnPasueRestartClick);
    Register("OnPauseMenuClick", &GameManager2D::OnPauseMenuClick);
    Register("OnGaemResultContinueClick", &GameManager2D::OnGaemResultContinueClick);
    Register("OnReliveClick", &GameManager2D::OnReliveClick);
    Register("OnOpenKnapsackClick", &GameManager2D::OnOpenKnapsackClick);
    Register("OnCloseKnapsackClick", &GameManager2D::OnCloseKnapsackClick);
    Register("OnToggleSoundClick", &GameManager2D::OnToggleSoundClick);
    Register("OnToggleMusicClick", &GameManager2D::OnToggleMusicClick);
}

void GameManager2D::Awake() {
    share = this;
    // Off until InitMap finds a row that may start at once; a level without a row therefore never
    // gets past the gate in Update.
    GameSetting::isGame = false;
    curLevelId = GameSetting::curLevelId;
    if (Camera* camera = Camera::main()) mCamera = camera->gameObject;
    bgms = AudioClip::LoadFolder("Music/BGM");

    // Sets myMapId and myBgmId, so it has to run before the tiles are laid and the music is
    // picked.
    InitMap();
    // A battle without background pictures (some tests) lays no tiles.
    if (!mapSprites.empty()) Map::LayTiles(mapTemplate, mapSprites, myMapId);
    // Called before the music index is used, so a choice the challenge makes there still counts.
    if (Component* challenge = bossChanllengeManager.Get()) challenge->CallMethod("Init");

    // The index comes from a data file, so it is checked against the loaded clips. With 5 clips, 0
    // to 4 are valid; anything else leaves _gameing null.
    if (myBgmId >= 0 && myBgmId < static_cast<int32_t>(bgms.size())) {
        _gameing = bgms[static_cast<size_t>(myBgmId)];
    } else if (!bgms.empty()) {
        Log::Warn("GameManager2D: no music " + std::to_string(myBgmId) + " under Music/BGM");
    }
    PlayBGM(_gameing, true);
    UpdateMusicState();
    UpdateSoundState();

    InitEnemy();
}

void GameManager2D::InitMap() {
    XmlNodeList rows = XmlManager::GetXml(kMapInfo, kInfoPath);
    bool found = false;
    for (const XmlElement& row : rows) {
        XmlFields fields(rows, row);
        // The loop does not stop at a match: if two rows carry the same level id, the later one's
        // values win.
        if (fields.Int("levelId", ValueRanges::levelId) != curLevelId) continue;
        myTime = fields.Int("time", ValueRanges::levelTime);
        myMapId = fields.Int("mapId", ValueRanges::pictureIndex);
        myBgmId = fields.Int("music", ValueRanges::pictureIndex);
        const std::string course = fields.Text("course");
        // Starting from the stored best means SaveData can write maxCombo back without ever
        // lowering the record.
        maxCombo = fields.Int("combo", ValueRanges::combo);
        passTime = fields.Int("passTime", ValueRanges::levelTime);
        found = true;
        // A tutorial level keeps the battle halted behind its window; closing the bag in
        // OnCloseKnapsackClick is what sets isGame there.
        if (course == "1") {
            SetShown(courseWindow, true);
            GameSetting::isGame = false;
            SetShown(fightControls, false);
            isCourse = true;
        } else {
            GameSetting::isGame = true;
            Invoke("PlayReadyGo", 0.5f);
            SetShown(fightControls, true);
            SetShown(courseWindow, false);
            SetShown(courseBg, false);
        }
    }
    if (!found)
        Log::Warn("GameManager2D: no row for level " + std::to_string(curLevelId) + " in " + rows.file());
}

void GameManager2D::InitEnemy() {
    // Level 3, for example, reads the rows at "/Infos/level3/Info".
    XmlNodeList rows = XmlManager::GetXml(kEnemyList, "/Infos/level" + std::to_string(curLevelId) + "/Info");
    mSpawnDataList.clear();
    for (const XmlElement& row : rows) {
        XmlFields fields(rows, row);
        mSpawnDataList.push_back(EnemySpawnData::FromXml(fields));
    }
}

void GameManager2D::Start() {
    if (HeroInfoManager2D* profile = HeroInfoManager2D::share.Get()) {
        // Without the manager, heroInfo keeps the default object made with this component, so the
        // read of money below still has something to read.
        heroInfo = profile->GetHeroInfo();
    } else {
        Log::Warn("GameManager2D: no hero profile manager; the balance starts at 0");
    }
    myMoney = heroInfo->money;
    UpdateMoney();
    // Both arrows start hidden; the first arrow check comes only after 50 running frames.
    SetGoTips(0);
    GameSetting::isTest = isTest;
    if (VirtualJoystick* joystick = myJoystick.Get()) {
        JoystickPlacement::SetDynamic(*joystick, GameSetting::joystickDynamic);
        joystick->SetEnabled(true);
    }
}

void GameManager2D::Update() {
    if (!GameSetting::isGame) return;
    timerTime += Time::deltaTime;
    const SpawnManager* spawner = SpawnManager::share();
    // At most one enemy is placed per frame, so a queue of 12 needs at least 12 frames in which
    // the spawner allows it.
    if (!mSpawnDataList.empty() && spawner && spawner->canSpawnEnemy) EnemySpawn();
    OnCheckGoTips();
    OnCheckEnemySkill();
    if (isHit) {
        hitTimer += Time::deltaTime;
        // The series ends here, not in AddHitCount: the best is taken from hitCount before it is
        // cleared, so maxCombo changes only once a series has run out.
        if (hitTimer > kHitSeriesGap) {
            Backward(hitTween);
            maxCombo = std::max(maxCombo, hitCount);
            isHit = false;
            hitTimer = 0;
            hitCount = 0;
        }
    }
}

void GameManager2D::EnemySpawn() {
    if (mSpawnDataList.empty()) return;
    // The record is copied out before the erase, which would otherwise leave nothing to read. It
    // leaves the queue even when no enemy can be made from it, so a bad id cannot hold up the rest
    // or the win check.
    mEnemySpawnData = mSpawnDataList.front();
    mSpawnDataList.erase(mSpawnDataList.begin());

    SpawnManager* spawner = SpawnManager::share();
    GameObject* enemy = spawner ? spawner->SpawnEnemy(std::to_string(mEnemySpawnData.enemyId)) : nullptr;
    if (enemy) {
        // The name uses the count before it is raised, so the first enemy is enemy0. A failed
        // spawn does not use up a number.
        enemy->name = "enemy" + std::to_string(_enemyCount);
        if (GameObject* parent = mEnemyParent.Get()) enemy->transform.SetParent(&parent->transform);
        if (CharacterManager* registry = CharacterManager::share()) registry->AddCharacter(enemy);
        _enemyCount += 1;
        enemy->transform.SetPosition({mEnemySpawnData.posX, mEnemySpawnData.posY});
        if (Enemy* actor = enemy->GetComponent<Enemy>()) {
            actor->SetEnemyInfo(mEnemySpawnData);
        } else {
            Log::Warn("GameManager2D: enemy template " + std::to_string(mEnemySpawnData.enemyId) +
                      " has no Enemy");
        }
        // Placed asleep; EnemyManager switches it on when the hero comes near. It is still a child
        // of the enemy parent, so the win check counts it as alive.
        enemy->SetActive(false);
    }
    // Waking waits for the last record, so no enemy is woken while others are still being placed.
    if (mSpawnDataList.empty()) {
        if (EnemyManager* waker = EnemyManager::share.Get()) waker->canShowEnemy = true;
    }
}

void GameManager2D::OnCheckGoTips() {
    countGo += 1;
    if (countGo % kCheckEveryFrames != 0) return;
    const GameObject* parent = mEnemyParent.Get();
    if (!parent || parent->transform.childCount() == 0) {
        SetGoTips(0);
        return;
    }
    // With the camera at x = 10, an enemy at 8 is on screen and clears the arrows, one at 3 shows
    // the back arrow and one at 15 the ahead arrow.
    const float cx = mCamera ? mCamera->transform.position().x : 0;
    // Every enemy overrides the one before: the last in child order decides.
    for (const Transform* child : parent->transform.children()) {
        const float ex = child->position().x;
        if (cx - kOnScreenHalfWidth < ex && ex < cx + kOnScreenHalfWidth) {
            SetGoTips(0);
        } else if (ex < cx - kOnScreenHalfWidth) {
            // The back arrow has no camera limit, unlike the ahead arrow below.
            SetGoTips(-1);
        } else if (cx < kCameraRightLimit) {
            SetGoTips(1);
        }
    }
}

void GameManager2D::SetGoTips(int i) {
    // Values outside the range leave the arrows as they are, whereas 0 hides both.
    if (i < -1 || i > 1) return;
    SetShown(goTips[0], i == 1);
    SetShown(goTips[1], i == -1);
}

void GameManager2D::OnCheckEnemySkill() {
    countResult += 1;
    // isBug stops a second win from being scheduled during the 2 s delay and after it. A queue
    // that still holds records also blocks the win, even if every enemy placed so far is dead.
    if (countResult % kCheckEveryFrames != 0 || isBug || !mSpawnDataList.empty()) return;
    const GameObject* parent = mEnemyParent.Get();
    // Sleeping enemies are children too, so the hero has to reach and beat them all. A missing
    // parent counts as no enemies.
    if (parent && parent->transform.childCount() > 0) return;
    Invoke("OnGameWin", 2);
    isBug = true;
}

// Each hit restarts the gap timer: hits at 0, 0.8 and 1.6 s form one series of 3, although it
// lasts longer than a second in all.
void GameManager2D::AddHitCount() {
    isHit = true;
    hitTimer = 0;
    hitCount += 1;
    Backward(hitTween);
    // Forward comes last, so the counter is left showing whatever state the tween was in before.
    Forward(hitTween);
    SetText(_countText, HitCountText(hitCount));
}

std::string GameManager2D::HitCountText(int32_t hits) {
    return std::to_string(hits) + (hits == 1 ? " Hit" : " Hits");
}

// Gains stop at the most coins a save file may hold, so the balance always reads back.
void GameManager2D::AddMoney(int32_t value) {
    // The saturating sum keeps a huge gain from wrapping to a negative balance; the minimum then
    // brings it down to the save limit.
    myMoney = std::min(SaturatingMath::Add(myMoney, value), ValueRanges::money.high);
    getMoney = std::min(SaturatingMath::Add(getMoney, value), ValueRanges::money.high);
    UpdateMoney();
}

// getMoney is left alone, so the result panel shows coins gained, not the net change. Starting at
// 50, gaining 30 and spending 20 gives a balance of 60 and a getMoney of 30.
void GameManager2D::CostMoney(int32_t value) {
    myMoney = SaturatingMath::Subtract(myMoney, value);
    UpdateMoney();
}

void GameManager2D::UpdateMoney() {
    const std::string text = std::to_string(myMoney);
    SetText(myMoney_text, text);
    SetText(myMoney_UI_text, text);
}

// The profile manager does the writing. Without one the balance lives only in myMoney and is lost
// with the battle, hence the warning with the amount.
void GameManager2D::SaveMyMoneyToXml() {
    if (HeroInfoManager2D* profile = HeroInfoManager2D::share.Get()) {
        profile->SetMoneyToXML(myMoney);
    } else {
        Log::Warn("GameManager2D: no hero profile manager; balance " + std::to_string(myMoney) +
                  " not saved");
    }
}

void GameManager2D::SaveHeroInfo() {
    if (HeroInfoManager2D* profile = HeroInfoManager2D::share.Get()) {
        profile->SaveHeroInfoToXml();
    } else {
        Log::Warn("GameManager2D: no hero profile manager; profile not saved");
    }
}

// Static, so callers need no reference to the manager; with no live battle, sound off or a null
// clip the call does nothing.
void GameManager2D::PlaySound(AudioClip* clip) {
    GameManager2D* battle = share.Get();
    if (!battle || !GameSetting::isSound || !clip) return;
    if (AudioSource* source = battle->_soundSource.Get()) source->PlayOneShot(clip);
}

void GameManager2D::PlayBGM(AudioClip* clip, bool loop) {
    AudioSource* source = _bgmSource.Get();
    if (!source) return;
    // The clip is chosen even with music off, so switching music on later plays the right one.
    source->clip = clip;
    source->loop = loop;
    if (GameSetting::isMusic) source->Play();
}

// Besides the button picture this starts or stops the source itself, with whatever clip PlayBGM
// set last. Awake therefore calls it after PlayBGM.
void GameManager2D::UpdateMusicState() {
    AudioSource* source = _bgmSource.Get();
    if (GameSetting::isMusic) {
        if (source) source->Play();
        ShowSprite(musicToggle, toggle_open);
    } else {
        if (source) source->Stop();
        ShowSprite(musicToggle, toggle_close);
    }
}

// Only the picture changes here: PlaySound reads the flag for each clip, so there is no source to
// start or stop.
void GameManager2D::UpdateSoundState() {
    ShowSprite(soundToggle, GameSetting::isSound ? toggle_open : toggle_close);
}

void GameManager2D::OnToggleSoundClick() {
    // The flag is flipped before the save and the refresh, since both have to see the new value.
    GameSetting::isSound = !GameSetting::isSound;
    PlayerSettings::Save();
    UpdateSoundState();
}

void GameManager2D::OnToggleMusicClick() {
    GameSetting::isMusic = !GameSetting::isMusic;
    PlayerSettings::Save();
    UpdateMusicState();
}

void GameManager2D::PlayReadyGo() { PlaySound(readyGo); }

void GameManager2D::ShowBossWarn() {
    // EnemyManager asks again at every check while a boss is in range; this latch keeps the banner
    // and its sound to one showing per battle.
    if (isBoss) return;
    SetShown(bossWarn, true);
    Forward(bossDiscoverBgTween);
    PlaySound(sound_bossWarn);
    Invoke("HideBossWarn", 1);
    isBoss = true;
}

void GameManager2D::HideBossWarn() {
    SetShown(bossWarn, false);
    GameSetting::isGame = true;
}

void GameManager2D::ShowResultNumbers() {
    SetText(comboCount, std::to_string(maxCombo));
    // The cast drops the fraction, so 83.9 s reads as 83, the same whole second that OnGameWin
    // records.
    SetText(timeCount, std::to_string(static_cast<int32_t>(timerTime)));
    SetText(coinCount, std::to_string(getMoney));
}

void GameManager2D::LockHero() {
    if (HeroMove* heroMove = currentHeroMove.Get()) {
        heroMove->SetCanNotControlWhenGameResult();
    } else {
        Log::Warn("GameManager2D: no hero movement to lock at the result");
    }
}

void GameManager2D::SetJoystickEnabled(bool on) {
    if (VirtualJoystick* joystick = myJoystick.Get()) joystick->SetEnabled(on);
}

void GameManager2D::OnGameWin() {
    gameState = GameState::Wined;
    Forward(mTween);
    ShowSprite(GameResultTitle, winTitleSprite);
    // The unlock, the profile, the best combo and time and the coins land together or not at all.
    SaveMoment moment;
    // Opens the level after this one; 1 is the value written to its "lock" field.
    SetLevelState(curLevelId + 1, 1);
    ShowResultNumbers();
    SaveHeroInfo();
    LockHero();
    // A stored 0 is a level never won: the first win records its time, later ones only improve it.
    const int32_t seconds = static_cast<int32_t>(timerTime);
    // With 90 stored, a win at 83.9 s records 83. With 83 stored, a win at 83.5 s changes nothing,
    // because the unrounded clock is compared. The choice has to come before SaveData, which
    // writes passTime.
    if (passTime == 0 || timerTime < static_cast<float>(passTime)) passTime = seconds;
    SaveData();
    moment.Commit();
    // Stops Update, and with it the clock and the hit series, once the results are written.
    GameSetting::isGame = false;
    PlayBGM(_gameWin, false);
    Forward(GameUI);
    MessageToJava::GamePassToJava();
}

void GameManager2D::SetLevelState(int32_t levelId, int32_t state) {
    // Reading first makes the player's copy when no level select has read the file yet.
    XmlManager::GetXml(kLevelLock, kInfoPath);
    XmlManager::SetXml(kLevelLock, kInfoPath, levelId, "lock", std::to_string(state));
}

// The two records go to this level's own row, found by levelId. Called from OnGameWin, so a lost
// battle leaves the stored combo and time untouched.
void GameManager2D::SaveData() {
    XmlManager::SetXml(kMapInfo, kInfoPath, "levelId", curLevelId, "combo", std::to_string(maxCombo));
    XmlManager::SetXml(kMapInfo, kInfoPath, "levelId", curLevelId, "passTime", std::to_string(passTime));
    SaveMyMoneyToXml();
}

void GameManager2D::OnHeroDie() {
    GameSetting::isGame = false;
    // The first death only opens the offer and leaves gameState at Gaming, so a revive has no
    // result to undo. OnReliveClick sets isVedio, which sends the next death straight to the loss.
    if (isVedio) {
        OnGameLose();
        Forward(GameUI);
    } else {
        SetShown(showVedioWindow, true);
    }
    // Runs on both branches, so the coins are kept even if the player never answers the offer.
    SaveMyMoneyToXml();
}

void GameManager2D::OnGameLose() {
    gameState = GameState::Failed;
    // The panel and the lose jingle follow 2 s later, while the numbers, the title and the save
    // are done at once.
    Invoke("PlayGameLoseTween", 2);
    ShowSprite(GameResultTitle, loseTitleSprite);
    ShowResultNumbers();
    // Only the balance and the profile are grouped here; SaveData is not called, as a loss sets no
    // level records.
    SaveMoment moment;
    SaveMyMoneyToXml();
    GameSetting::isGame = false;
    LockHero();
    SaveHeroInfo();
    moment.Commit();
    MessageToJava::GameOverToJava();
}

void GameManager2D::PlayGameLoseTween() {
    // Lets the panel and its jingle run once, however often the loss is scheduled.
    if (isLose) return;
    // Back to normal speed before the panel's entrance starts.
    Time::timeScale = 1;
    Forward(mTween);
    Forward(GameUI);
    PlayBGM(_gameLose, false);
    isLose = true;
}

void GameManager2D::ReviveHero() {
    if (HeroMove* heroMove = currentHeroMove.Get()) {
        heroMove->OnRelive();
    } else {
        Log::Warn("GameManager2D: no hero movement to revive");
    }
}

// Reverses what OnHeroDie did: the battle runs again, the offer closes and the looping battle
// music restarts from PlayBGM. The clock, the queue and the coins carry on from where they were.
void GameManager2D::OnReliveClick() {
    ReviveHero();
    GameSetting::isGame = true;
    SetJoystickEnabled(true);
    Backward(GameUI);
    SetShown(showVedioWindow, false);
    PlayBGM(_gameing, true);
    // Uses up the single revive; OnHeroDie reads this at the next death.
    isVedio = true;
}

void GameManager2D::BUG_StartGame() { Invoke("StartGame", 1); }

void GameManager2D::StartGame() { GameSetting::isGame = true; }

// A pause rests on the time scale and the joystick alone. isGame keeps its value, so closing the
// menu cannot start a battle that was halted for another reason.
void GameManager2D::OnPauseClick() {
    Time::timeScale = 0;
    SetJoystickEnabled(false);
    MessageToJava::PauseToJava();
}

void GameManager2D::OnPauseCloseClick() {
    Time::timeScale = 1;
    SetJoystickEnabled(true);
}

void GameManager2D::OnPasueRestartClick() {
    // The switch happens after this frame, so the saves below still land first.
    SceneManager::LoadScene(kBattleScene);
    // The time scale is shared by the whole program, so the 0 set by the pause menu would
    // otherwise carry over into the new scene.
    Time::timeScale = 1;
    SaveMoment moment;
    // Coins gained before a restart are kept; the level's combo and time are not written.
    SaveMyMoneyToXml();
    SaveHeroInfo();
    moment.Commit();
    MessageToJava::RestartToJava();
}

// Same order as the restart, but it goes to the start scene directly, without the loading scene.
void GameManager2D::OnPauseMenuClick() {
    SceneManager::LoadScene(kStartScene);
    Time::timeScale = 1;
    SaveMoment moment;
    SaveMyMoneyToXml();
    SaveHeroInfo();
    moment.Commit();
}

void GameManager2D::OnGaemResultContinueClick() {
    // The loading scene is entered first, with the real destination and the level just played left
    // in GameSetting, which outlives this battle's objects.
    GameSetting::NextSceneId = kLevelSelectScene;
    GameSetting::passLevelId = curLevelId;
    SceneManager::LoadScene(kLoadingScene);
    SaveMoment moment;
    SaveMyMoneyToXml();
    SaveHeroInfo();
    moment.Commit();
}

void GameManager2D::OnOpenKnapsackClick() {
    // The bag stops the battle the same way the pause button does, so OnCloseKnapsackClick has to
    // undo both steps.
    Time::timeScale = 0;
    SetJoystickEnabled(false);
    if (!isCourse) MessageToJava::ShopToJava();
    if (Knapsack* bag = Knapsack::share.Get()) bag->isShow = true;
    // The tutorial's manager (CourseManager) completes its bag step; outside it nothing answers.
    scene().Broadcast("Compele_Shop");
}

void GameManager2D::OnCloseKnapsackClick() {
    Time::timeScale = 1;
    SetJoystickEnabled(true);
    if (Knapsack* bag = Knapsack::share.Get()) bag->isShow = false;
    // From here on only the tutorial's end is handled: in a normal level, closing the bag just
    // resumes the fight.
    if (!isCourse) return;
    // The tutorial is offered once: no level starts with it again.
    XmlManager::SetXml(kMapInfo, kInfoPath, "course", "0");
    // Releases the halt that InitMap put on a tutorial level, so the clock and the enemy queue
    // start moving only now.
    GameSetting::isGame = true;
    if (GameObject* window = courseWindow.Get()) scene().Destroy(window);
    if (GameObject* backdrop = courseBg.Get()) scene().Destroy(backdrop);
    // Later closings of the bag now return early and do not repeat these steps.
    isCourse = false;
}

namespace {
// Shown on screen: active, and not shrunk to nothing waiting for its pop-in.
bool Shown(const GameObject* go) {
    // The absolute value lets a mirrored object with scale -1 count as shown, while one shrunk to
    // 0.005 does not.
    return go != nullptr && go->activeInHierarchy() && std::fabs(go->transform.lossyScale().x) > 0.01f;
}
}  // namespace

void GameManager2D::OnProbe(Json& out) {
    out["timerTime"] = timerTime;
    out["isGame"] = GameSetting::isGame;
    out["gameState"] = static_cast<int>(gameState);
    out["curLevelId"] = curLevelId;
    out["isCourse"] = isCourse;
    out["isBoss"] = isBoss;
    out["isVedio"] = isVedio;
    out["isBug"] = isBug;
    out["isLose"] = isLose;
    out["myMoney"] = myMoney;
    out["getMoney"] = getMoney;
    out["hitCount"] = hitCount;
    out["maxCombo"] = maxCombo;
    out["passTime"] = passTime;
    out["myTime"] = myTime;
    out["queue"] = static_cast<int>(mSpawnDataList.size());
    out["timeScale"] = Time::timeScale;
    out["tipAhead"] = Shown(goTips[0].Get());
    out["tipBack"] = Shown(goTips[1].Get());
    out["showVedioWindow"] = Shown(showVedioWindow.Get());
    // The panels and banners of the battle screen, by what the player sees.
    const GameObject* menu = pauseMenu.Get();
    out["isPause"] = Shown(menu);
    // A reference into out, so the entries below land in the report directly.
    Json& panels = out["panels"];
    panels = Json::MakeObject();
    // The result panel has no field of its own; it is reached through the object that carries its
    // entrance tween.
    const Tweener* result = mTween.Get();
    panels["GameResult"] = Shown(result ? result->gameObject : nullptr);
    panels["PauseMenu"] = Shown(menu);
    panels["Knapsack"] = Shown(scene().Find("Canvas/Knapsack"));
    panels["ShowVedioWindow"] = Shown(showVedioWindow.Get());
    panels["bossWarn"] = Shown(bossWarn.Get());
    panels["CourseWindow"] = Shown(courseWindow.Get());
    panels["fightControls"] = Shown(fightControls.Get());
}

void GameManager2D::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Time already stopped (the pause menu, the bag) or a battle already over stays as it is.
    const bool fighting = gameState == GameState::Gaming && Time::timeScale != 0;
    // With the revive offer open the hero is already down, so no pause menu is put over it.
    if (fighting && !Shown(showVedioWindow.Get())) {
        OnPauseClick();
        // OnPauseClick stops time but does not open the menu, so it is shown here to give the
        // player a way back.
        SetShown(pauseMenu, true);
    }
    SaveMoment moment;
    SaveMyMoneyToXml();
    SaveHeroInfo();
    // Logged only when the commit reports success. The save itself is tried on every leave, even
    // when the fight was already paused or over.
    if (moment.Commit()) Log::Info("Battle saved as the application left: money " + std::to_string(myMoney));
}
