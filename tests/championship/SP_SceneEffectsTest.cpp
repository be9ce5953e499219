/*
 * Runs effects in a built arena: sounds that obey the sound setting, trigger zones that filter by
 * collider tag, moving triggers that expire, and a bolt that shakes the camera. SetUp() builds the
 * arena, so a test only adds its own objects, steps frames and reads the outcome. Bolts come from
 * templates through Effect(), while zones and visitors are put together by hand and brought into
 * contact by setting positions.
 */
#include <gtest/gtest.h>

#include <functional>

#include "championship/SP_AutoPlaySound.h"
#include "championship/SP_BossEffect.h"
#include "championship/SP_MainCamera.h"
#include "championship/SP_TriggerCallBack.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "tests/championship/ArenaFixture.h"

namespace {

class SP_SceneEffectsTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        Build();
    }
    // One of boss 3006's effects, as its skill spawns it.
    GameObject* Effect(const char* path, Vector2 at) {
        const Template* t = Resources::LoadTemplate(path);
        return t ? engine.scene().Instantiate(*t, at) : nullptr;
    }
    // A collider with `tag` that can enter triggers, far from everything.
    GameObject* Visitor(const char* tag) {
        GameObject* v = engine.scene().CreateObject("visitor");
        v->tag = tag;
        v->transform.SetPosition({-30, 5});
        // Without gravity it stays at the height it is given, so only SetPosition() takes it in or
        // out of a zone.
        v->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        v->AddComponent<BoxCollider2D>();
        return v;
    }
};

TEST_F(SP_SceneEffectsTest, AnEffectsOwnSoundIsHeardOnlyWhileSoundIsOn) {
    for (bool sound : {true, false}) {
        SP_GameSetting::isSound = sound;
        GameObject* bolt = Effect("Prefabs/SP/Boss/3006_bolt", {-20, 5});
        ASSERT_NE(bolt, nullptr);
        ASSERT_NE(bolt->GetComponent<SP_AutoPlaySound>(), nullptr);
        const AudioSource* source = bolt->GetComponent<AudioSource>();
        EXPECT_TRUE(source->isPlaying()) << "it plays as it appears";
        EXPECT_EQ(source->mute, !sound);
        // Switched off, the setting changed, switched on: it follows the setting again.
        bolt->SetActive(false);
        SP_GameSetting::isSound = !sound;
        bolt->SetActive(true);
        // The setting was flipped while the bolt was off: a round that began with sound on now has
        // it off, so mute must equal the starting value of sound.
        EXPECT_EQ(source->mute, sound);
    }
}

TEST_F(SP_SceneEffectsTest, ASelfPlayingSoundIsMutedWhenMade) {
    GameObject* go = engine.scene().CreateObject("sound");
    // Both components are added while the object is off, so the mute is decided when it is
    // switched on, with the source already there.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    go->AddComponent<SP_AutoPlaySound>();
    go->SetActive(true);
    EXPECT_FALSE(source->mute) << "sound is on by default";
    go->SetActive(false);
    SP_GameSetting::isSound = false;
    go->SetActive(true);
    EXPECT_TRUE(source->mute);
}

TEST_F(SP_SceneEffectsTest, ATriggerRaisesItsEventsOnlyForTheAwaitedCollider) {
    struct Case {
        SP_ColliderObject awaits;
        const char* tag;
        bool raised;
    };
    // The refused rows show that the whole tag counts: awaiting Player does not accept Player_Leg,
    // and a value cast from 9 does not accept even Player.
    const Case cases[] = {
        {SP_ColliderObject::Player, "Player", true},    {SP_ColliderObject::Player_Leg, "Player_Leg", true},
        {SP_ColliderObject::Enemy, "Enemy", true},      {SP_ColliderObject::Player, "Player_Leg", false},
        {SP_ColliderObject::Enemy, "Enemy_Leg", false}, {static_cast<SP_ColliderObject>(9), "Player", false},
    };
    for (const Case& c : cases) {
        GameObject* zone = engine.scene().CreateObject("zone");
        zone->transform.SetPosition({-40, 5});
        zone->AddComponent<BoxCollider2D>()->isTrigger = true;
        auto* trigger = zone->AddComponent<SP_TriggerCallBack>();
        trigger->colliderType = c.awaits;
        int starts = 0, stays = 0, ends = 0;
        // The callbacks hold references to this round's counters, so the zone must be destroyed
        // before the round ends.
        trigger->OnTriggerStart = [&] { ++starts; };
        trigger->OnTriggerStay = [&] { ++stays; };
        trigger->OnTriggerEnd = [&] { ++ends; };
        GameObject* visitor = Visitor(c.tag);
        Frames(1);
        visitor->transform.SetPosition({-40, 5});
        Frames(6);
        EXPECT_EQ(starts, c.raised ? 1 : 0) << c.tag;
        EXPECT_EQ(stays > 3, c.raised) << c.tag << ": every physics step while it stays";
        // Leaving raises nothing by itself; the end comes from whoever calls it.
        visitor->transform.SetPosition({-30, 5});
        Frames(3);
        EXPECT_EQ(ends, 0) << c.tag;
        // The same filter applies to the end: an awaited visitor raises it once, a refused one not
        // at all.
        trigger->EndTrigger(visitor->GetComponent<BoxCollider2D>());
        EXPECT_EQ(ends, c.raised ? 1 : 0) << c.tag;
        engine.scene().DestroyImmediate(zone);
        engine.scene().DestroyImmediate(visitor);
    }
}

TEST_F(SP_SceneEffectsTest, AFlyingTriggerFacesItsWayAndGoesAfterItsTime) {
    for (bool left : {true, false}) {
        GameObject* go = engine.scene().CreateObject("flying");
        go->transform.SetPosition({0, 3});
        auto* trigger = go->AddComponent<SP_TriggerCallBack>();
        trigger->isMove = true;
        trigger->isLeft = left;
        trigger->moveSpeed = 6;
        trigger->canDestroy = true;
        trigger->waitTime = 0.5f;
        Weak<GameObject> alive = go;
        Frames(30);
        ASSERT_TRUE(alive);
        // At 6 units a second, 29 steps of 1/60 second give 2.9 units; the 0.11 tolerance is just
        // over one step of 0.1.
        EXPECT_NEAR(go->transform.position().x, (left ? -6 : 6) * 29.0f / 60, 0.11f) << left;
        EXPECT_FLOAT_EQ(go->transform.localScale().x, left ? -1 : 1);
        // Two more frames carry it past the 0.5 second wait, which is 30 frames. After that go
        // dangles, so only the weak pointer is asked.
        Frames(2);
        EXPECT_FALSE(alive) << left;
    }
}

TEST_F(SP_SceneEffectsTest, ABoltThatReachesTheFighterShakesTheCamera) {
    GameObject* fighter = Find("Player");
    Seconds(2);  // the camera has settled on the idle fighter
    GameObject* bolt = Effect("Prefabs/SP/Boss/3006_bolt", fighter->transform.position() + Vector2{3, 0.5f});
    ASSERT_NE(bolt, nullptr);
    // The bolt starts 3 units to the fighter's right, so it has to fly left to reach it.
    bolt->GetComponent<SP_BossEffect>()->isLeft = true;
    bool shook = false;
    for (int f = 0; f < 60 && !shook; ++f) {
        Frames(1);
        // Read after each frame, so a shake that begins and ends within the 60 frames is still
        // caught.
        shook = SP_MainCamera::share->isShakeZoom;
    }
    EXPECT_TRUE(shook);
}

}  // namespace
