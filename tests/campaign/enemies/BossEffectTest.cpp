/*
 * Tests the boss's effect objects, which hurt the hero on touch, choose a sorting layer and
 * travel, and ends with the CharacterDamage reactions. The hero carries two trigger boxes, one on
 * the body and one on a pick-up child, and an effect aims at one of them by kind. The collision
 * tests place an effect beside the hero and move it on, so that physics reports an entry; the
 * results are read from the hero's HP, the effect's flags and its renderer. Effects are destroyed
 * after each case so that they can't touch the hero in the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/enemies/BossEffect.h"
#include "campaign/enemies/CharacterDamage.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/campaign/enemies/EnemyTestSupport.h"

namespace {

/// The hero of the enemy fixture with its body box (tag "Hero") and a pick-up area (tag
/// "HeroPick", a child): each 1 × 1 around (0, -1).
class BossEffectTest : public EnemyFixture {
protected:
    // The hero comes from the base, so its boxes can be added only after the base's SetUp.
    void SetUp() override {
        EnemyFixture::SetUp();
        hero->AddComponent<BoxCollider2D>()->isTrigger = true;
        GameObject* pick = scene().CreateObject("pick", &hero->transform);
        pick->tag = std::string(Tags::HeroPick);
        pick->AddComponent<BoxCollider2D>()->isTrigger = true;
    }
    BossEffect* Effect(Vector2 at, float atkPoint, bool attackOne,
                       BossEffect::AtkObject kind = BossEffect::AtkObject::HeroPick) {
        GameObject* go = scene().CreateObject("effect");
        go->transform.SetPosition(at);
        go->AddComponent<SpriteRenderer>();
        // Without gravity, the effect stays where a test puts it and moves only when told to.
        go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        go->AddComponent<BoxCollider2D>()->isTrigger = true;
        auto* effect = go->AddComponent<BossEffect>();
        effect->atkPoint = atkPoint;
        effect->isAttackOne = attackOne;
        effect->atkType = kind;
        return effect;
    }
    /// Moves the effect off the hero and back onto it, `times` times.
    void PassThrough(BossEffect* effect, int times) {
        // Each round goes on first and then off, so an effect that starts away from the hero makes
        // exactly one entry per round. The three frames at each end give physics steps in which to
        // notice the change.
        for (int i = 0; i < times; ++i) {
            effect->transform->SetPosition({0, -1});
            Frames(3);
            effect->transform->SetPosition({5, -1});
            Frames(3);
        }
    }
};

TEST_F(BossEffectTest, SingleHitEffectHurtsOnceMultiHitOnEveryEntry) {
    struct Case {
        bool attackOne;
        int hits;
    };
    for (const Case c : {Case{true, 1}, Case{false, 2}}) {
        SCOPED_TRACE(c.attackOne);
        // Health and the big-damage flag are reset for each case, so the second case doesn't
        // inherit the first one's blows.
        heroDate->_hp = kHeroHP;
        heroMove->isBigDamage = false;
        BossEffect* effect = Effect({5, -1}, 7.9f, c.attackOne);
        Frames(1);
        int hits = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const int32_t before = heroDate->GetHP();
            PassThrough(effect, 1);
            if (heroDate->GetHP() < before) {
                ++hits;
                // An attack of 7.9 takes 7 HP: the fraction is dropped and not rounded up to 8.
                EXPECT_EQ(before - heroDate->GetHP(), 7);  // truncated
            }
            // Undoes what the blow did to the hero, its flag, movement and place, so the second
            // pass meets it in the same state as the first. Otherwise a missing second hit could
            // be the hero's doing and not the effect's.
            heroMove->isBigDamage = false;
            heroMove->StopMove();
            hero->transform.SetPosition({0, -1});
        }
        EXPECT_EQ(hits, c.hits);
        // The flag is raised only by single-hit effects, and it stays up after the hit. Multi-hit
        // ones leave it false even after two blows.
        EXPECT_EQ(effect->isAtked, c.attackOne);
        scene().DestroyImmediate(effect->gameObject);
    }
}

TEST_F(BossEffectTest, HitsOnlyTheColliderItAimsAt) {
    struct Case {
        BossEffect::AtkObject kind;
        const char* tag;
    };
    for (const Case c :
         {Case{BossEffect::AtkObject::Hero, "Hero"}, Case{BossEffect::AtkObject::HeroPick, "HeroPick"}}) {
        SCOPED_TRACE(c.tag);
        // Only the other collider is left on the hero.
        for (BoxCollider2D* box : hero->GetComponentsInChildren<BoxCollider2D>())
            box->SetEnabled(box->gameObject->tag != c.tag);
        // The loop above switched off the box whose tag the effect aims at. The other still
        // overlaps the effect's path, so a loss of HP would mean that the kind is ignored.
        heroDate->_hp = kHeroHP;
        BossEffect* effect = Effect({5, -1}, 5, false, c.kind);
        Frames(1);
        PassThrough(effect, 1);
        EXPECT_EQ(HeroLost(), 0);
        // Both boxes are switched back on, since the next case disables the other one.
        for (BoxCollider2D* box : hero->GetComponentsInChildren<BoxCollider2D>(true)) box->SetEnabled(true);
        scene().DestroyImmediate(effect->gameObject);
    }
}

TEST_F(BossEffectTest, SortsBehindWhatItTouchesFromBelowAndInFrontOtherwise) {
    struct Case {
        float y;
        const char* layer;
    };
    heroDate->_hp = 0;  // the hero takes no blow and stays where it stands
    // The hero stands at y = -1. An effect at -1.2 is lower and goes to BackGround, one at -0.8 is
    // higher and goes to ForeGround. An offset of 0.2 still leaves the 1 × 1 boxes overlapping.
    for (const Case c : {Case{-1.2f, "BackGround"}, Case{-0.8f, "ForeGround"}}) {
        BossEffect* effect = Effect({5, c.y}, 0, true);
        Frames(1);
        // Moving in from x = 5 produces the entry on which the layer is chosen.
        effect->transform->SetPosition({0, c.y});
        Frames(2);
        EXPECT_EQ(effect->gameObject->GetComponent<SpriteRenderer>()->sortingLayerName(), c.layer);
        scene().DestroyImmediate(effect->gameObject);
    }
}

TEST_F(BossEffectTest, TravelsAlongItsOwnAxisAndATurnedCopyGoesTheOtherWay) {
    struct Case {
        bool isLeft;
        bool turned;
        float direction;
    };
    for (const Case c :
         {Case{false, false, 1}, Case{true, false, -1}, Case{true, true, 1}, Case{false, true, -1}}) {
        SCOPED_TRACE(std::to_string(c.isLeft) + std::to_string(c.turned));
        GameObject* go = scene().CreateObject("effect");
        go->transform.SetPosition({10, 1});
        auto* effect = go->AddComponent<BossEffect>();
        effect->isLeft = c.isLeft;
        effect->isMove = true;
        effect->moveSpeed = 4;
        // Switched on again, as the pool hands it out, then turned by its spawner.
        go->SetActive(false);
        go->SetActive(true);
        // Negates the present x scale instead of writing -1, so the turn is relative to whatever
        // sign the effect has. Turning reverses the travel: isLeft together with a turn goes right
        // again.
        if (c.turned) go->transform.SetLocalScale({-go->transform.localScale().x, 1});
        Seconds(0.5f);
        // Speed 4 for half a second is 2 units, so the effect ends near 12 or near 8. The
        // tolerance of 0.1 leaves room for one extra frame, about 0.07 units.
        EXPECT_NEAR(go->transform.position().x, 10 + c.direction * 2, 0.1f);
        scene().DestroyImmediate(go);
    }
}

// Uses the enemy fixture directly, as no effect is involved. A small hit moves only the actor
// tagged "Hero" to its damage state, while a big one sends an untagged actor to dead.
TEST_F(EnemyFixture, CharacterDamageOnlyReacts) {
    struct Case {
        const char* tag;
        bool big;
        const char* state;
    };
    for (const Case c :
         {Case{"Hero", false, "damage"}, Case{"Untagged", false, "idle"}, Case{"Untagged", true, "dead"}}) {
        SCOPED_TRACE(std::string(c.tag) + (c.big ? " big" : " small"));
        GameObject* go = scene().CreateObject("actor");
        go->tag = c.tag;
        auto* animator = go->AddComponent<Animator>();
        // The states share one still clip, so the state name is all that tells them apart.
        // Transitions start from any state and each waits for its own trigger.
        animator->SetController(AnimatorControllerLoader::LoadFromText(R"(<Animator default="idle">
  <Parameter name="damage" type="trigger"/>
  <Parameter name="dead" type="trigger"/>
  <Clip name="still"><Frame sprite="x"/></Clip>
  <State name="idle" clip="still"/><State name="damage" clip="still"/><State name="dead" clip="still"/>
  <Transition from="*" to="damage"><If parameter="damage"/></Transition>
  <Transition from="*" to="dead"><If parameter="dead"/></Transition>
</Animator>)",
                                                                       "reactions"));
        go->AddComponent<CharacterDamage>();
        Frames(1);
        // Sent by name, the way a blow reaches a component whose type the sender doesn't know, so
        // the test also covers the registration of both messages.
        go->SendMessage(c.big ? "TakeBigDamage" : "TakeDamage", 30);
        // The trigger is only set by the message; the animator needs a frame to take the
        // transition.
        Frames(1);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, c.state);
        scene().DestroyImmediate(go);
    }
}

}  // namespace
