#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/Coin.h"
#include "campaign/battle/ItemManager.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/enemies/EnemyAttack.h"
#include "campaign/enemies/EnemyDamage.h"
#include "campaign/hero/HeroDamage.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroMove.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "foundation/Tags.h"
#include "scenes/campaign/EnemyTemplates.h"
#include "tests/engine/FrameSteps.h"
#include "tests/engine/ResourceTestSupport.h"

/// A battle band with the pieces an enemy leans on: camera, canvas with "Canvas/UI" and
/// "BarManager", the registry with a hero, the spawning front (smoke, sparks), the item manager
/// (coins) and the tip template. The hero is its data, movement and damage with 1000 HP and no
/// defence, so each blow shows as lost HP. Enemies come from the game's own templates. 60 frames
/// a second.
class EnemyTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int32_t kHeroHP = 1000;

    void SetUp() override {
        GameSetting::ResetToDefaults();
        // The battle's own timings: the feel of a hit is switched off.
        GameSetting::battleFeel = false;
        GameSetting::isGame = true;
        Time::timeScale = 1;
        Random::InitState(7);
        Screen::SetOutputSize(1280, 720);
        for (EngineSystem* system :
             std::initializer_list<EngineSystem*>{&physics, &animation, &tweens, &audio})
            engine.AddSystem(system);
        RegisterEnemyTemplates();
        Resources::RegisterTemplate("Prefabs/tips", [](Scene& s) {
            GameObject* go = s.CreateObject("tip");
            go->AddComponent<RectTransform>();
            go->AddComponent<Text>();
            return go;
        });

        Scene& s = scene();
        GameObject* canvasObject = s.CreateObject("Canvas");
        Canvas* canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<RectTransform>();
        ui = s.CreateObject("UI", &canvasObject->transform);
        ui->AddComponent<RectTransform>();
        s.CreateObject("BarManager", &canvasObject->transform)->AddComponent<RectTransform>();

        GameObject* cameraObject = s.CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->AddComponent<Camera>()->orthographicSize = 2.4f;
        cameraObject->AddComponent<MainCamera>()->MainCanvas = canvas;

        registry = s.CreateObject("CharacterManager")->AddComponent<CharacterManager>();
        hero = s.CreateObject("hero");
        hero->tag = std::string(Tags::Hero);
        hero->transform.SetPosition({0, -1});
        hero->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        heroDate = hero->AddComponent<HeroDate>();
        heroMove = hero->AddComponent<HeroMove>();
        heroMove->_rigidbody2D = hero->GetComponent<Rigidbody2D>();
        heroDamage = hero->AddComponent<HeroDamage>();
        registry->currentHero = hero;
        registry->AddCharacter(hero);

        spawner = s.CreateObject("SpawnManager")->AddComponent<SpawnManager>();
        spawner->enemy_fog = Marker("Prefabs/Effects/enemy_fog");
        spawner->enemySpawnFog = Marker("Prefabs/Effects/enemySpawnFog");
        spawner->enemy_hit = Marker("Prefabs/Effects/enemy_hit");
        spawner->heroEffects = {Marker("Prefabs/Effects/heroHit")};
        items = s.CreateObject("ItemManager")->AddComponent<ItemManager>();
        items->coin = {"Prefabs/coin", [](Scene& sc) {
                           GameObject* go = sc.CreateObject("coin");
                           go->AddComponent<Coin>();
                           return go;
                       }};
        // The hero finds no profile or skill records here; it keeps the HP set below.
        CaptureLog([&] { Frames(1); });
        heroDate->startHp = heroDate->_hp = kHeroHP;
    }
    void TearDown() override {
        Resources::ClearTemplates();
        GameSetting::ResetToDefaults();
        Time::timeScale = 1;
    }

    Scene& scene() { return engine.scene(); }
    void Frames(int n) { RunFrames(engine, n); }
    void Seconds(float seconds) { RunSeconds(engine, seconds); }
    /// Frames until `done` holds, at most `limit` seconds; false when it never did.
    template <class F>
    bool FramesUntil(F done, float limit = 5) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            engine.Frame(kFrame);
        }
        return done();
    }

    /// A plain object named after the last part of `path`.
    static Template Marker(const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1);
        return {path, [name](Scene& s) { return s.CreateObject(name); }};
    }
    /// HP the hero has lost.
    int32_t HeroLost() const { return kHeroHP - heroDate->GetHP(); }
    int Spawned(const std::string& path) const { return spawner->myPool->SpawnedCount(path); }

    /// An enemy of kind `kind` (1001 to 1004) placed and woken as the battle does it, with the
    /// level record's id (a boss id keeps the kind's template), hit points and think time. Its
    /// start-up has run; it may think at once, with a reach of 1.5 and a depth tolerance of 0.5.
    Enemy* Spawn(Vector2 at, int32_t hp = 100, int32_t id = 1001, int kind = 1001) {
        Template recipe;
        for (const Template& t : OrdinaryEnemyTemplates())
            if (t.path == "Prefabs/Enemy/" + std::to_string(kind)) recipe = t;
        GameObject* go = scene().Instantiate(recipe, at);
        registry->AddCharacter(go);
        Enemy* enemy = go->GetComponent<Enemy>();
        EnemySpawnData record;
        record.enemyId = id;
        record.hp = hp;
        record.atk = 8;
        record.thinkTime = 1.5f;
        record.addMoney = 5;
        enemy->SetEnemyInfo(record);
        Frames(1);
        enemy->canControl = true;
        enemy->dis_atk_min = 1.5f;
        enemy->dis_atk_min_y = 0.5f;
        return enemy;
    }
    static EnemyDamage* DamageOf(Enemy* e) { return e->gameObject->GetComponent<EnemyDamage>(); }
    static EnemyAttack* AttackOf(Enemy* e) { return e->gameObject->GetComponent<EnemyAttack>(); }
    static Animator* AnimatorOf(Enemy* e) { return e->gameObject->GetComponent<Animator>(); }
    /// Texts of the floating tips on "Canvas/UI".
    std::vector<std::string> Tips() const {
        std::vector<std::string> out;
        for (Transform* child : ui->transform.children())
            if (const Text* t = child->gameObject->GetComponent<Text>()) out.push_back(t->text);
        return out;
    }

    // Systems outlive the engine, which destroys the scene's components when it goes.
    PhysicsSystem physics;
    AnimationSystem animation;
    TweenSystem tweens;
    AudioSystem audio;
    Engine engine;
    GameObject* ui = nullptr;
    CharacterManager* registry = nullptr;
    GameObject* hero = nullptr;
    HeroDate* heroDate = nullptr;
    HeroMove* heroMove = nullptr;
    HeroDamage* heroDamage = nullptr;
    SpawnManager* spawner = nullptr;
    ItemManager* items = nullptr;
};
