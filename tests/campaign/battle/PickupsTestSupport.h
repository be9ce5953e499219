#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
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

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    /// Frames until at least `seconds` of game time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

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
    static const std::vector<int>& Hits(GameObject* actor) { return actor->GetComponent<BigHitDouble>()->hits; }

    PhysicsSystem physics;
    TweenSystem tweens;
    AnimationSystem animation;
    AudioSystem audio;
    Engine engine;
};
