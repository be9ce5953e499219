#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/battle/MainCamera.h"
#include "campaign/hero/HeroDamage.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroMove.h"
#include "campaign/menus/SkillManager2D.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/MyShadow.h"
#include "tests/campaign/battle/BattleTestSupport.h"
#include "tests/engine/FrameSteps.h"

/// The hero's state machine for tests: "idle" (entry), the third combo step "atk2", two skill
/// states tagged "skill", the hurt reaction "hurt", the knock-down "down" and "dead". Every state
/// loops, so a state stays until a parameter moves it.
inline const char* kHeroAnimator = R"(<Animator default="idle">
  <Parameter name="run" type="bool"/>
  <Parameter name="dead" type="bool"/>
  <Parameter name="fallCount" type="int"/>
  <Parameter name="getUp" type="trigger"/>
  <Parameter name="damage" type="trigger"/>
  <Parameter name="bigDamage" type="trigger"/>
  <Clip name="still"><Frame sprite="Sprites/hero/idle_0"/></Clip>
  <State name="idle" clip="still"/>
  <State name="atk2" clip="still" tag="attack"/>
  <State name="skill1" clip="still" tag="skill"/>
  <State name="skill3" clip="still" tag="skill"/>
  <State name="hurt" clip="still"/>
  <State name="down" clip="still"/>
  <Transition from="*" to="hurt"><If parameter="damage"/></Transition>
  <Transition from="*" to="down"><If parameter="bigDamage"/></Transition>
  <Transition from="*" to="idle"><If parameter="getUp"/></Transition>
</Animator>)";

/// Systems must outlive the engine, which destroys the scene's components when it goes: as the
/// first base this is destroyed after BattleTest's engine.
struct HeroSystems {
    InputSystem input;
    AnimationSystem animation;
};

/// A battle with the hero: the battle scene's managers (profile hp 150, mp 100, atk 10, def 0),
/// the skill records (costs 20, 30 and 45), the battle camera, the hero's tips, physics,
/// animation, and one clip in every folder of the hero's sound bank (two where a sequence needs
/// more). BuildHero makes the hero as its template does.
class HeroTest : protected HeroSystems, public BattleTest {
protected:
    void SetUp() override {
        // Clips are cached by path: an earlier test's tree (or its missing files) must not answer.
        AudioClip::UnloadAll();
        BattleTest::SetUp();
        // The hero's own sound bank alone: folders hold exactly the clips these tests count.
        UseOnlyResourcesIn(resources.path());
        Screen::SetOutputSize(1280, 720);
        resources.Put(
            "xml/HeroInfo.xml",
            R"(<Infos><Info hp="150" mp="100" atk="10" def="0" CHM="50" CMM="60" CAM="80" CDM="100" money="200"/></Infos>)");
        resources.Put("xml/SkillInfo.xml", R"(<Infos>
  <skill id="2001" BS="1" LS="1" name="a" CMV="20" CT="3" BM="0"/>
  <skill id="2002" BS="1" LS="1" name="b" CMV="30" CT="6" BM="300"/>
  <skill id="2003" BS="1" LS="1" name="c" CMV="45" CT="10" BM="600"/>
</Infos>)");
        for (const std::string& clip : SoundBank()) resources.Put(clip + ".wav", TestWav(0.5));
        Resources::RegisterTemplate("Prefabs/tips_hero", [](Scene& s) {
            GameObject* go = s.CreateObject("tip_hero");
            go->AddComponent<RectTransform>();
            go->AddComponent<Text>();
            return go;
        });
        engine.AddSystem(&input);
        engine.AddSystem(&animation);
    }
    void TearDown() override {
        Resources::ClearTemplates();
        Input::Reset();
        Time::timeScale = 1;
        BattleTest::TearDown();
    }

    /// Every clip the hero's bank loads in these tests, without extension.
    static std::vector<std::string> SoundBank() {
        return {
            "Sound/hero/jili/a",           "Sound/hero/attack/a",         "Sound/hero/step/a",
            "Sound/hero/step/b",           "Sound/hero/bigAttack/a",      "Sound/hero/skill1/air/Hun_air3",
            "Sound/hero/skill1/sword/a",   "Sound/hero/skill1/sword/b",   "Sound/hero/skill2/Hun_heavy",
            "Sound/hero/skill2/drop",      "Sound/hero/skill2/bladebig",  "Sound/hero/skill3/air/a",
            "Sound/hero/skill3/hide/hide", "Sound/hero/skill3/sword/a",   "Sound/hero/skill3/sword/b",
            "Sound/hero/skill3/sword/c",   "Sound/hero/skill3/show/show", "Sound/hero/dead",
            "Sound/hero/damage",           "Sound/hero/bigDamage"};
    }

    /// The battle's stage as the game builds it and this test's hero at (0, -1), facing right,
    /// wired to the stage's bars, all created in one build; then one frame.
    void BuildHero() {
        // One enemy far ahead keeps the battle from being won while a test runs.
        SetEnemies("<level0>" + Row(1001, 40) + "</level0>");
        GameSetting::curLevelId = 0;
        Scene& scene = engine.scene();
        scene.BeginBuild();
        const HeroSceneRefs refs = BuildBattleStage(scene);

        hero = scene.CreateObject("Hero");
        hero->tag = "Hero";
        hero->transform.SetPosition({0, -1});
        auto* body = hero->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        hero->AddComponent<BoxCollider2D>()->SetSize({0.6f, 1.2f});
        animator = hero->AddComponent<Animator>();
        animator->SetController(AnimatorControllerLoader::LoadFromText(kHeroAnimator, "hero"));
        source = hero->AddComponent<AudioSource>();
        GameObject* shadow = scene.CreateObject("shadow", &hero->transform);
        shadow->AddComponent<MyShadow>();
        GameObject* pick = scene.CreateObject("pick", &hero->transform);
        pick->tag = "HeroPick";
        auto* pickBox = pick->AddComponent<BoxCollider2D>();
        pickBox->isTrigger = true;
        pickBox->SetSize({1, 1});

        date = hero->AddComponent<HeroDate>();
        date->_audioSource = source;
        date->hp_bar = refs.hp_bar;
        date->mp_bar = refs.mp_bar;
        date->hp_text = refs.hp_text;
        date->mp_text = refs.mp_text;
        move = hero->AddComponent<HeroMove>();
        move->_rigidbody2D = body;
        move->_animator = animator;
        move->isRight = true;
        damage = hero->AddComponent<HeroDamage>();
        scene.EndBuild();
        s = FindBattleWiring(scene);
        Frames(1);
    }

    /// The newest hero tip (tips are made as the first child of "Canvas/UI"), or nullptr.
    Text* NewestTip() {
        const Transform& ui = engine.scene().Find("Canvas/UI")->transform;
        if (ui.childCount() == 0) return nullptr;
        GameObject* first = ui.GetChild(0)->gameObject;
        return first->name == "tip_hero" ? first->GetComponent<Text>() : nullptr;
    }
    int TipCount() {
        int n = 0;
        for (const Transform* t : engine.scene().Find("Canvas/UI")->transform.children())
            if (t->gameObject->name == "tip_hero") ++n;
        return n;
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    void Seconds(float seconds) { RunSeconds(engine, seconds); }

    GameObject* hero = nullptr;
    Animator* animator = nullptr;
    AudioSource* source = nullptr;
    HeroDate* date = nullptr;
    HeroMove* move = nullptr;
    HeroDamage* damage = nullptr;
};
