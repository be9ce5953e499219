#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/ItemManager.h"
#include "campaign/battle/SpawnManager.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/FrameSteps.h"
#include "tests/foundation/FoundationTestSupport.h"

/// Stands in for the hero's and the enemies' damage: writes down every big hit.
class BigHitDouble : public Component {
public:
    BigHitDouble() { Register("TakeBigDamage", &BigHitDouble::TakeBigDamage); }
    void TakeBigDamage(int damage) { hits.push_back(damage); }
    std::vector<int> hits;
};

/// A battle band with physics, tweens, animation and headless sound, stepped at 60 frames a second.
class PickupsTest : public FreshDataFolder {
protected:
    static constexpr float kFrame = 1.0f / 60;

    PickupsTest() {
        engine.AddSystem(&physics);
        engine.AddSystem(&tweens);
        engine.AddSystem(&animation);
        engine.AddSystem(&audio);
    }

    void Frames(int n) { RunFrames(engine, n); }
    /// Frames until at least `seconds` of game time have passed.
    void Seconds(float seconds) { RunSeconds(engine, seconds); }

    Scene& scene() { return engine.scene(); }

    /// The hero: a body whose damage double sits on the root, with a pick-up area child tagged
    /// `pickTag` (1 × 1 around the root).
    GameObject* Hero(Vector2 at, const std::string& pickTag = "HeroPick") {
        GameObject* hero = scene().CreateObject("Hero");
        hero->tag = "Hero";
        hero->transform.SetPosition(at);
        hero->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        hero->AddComponent<BigHitDouble>();
        GameObject* pick = scene().CreateObject("pick", &hero->transform);
        pick->tag = pickTag;
        pick->AddComponent<BoxCollider2D>()->isTrigger = true;
        return hero;
    }
    /// An enemy whose collider and damage double are on its root.
    GameObject* Enemy(Vector2 at) {
        GameObject* enemy = scene().CreateObject("1001");
        enemy->tag = "Enemy";
        enemy->transform.SetPosition(at);
        enemy->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        enemy->AddComponent<BoxCollider2D>();
        enemy->AddComponent<BigHitDouble>();
        return enemy;
    }
    /// The battle manager with a sound source for one-shots, the spawning front and the item
    /// manager, as the battle scene holds them.
    void Battle() {
        GameObject* manager = scene().CreateObject("GameManager");
        sounds = manager->AddComponent<AudioSource>();
        CaptureLog([&] { battle = manager->AddComponent<GameManager2D>(); });  // no level row here
        battle->_soundSource = sounds;
        spawner = scene().CreateObject("SpawnManager")->AddComponent<SpawnManager>();
        itemManager = scene().CreateObject("ItemManager")->AddComponent<ItemManager>();
    }
    /// Live instances of a template taken from the pool.
    int Spawned(const std::string& path) const { return spawner->myPool->SpawnedCount(path); }
    /// A plain object named after the last part of `path`: a drop when only its kind matters.
    static Template Marker(const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1);
        return {path, [name](Scene& s) { return s.CreateObject(name); }};
    }

    static const std::vector<int>& Hits(GameObject* actor) {
        return actor->GetComponent<BigHitDouble>()->hits;
    }

    /// A clip the headless backend keeps "playing" for half a second.
    AudioClip clip{"clip", "clip.wav", 0.5f};
    GameManager2D* battle = nullptr;
    AudioSource* sounds = nullptr;
    SpawnManager* spawner = nullptr;
    ItemManager* itemManager = nullptr;

    PhysicsSystem physics;
    TweenSystem tweens;
    AnimationSystem animation;
    AudioSystem audio;
    Engine engine;
};
