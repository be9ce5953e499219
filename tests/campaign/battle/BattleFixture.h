#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/EnemyManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/menus/HeroInfoManager2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// The battle scene's managers and every scene field the battle manager reads, wired the way the
/// battle scene wires them. Pointers stay valid while the scene holds the objects.
struct BattleWiring {
    GameManager2D* battle = nullptr;
    SpawnManager* spawner = nullptr;
    EnemyManager* waker = nullptr;
    CharacterManager* registry = nullptr;
    HeroInfoManager2D* profile = nullptr;
    GameObject* camera = nullptr;
    GameObject* map = nullptr;
    /// Parent of the placed enemies; carries the enemy waker.
    GameObject* enemyParent = nullptr;
    AudioSource* soundSource = nullptr;
    AudioSource* bgmSource = nullptr;
    VirtualJoystick* joystick = nullptr;
};

namespace battle_fixture {

/// Enemy templates named by id: an object tagged "Enemy" carrying Enemy. Ids above 2000 are bosses.
inline Template EnemyTemplate(int32_t id) {
    const std::string name = std::to_string(id);
    return Template{name, [name](Scene& scene) {
                        GameObject* go = scene.CreateObject(name);
                        go->tag = "Enemy";
                        go->AddComponent<Enemy>();
                        return go;
                    }};
}

/// A plain effect or pick-up template.
inline Template PropTemplate(const std::string& path) {
    return Template{path, [path](Scene& scene) { return scene.CreateObject(path); }};
}

inline GameObject* UiObject(Scene& scene, const std::string& name, Transform* parent) {
    GameObject* go = scene.CreateObject(name, parent);
    go->AddComponent<RectTransform>();
    return go;
}

inline Text* UiText(Scene& scene, const std::string& name, Transform* parent) {
    return UiObject(scene, name, parent)->AddComponent<Text>();
}

/// A tween component that waits for the game to play it.
inline TweenScale* UiTween(GameObject* go) {
    auto* tween = go->AddComponent<TweenScale>();
    tween->playOnStart = false;
    tween->duration = 0.3f;
    tween->from = {0, 0};
    return tween;
}

}  // namespace battle_fixture

/// Builds the battle's managers inside one scene build, so every object exists before any of
/// them wakes (as when the battle scene loads). Sprites are named pictures (placeholders headless).
inline BattleWiring BuildBattleWiring(Scene& scene) {
    using namespace battle_fixture;
    BattleWiring s;
    scene.BeginBuild();

    s.camera = scene.CreateObject("Main Camera");
    s.camera->tag = "MainCamera";
    s.camera->AddComponent<Camera>()->orthographicSize = 2.4f;

    s.map = scene.CreateObject("Map");
    s.profile = scene.CreateObject("HeroInfoManager")->AddComponent<HeroInfoManager2D>();
    s.registry = scene.CreateObject("CharacterManager")->AddComponent<CharacterManager>();

    GameObject* spawnFront = scene.CreateObject("SpawnManager");
    s.spawner = spawnFront->AddComponent<SpawnManager>();
    s.spawner->enemys = {EnemyTemplate(1001), EnemyTemplate(2001)};
    s.spawner->coin = PropTemplate("Prefabs/coin");
    s.spawner->enemy_fog = PropTemplate("Prefabs/enemy_fog");
    s.spawner->enemySpawnFog = PropTemplate("Prefabs/enemySpawnFog");

    s.enemyParent = scene.CreateObject("Enemys");
    s.waker = s.enemyParent->AddComponent<EnemyManager>();

    GameObject* sounds = scene.CreateObject("Sounds");
    s.soundSource = scene.CreateObject("SoundSource", &sounds->transform)->AddComponent<AudioSource>();
    s.bgmSource = scene.CreateObject("BgmSource", &sounds->transform)->AddComponent<AudioSource>();

    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    Transform* ui = &UiObject(scene, "UI", &canvas->transform)->transform;
    s.joystick = VirtualJoystick::Create(scene, &canvas->transform, nullptr, nullptr);

    GameObject* manager = scene.CreateObject("GameManager");
    GameManager2D* b = manager->AddComponent<GameManager2D>();
    s.battle = b;
    b->isTest = false;
    b->mapTemplate = Template{"Prefabs/mapTile", [](Scene& sc) {
                                  GameObject* tile = sc.CreateObject("tile");
                                  tile->AddComponent<SpriteRenderer>();
                                  return tile;
                              }};
    for (const char* picture : {"Map/bg0", "Map/bg1", "Map/bg2"})
        b->mapSprites.push_back(Sprite::Create(picture, 0, 0, 853, 480));
    b->readyGo = AudioClip::Load("Sound/readyGo");
    b->sound_bossWarn = AudioClip::Load("Sound/bossWarn");
    b->_gameWin = AudioClip::Load("Sound/win");
    b->_gameLose = AudioClip::Load("Sound/lose");
    b->mEnemyParent = s.enemyParent;
    b->goTips[0] = UiObject(scene, "goTipRight", ui);
    b->goTips[1] = UiObject(scene, "goTipLeft", ui);
    b->_soundSource = s.soundSource;
    b->_bgmSource = s.bgmSource;
    GameObject* bossWarn = UiObject(scene, "bossWarn", ui);
    b->bossWarn = bossWarn;
    b->bossDiscoverBgTween = UiTween(bossWarn);
    bossWarn->SetActive(false);
    b->myMoney_text = UiText(scene, "money", ui);
    b->myMoney_UI_text = UiText(scene, "moneyInBag", ui);
    b->showVedioWindow = UiObject(scene, "ShowVedioWindow", ui);
    b->showVedioWindow->SetActive(false);
    b->courseWindow = UiObject(scene, "CourseWindow", ui);
    b->courseBg = UiObject(scene, "CourseBg", ui);
    b->fightControls = UiObject(scene, "HeroControl", ui);
    b->myJoystick = s.joystick;

    GameObject* result = UiObject(scene, "GameResult", ui);
    b->mTween = UiTween(result);
    b->GameResultTitle = UiObject(scene, "title", &result->transform)->AddComponent<Image>();
    b->winTitleSprite = Sprite::Create("UI/win");
    b->loseTitleSprite = Sprite::Create("UI/lose");
    b->comboCount = UiText(scene, "combo", &result->transform);
    b->timeCount = UiText(scene, "time", &result->transform);
    b->coinCount = UiText(scene, "coin", &result->transform);
    b->GameUI = UiTween(UiObject(scene, "GameUI", ui));

    GameObject* hits = UiObject(scene, "HitCount", ui);
    b->hitTween = UiTween(hits);
    b->_countText = UiText(scene, "count", &hits->transform);
    b->soundToggle = UiObject(scene, "soundToggle", ui)->AddComponent<Image>();
    b->musicToggle = UiObject(scene, "musicToggle", ui)->AddComponent<Image>();
    b->toggle_open = Sprite::Create("UI/toggle_open");
    b->toggle_close = Sprite::Create("UI/toggle_close");

    scene.EndBuild();
    return s;
}

/// A PCM WAV of `seconds` of a sawtooth, for clips that must really play.
inline std::string TestWav(double seconds, int rate = 8000) {
    const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * rate));
    const uint32_t dataSize = frames * 2;
    std::string out;
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out += "RIFF";
    put(36 + dataSize, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(dataSize, 4);
    for (uint32_t i = 0; i < frames; ++i) put((i * 512) & 0xffff, 2);
    return out;
}
