/*
 * Drives the hero's attacks in a small hand-built scene and checks what they do to enemies, casks,
 * mana and the animator. Tests of keys and buttons go through the input, the attack component and
 * the animator, while tests of reach and damage call the Event_ methods directly, so that no
 * animation has to play. Damage is read as the health an enemy has lost since AddEnemy gave it a
 * fixed amount. GameSetting::isGame is shared static state, so a test that presses anything sets
 * it before the press it depends on. Enemies and casks get one frame to start before an Event_
 * method is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/battle/Casks.h"
#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/ItemManager.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/enemies/EnemyDamage.h"
#include "campaign/hero/HeroAttack.h"
#include "campaign/hero/HeroControl2D.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroMove.h"
#include "campaign/hero/SkillEffect01.h"
#include "campaign/menus/HeroInfoManager2D.h"
#include "campaign/menus/SkillManager2D.h"
#include "campaign/menus/SkillShortcut2D.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Tags.h"
#include "scenes/Layers.h"
#include "scenes/campaign/BattleTemplates.h"
#include "scenes/campaign/HeroTemplate.h"
#include "tests/engine/FrameSteps.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

// One frame at 60 frames a second, which is how the frame counts below turn into time: 10 frames
// are a sixth of a second and 18 are 0.3 s.
constexpr float kDt = 1.0f / 60;
constexpr int32_t kAtk = 10;
// So large that no enemy dies during a test: even 300 blows of 10 take 3000 of the 1000000.
constexpr int32_t kEnemyHp = 1000000;

/// The hero as the battle places it, at (0, -1.2) facing right, in a scene with the registry, the
/// camera at (0, 0), the spawning front with the hero effects, the item manager, the skill hub
/// with three loaded buttons, and the fight buttons on the canvas. The battle manager is left out:
/// GameSetting::isGame alone says whether the battle runs.
class HeroAttackTest : public FreshDataFolder {
protected:
    // The order counts. The templates are registered before the scene is built, the systems are
    // added before the first frame, and the hero's numbers are written after that frame, so they
    // are the last values set before the test body runs.
    void SetUp() override {
        FreshDataFolder::SetUp();
        DefineGameLayers();
        // The battle's own timings: the feel of a hit is switched off.
        GameSetting::battleFeel = false;
        Screen::SetOutputSize(1280, 720);
        RegisterBattleTemplates();  // the enemies' floating numbers
        RegisterHeroTemplates();
        Input::Reset();
        engine.AddSystem(&input);
        engine.AddSystem(&physics);
        engine.AddSystem(&tweens);
        engine.AddSystem(&animation);

        Scene& s = engine.scene();
        s.BeginBuild();
        registry = s.CreateObject("CharacterManager")->AddComponent<CharacterManager>();
        s.CreateObject("HeroInfoManager")->AddComponent<HeroInfoManager2D>();
        s.CreateObject("SkillManager")->AddComponent<SkillManager2D>();
        GameObject* cameraObject = s.CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        // With the 16:9 output set above, a half height of 2.4 shows about 4.27 units to either
        // side of the camera. The full-screen attack test relies on this: 3.5 is in view and 6 is
        // not.
        cameraObject->AddComponent<Camera>()->orthographicSize = 2.4f;
        camera = cameraObject->AddComponent<MainCamera>();
        GameObject* front = s.CreateObject("SpawnManager");
        front->AddComponent<SpawnPool>();
        spawner = front->AddComponent<SpawnManager>();
        spawner->heroEffects = HeroEffects();
        spawner->enemySpawnFog =
            Template{"Prefabs/enemySpawnFog", [](Scene& sc) { return sc.CreateObject("fog"); }};
        s.CreateObject("ItemManager")->AddComponent<ItemManager>();

        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        camera->MainCanvas = canvas->GetComponent<Canvas>();
        UiObject(s, "UI", &canvas->transform);
        GameObject* controls = UiObject(s, "HeroControl", &canvas->transform);
        auto* hub = controls->AddComponent<HeroControl2D>();
        attackButton = UiObject(s, "btn_attack", &controls->transform)->AddComponent<Button>();
        // Button i is named ShortCut(i + 1), carries skill 2001 + i and sits in slot i of the hub,
        // so the third one is ShortCut3 with id 2003 in slot 2. Both vectors keep this order,
        // which lets a test use index 1 for skill two.
        for (int i = 0; i < 3; ++i) {
            GameObject* go = UiObject(s, "ShortCut" + std::to_string(i + 1), &controls->transform);
            skillButtons.push_back(go->AddComponent<Button>());
            UiObject(s, "mask", &go->transform)->AddComponent<Image>();
            auto* shortcut = go->AddComponent<SkillShortcut2D>();
            shortcut->id = 2001 + i;
            hub->skillShortcuts[static_cast<size_t>(i)] = shortcut;
            shortcuts.push_back(shortcut);
        }

        // Placed last in the build, when the registry, the camera, the hub and the buttons are
        // already in the scene for it to find.
        hero = PlaceHero(s, {0, -1.2f}, {});
        s.EndBuild();
        // A fatal failure here leaves SetUp before the null pointer is used, and the test body is
        // then skipped.
        ASSERT_NE(hero, nullptr);
        attack = hero->GetComponent<HeroAttack>();
        date = hero->GetComponent<HeroDate>();
        move = hero->GetComponent<HeroMove>();
        animator = hero->GetComponent<Animator>();
        // Runs the components' start-up before the numbers below replace whatever it wrote.
        engine.Frame(kDt);

        // The numbers the profile would give: attack 10, 100 MP, skills costing 30, 40 and 50.
        date->atkPoint = kAtk;
        // The four attack values 10, 30, 40 and 50 all differ, so the health lost tells which blow
        // landed.
        date->skill1Atk = 3 * kAtk;
        date->skill2Atk = 4 * kAtk;
        date->skill3Atk = 5 * kAtk;
        date->startMp = 100;
        date->_mp = 100;
        date->startHp = 100;
        date->_hp = 100;
        const int32_t costs[] = {30, 40, 50};
        date->skill1CostMp = costs[0];
        date->skill2CostMp = costs[1];
        date->skill3CostMp = costs[2];
        // The button and the hero's own record each hold the cost. Both are filled from one array
        // so that they cannot disagree.
        for (size_t i = 0; i < shortcuts.size(); ++i) {
            shortcuts[i]->isEmpty = false;
            shortcuts[i]->costMp = static_cast<float>(costs[i]);
            shortcuts[i]->CdRate = 2;
        }
        // The flag and the sign describe the same facing and are set as a pair, here and in the
        // tests that turn the hero: true with 1, false with -1.
        move->isRight = true;
        move->SetDrict(1);
    }
    // The input state and the time scale are global and outlive the scene, so a queued key or a
    // slowed clock would leak into the next test.
    void TearDown() override {
        Input::Reset();
        Time::timeScale = 1;
        FreshDataFolder::TearDown();
    }

    static GameObject* UiObject(Scene& s, const std::string& name, Transform* parent) {
        GameObject* go = s.CreateObject(name, parent);
        go->AddComponent<RectTransform>();
        return go;
    }

    /// An enemy (Enemy with its EnemyDamage) standing at `offset` from the hero, registered.
    Enemy* AddEnemy(Vector2 offset, int32_t id = 1001) {
        Scene& s = engine.scene();
        // The size of the enemy list numbers the objects, giving enemy0, enemy1 and so on as the
        // list grows.
        GameObject* go = s.CreateObject("enemy" + std::to_string(registry->enemyList.size()));
        go->tag = Tags::Enemy;
        // The offset is in world units from the hero at (0, -1.2): {2, 0.5} puts the enemy at (2,
        // -0.7). Here x is the distance along the floor and y the depth.
        go->transform.SetPosition(hero->transform.position() + offset);
        auto* enemy = go->AddComponent<Enemy>();
        go->AddComponent<EnemyDamage>();
        enemy->enemyId = id;
        // Lost measures from this amount, so a test must not set another starting health.
        enemy->hp = enemy->mStartHP = kEnemyHp;
        registry->AddCharacter(go);
        return enemy;
    }

    // Unlike an enemy, a cask is not handed to the registry. The tag and the component are all
    // that mark it.
    Casks* AddCask(Vector2 offset) {
        GameObject* go = engine.scene().CreateObject("cask");
        go->tag = Tags::Casks;
        go->transform.SetPosition(hero->transform.position() + offset);
        return go->AddComponent<Casks>();
    }

    static int32_t Lost(const Enemy* e) { return kEnemyHp - e->hp; }

    void Frames(int n) { RunFrames(engine, n); }
    // Runs exactly one frame with the key going down and leaves the release in the queue for the
    // next one. Because of that release, a second Press of the same key counts as a new press and
    // not as a held key.
    void Press(KeyCode key) {
        Input::QueueKey(key, true);
        engine.Frame(kDt);
        Input::QueueKey(key, false);
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    /// Frames until the hero enters `state` (at most `limit`); false if it never does.
    bool RunUntil(const std::string& state, int limit = 120) {
        // The state is tested before each step, so a hero already in it costs no frame. The
        // comparison after the loop tells success from a limit that ran out, also when the last
        // frame brought the state.
        for (int i = 0; i < limit && State() != state; ++i) engine.Frame(kDt);
        return State() == state;
    }

    // The systems are declared before the engine that is given their addresses. Members are
    // destroyed in reverse order, so the engine goes first and never holds a dead system.
    InputSystem input;
    PhysicsSystem physics;
    TweenSystem tweens;
    AnimationSystem animation;
    Engine engine;
    // These pointers are borrowed from the scene, which owns the objects. They stay null until
    // SetUp fills them.
    CharacterManager* registry = nullptr;
    MainCamera* camera = nullptr;
    SpawnManager* spawner = nullptr;
    Button* attackButton = nullptr;
    std::vector<Button*> skillButtons;
    std::vector<SkillShortcut2D*> shortcuts;
    GameObject* hero = nullptr;
    HeroAttack* attack = nullptr;
    HeroDate* date = nullptr;
    HeroMove* move = nullptr;
    Animator* animator = nullptr;
};

// --- The combo ---------------------------------------------------------------------------------

struct PressCase {
    const char* state;
    // Whether canNextAtk is set when the press comes.
    bool window;
    // The animator's "atk" parameter after the press. It runs one ahead of the state names: 1 asks
    // for atk0, 2 for atk1 and 3 for atk2, while 0 means that the press was refused.
    int atkAfter;
};

class ComboPressTest : public HeroAttackTest, public testing::WithParamInterface<PressCase> {};

TEST_P(ComboPressTest, APressAdvancesOnlyFromRestOrThroughAnOpenWindow) {
    const PressCase c = GetParam();
    GameSetting::isGame = true;
    animator->Play(c.state);
    animator->SetInteger("atk", 0);
    // Set after Play, since entering a step closes the window. No frame runs before the press, so
    // the press reads exactly this value.
    attack->canNextAtk = c.window;
    attack->BtnPressAttack();
    EXPECT_EQ(animator->GetInteger("atk"), c.atkAfter);
}

// From rest the window does not matter. Inside atk0 and atk1 it decides, and in atk2, hurt and
// skill1 even an open window is refused, because the combo has no fourth step and those reactions
// cannot be broken off by a blow.
INSTANTIATE_TEST_SUITE_P(States, ComboPressTest,
                         testing::Values(PressCase{"idle", false, 1}, PressCase{"Run", false, 1},
                                         PressCase{"atk0", false, 0}, PressCase{"atk0", true, 2},
                                         PressCase{"atk1", false, 0}, PressCase{"atk1", true, 3},
                                         PressCase{"atk2", true, 0}, PressCase{"hurt", true, 0},
                                         PressCase{"skill1", true, 0}));

TEST_F(HeroAttackTest, PressesOutsideTheBattleAreIgnored) {
    GameSetting::isGame = false;
    Press(KeyCode::J);
    EXPECT_EQ(animator->GetInteger("atk"), 0);
    // A parameter set by the press would need a frame to move the animator, so the state is read
    // after two more.
    Frames(2);
    EXPECT_EQ(State(), "idle");
}

TEST_F(HeroAttackTest, KeyJRunsTheThreeStepsThroughTheirWindowsAndBackToIdle) {
    // At 2 units the enemy is within the ordinary reach of 2.5, so all three steps can hit it
    // without the hero having to walk.
    Enemy* enemy = AddEnemy({2, 0});
    GameSetting::isGame = true;
    Press(KeyCode::J);
    ASSERT_TRUE(RunUntil("atk0", 3));
    // The blow is due at frame 10 of the step. Checking after 8 and again after 11 brackets it and
    // leaves room for the frame in which the step was entered.
    Frames(8);
    EXPECT_EQ(Lost(enemy), 0);
    Frames(3);
    EXPECT_EQ(Lost(enemy), kAtk) << "the first blow lands a sixth of a second into the step";
    // Mashing before the window opens does nothing.
    Press(KeyCode::J);
    EXPECT_EQ(State(), "atk0");
    EXPECT_EQ(animator->GetInteger("atk"), 0);
    // Waits at most a second for the window. The assertion after the loop tells an open window
    // from a wait that ran out.
    for (int i = 0; i < 60 && !attack->canNextAtk; ++i) engine.Frame(kDt);
    ASSERT_TRUE(attack->canNextAtk);
    Press(KeyCode::J);
    ASSERT_TRUE(RunUntil("atk1", 2));
    EXPECT_FALSE(attack->canNextAtk) << "the new step closes the window on entry";
    // The same wait without its own check: if the window stayed closed, the press would be refused
    // and the wait for atk2 would fail.
    for (int i = 0; i < 60 && !attack->canNextAtk; ++i) engine.Frame(kDt);
    Press(KeyCode::J);
    ASSERT_TRUE(RunUntil("atk2", 2));
    Frames(6);
    EXPECT_TRUE(move->isJump) << "the third step leaps";
    ASSERT_TRUE(RunUntil("idle"));
    // Three blows of 10 make 30, so each step landed exactly once, including the first that was
    // checked above.
    EXPECT_EQ(Lost(enemy), 3 * kAtk);
    EXPECT_TRUE(enemy->isBigDamage) << "the third blow knocks down";
    EXPECT_EQ(animator->GetInteger("atk"), 0);
    EXPECT_FALSE(attack->canNextAtk);
}

TEST_F(HeroAttackTest, TheAttackButtonOnTheScreenPressesToo) {
    GameSetting::isGame = true;
    // Invokes the handler directly, without pointer input or a frame, so the parameter must
    // already be written when the call returns.
    attackButton->onClick.Invoke();
    EXPECT_EQ(animator->GetInteger("atk"), 1);
}

TEST_F(HeroAttackTest, AWindowLeftUnusedClosesAndTheNextPressStartsOver) {
    GameSetting::isGame = true;
    Press(KeyCode::J);
    ASSERT_TRUE(RunUntil("atk0", 3));
    // With no press in the window, atk0 runs out to idle within the default 120 frames. The next
    // press must then lead to atk0 again, which shows that the step reached before is forgotten.
    ASSERT_TRUE(RunUntil("idle"));
    Press(KeyCode::J);
    EXPECT_TRUE(RunUntil("atk0", 3));
}

// --- Reach ---------------------------------------------------------------------------------------

struct ReachCase {
    const char* what;
    bool facingRight;
    Vector2 offset;
    // Carried to the enemy through its isBigDamage flag, which is what makes a blow treat it as
    // airborne.
    bool inAir;
    bool hit;
};

class ReachTest : public HeroAttackTest, public testing::WithParamInterface<ReachCase> {};

// Calls the first step's event directly, so geometry alone decides. The facing is set before the
// enemy is placed, but offsets are in world directions and do not turn with the hero.
TEST_P(ReachTest, AnOrdinaryBlowHitsWhatIsInReach) {
    const ReachCase c = GetParam();
    move->isRight = c.facingRight;
    move->SetDrict(c.facingRight ? 1 : -1);
    Enemy* enemy = AddEnemy(c.offset);
    Frames(1);  // the enemy's damage reception starts
    // Set after the frame, so that nothing can change the flag between here and the blow.
    enemy->isBigDamage = c.inAir;
    attack->Event_Atk0();
    EXPECT_EQ(Lost(enemy), c.hit ? kAtk : 0) << c.what;
}

// Behind the hero the limit is strict: 0.5 is hit and exactly 1 is missed. On the floor an enemy
// 0.9 deep is missed, while in the air depth counts as part of a straight distance of 2.5: {2,
// 0.9} is 2.19 away and is hit, {2.4, 0.9} is 2.56 away and is missed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReachTest,
    testing::Values(ReachCase{"0.5 behind", true, {-0.5f, 0}, false, true},
                    ReachCase{"1.5 behind", true, {-1.5f, 0}, false, false},
                    ReachCase{"exactly 1 behind", true, {-1, 0}, false, false},
                    ReachCase{"2 ahead, 0.5 deep", true, {2, 0.5f}, false, true},
                    ReachCase{"2 ahead, 0.9 deep, on the floor", true, {2, 0.9f}, false, false},
                    ReachCase{"2 ahead, 0.9 deep, in the air", true, {2, 0.9f}, true, true},
                    ReachCase{"2.4 ahead, 0.9 deep, in the air", true, {2.4f, 0.9f}, true, false},
                    ReachCase{"2.6 ahead", true, {2.6f, 0}, false, false},
                    ReachCase{"facing left: 2 to the left", false, {-2, 0}, false, true},
                    ReachCase{"facing left: 1.5 to the right", false, {1.5f, 0}, false, false},
                    ReachCase{"facing left: 0.5 to the right", false, {0.5f, 0}, false, true}));

TEST_F(HeroAttackTest, EveryEnemyInReachIsHitAndTheThirdStepKnocksDownFurther) {
    Enemy* near = AddEnemy({1, 0});
    // 3.2 lies between the ordinary reach of 2.5 and the third step's 3.5, so the far enemy is
    // touched by the second call and not by the first.
    Enemy* far = AddEnemy({3.2f, 0});
    Frames(1);
    attack->Event_Atk0();
    EXPECT_EQ(Lost(near), kAtk);
    EXPECT_EQ(Lost(far), 0);
    attack->Event_Atk2_0();
    EXPECT_EQ(date->dis_atk_min, date->org_dis_atk_min + 1);
    EXPECT_TRUE(near->isBigDamage);
    EXPECT_TRUE(far->isBigDamage);
    EXPECT_EQ(Lost(far), kAtk);
}

TEST_F(HeroAttackTest, ABossInTheAirIsJuggledAboutOneTimeInThree) {
    // The two differ in id and by 0.1 in depth. Both are well within reach, so a missed blow comes
    // from the boss's own chance and not from distance.
    Enemy* boss = AddEnemy({1.5f, 0}, 2001);
    Enemy* grunt = AddEnemy({1.5f, 0.1f}, 1001);
    Frames(1);
    // A fixed seed makes the count the same on each run.
    Random::InitState(20240611);
    constexpr int kBlows = 300;
    int bossHits = 0;
    for (int i = 0; i < kBlows; ++i) {
        // A blow may change the flag, so both are put back in the air before each one.
        boss->isBigDamage = grunt->isBigDamage = true;
        const int32_t before = boss->hp;
        attack->Event_Atk0();
        if (boss->hp < before) ++bossHits;
    }
    EXPECT_EQ(Lost(grunt), kBlows * kAtk) << "an ordinary enemy in the air takes every blow";
    // About 100 hits are expected from 300 blows. The spread is about 8, so a band of 30 to either
    // side still tells one in three from one in two or one in five.
    EXPECT_GT(bossHits, kBlows / 3 - 30);
    EXPECT_LT(bossHits, kBlows / 3 + 30);
}

// --- Casks ---------------------------------------------------------------------------------------

TEST_F(HeroAttackTest, ABlowBreaksOneCaskInFrontAtATime) {
    // Both casks are within reach and shallow enough, so it is the rule of one cask a blow that
    // spares the second.
    Casks* first = AddCask({1, 0.2f});
    Casks* second = AddCask({1.5f, 0});
    Frames(1);
    attack->Event_Atk0();
    EXPECT_TRUE(first->isBreake);
    EXPECT_FALSE(second->isBreake);
    // The first is still breaking: it takes the next blow too, and the one behind it stays whole.
    attack->Event_Atk0();
    EXPECT_FALSE(second->isBreake);
}

TEST_F(HeroAttackTest, CasksBehindTooDeepOrTooFarStayWhole) {
    // One cask for each limit. The one 0.5 behind would be hit if it were an enemy, as casks have
    // no reach to the rear, and the one at the hero's own spot shows that "in front" excludes
    // zero.
    const std::vector<Casks*> casks = {AddCask({-0.5f, 0}), AddCask({1, 0.8f}), AddCask({2.6f, 0}),
                                       AddCask({0, 0})};
    Frames(1);
    attack->Event_Atk0();
    for (const Casks* cask : casks) EXPECT_FALSE(cask->isBreake) << cask->transform->position().x;
}

// --- Skills --------------------------------------------------------------------------------------

TEST_F(HeroAttackTest, SkillTwoReachesOneUnitFurtherAfterTheThirdStep) {
    Enemy* enemy = AddEnemy({3.2f, 0});
    Frames(1);
    // Skill two takes the reach left by the latest combo step, so the first step is played here to
    // set it to 2.5.
    attack->Event_Atk0();
    attack->Event_Skill2_0();
    EXPECT_EQ(Lost(enemy), 0) << "after the first step the reach is 2.5";
    attack->Event_Atk2_0();
    // The third step hits this enemy as well, so its damage is noted and subtracted to leave skill
    // two's share.
    const int32_t afterLeap = Lost(enemy);
    // Cleared so that the flag checked at the end can come from skill two alone.
    enemy->isBigDamage = false;
    attack->Event_Skill2_0();
    EXPECT_EQ(Lost(enemy) - afterLeap, date->skill2Atk) << "after the third step the reach is 3.5";
    EXPECT_TRUE(enemy->isBigDamage);
}

TEST_F(HeroAttackTest, SkillOneThrowsAProjectileTheWayTheHeroFaces) {
    move->isRight = false;
    move->SetDrict(-1);
    attack->Event_Skill1_0();
    const GameObject* hitPos = hero->transform.Find("hitPos")->gameObject;
    SkillEffect01* projectile = nullptr;
    // The pool may keep inactive copies among the scene's components, so a projectile counts only
    // when it is active.
    for (Component* c : engine.scene().components())
        if (auto* p = dynamic_cast<SkillEffect01*>(c); p && p->gameObject->activeInHierarchy())
            projectile = p;
    ASSERT_NE(projectile, nullptr);
    EXPECT_EQ(projectile->atkPoint, date->skill1Atk);
    // Facing left is a half turn of the projectile, and its flight follows from that, as the ten
    // frames below show.
    EXPECT_FLOAT_EQ(projectile->transform->rotation(), 180);
    EXPECT_NEAR(projectile->transform->position().x, hitPos->transform.position().x, 1e-4);
    EXPECT_LT(hitPos->transform.position().x, hero->transform.position().x)
        << "the hit point mirrors with the hero";
    const float start = projectile->transform->position().x;
    Frames(10);
    EXPECT_LT(projectile->transform->position().x, start);
}

TEST_F(HeroAttackTest, TheFullScreenAttackHitsOnScreenEnemiesInThreeWaves) {
    Enemy* onScreen = AddEnemy({3.5f, 0.7f});  // far beyond reach, still in view
    Enemy* behind = AddEnemy({-3, 0});
    Enemy* offScreen = AddEnemy({6, 0});
    Frames(1);
    const int32_t wave = date->skill3Atk;
    // The first wave lands inside the call. The second and third come from later frames, 0.3 s
    // apart.
    attack->Event_Skill3_2();
    EXPECT_EQ(Lost(onScreen), wave);
    EXPECT_EQ(Lost(behind), wave);
    EXPECT_FALSE(onScreen->isBigDamage);
    Frames(18);  // 0.3 s
    EXPECT_EQ(Lost(onScreen), 2 * wave);
    EXPECT_FALSE(onScreen->isBigDamage);
    Frames(18);
    EXPECT_EQ(Lost(onScreen), 3 * wave);
    EXPECT_TRUE(onScreen->isBigDamage) << "the last wave knocks down";
    // Longer than one more interval of 18 frames, so a fourth wave would have shown.
    Frames(30);
    EXPECT_EQ(Lost(onScreen), 3 * wave) << "three waves only";
    EXPECT_EQ(Lost(offScreen), 0);
}

struct CastCase {
    KeyCode key;
    int skill;  // 1..3
    float mp;
    bool cast;
    // Left empty for a refused cast, where the test expects "idle" instead.
    const char* state;
};

class CastTest : public HeroAttackTest, public testing::WithParamInterface<CastCase> {};

TEST_P(CastTest, TheManaIsTakenOncePerCast) {
    const CastCase c = GetParam();
    GameSetting::isGame = true;
    date->_mp = c.mp;
    const int32_t cost = c.skill == 1   ? date->skill1CostMp
                         : c.skill == 2 ? date->skill2CostMp
                                        : date->skill3CostMp;
    Press(c.key);
    EXPECT_FLOAT_EQ(date->_mp, c.cast ? c.mp - static_cast<float>(cost) : c.mp);
    // The press sets the animator's parameter, and the state follows a frame later.
    Frames(1);
    EXPECT_EQ(State(), c.cast ? c.state : "idle");
    // A second press while the button cools down costs nothing.
    const float after = date->_mp;
    // The skill two case is the telling one: it has 60 mana left, enough for another 40. The other
    // cases have too little for a second cast anyway.
    Press(c.key);
    EXPECT_FLOAT_EQ(date->_mp, after);
}

// A cast needs at least its cost: 30 mana pays for skill one and leaves 0, 29 does not, and the
// same holds at 50 and 49 for skill three.
INSTANTIATE_TEST_SUITE_P(Skills, CastTest,
                         testing::Values(CastCase{KeyCode::U, 1, 30, true, "skill1"},
                                         CastCase{KeyCode::U, 1, 29, false, ""},
                                         CastCase{KeyCode::I, 2, 100, true, "skill2"},
                                         CastCase{KeyCode::O, 3, 50, true, "skill3"},
                                         CastCase{KeyCode::O, 3, 49, false, ""}));

TEST_F(HeroAttackTest, TheShortcutButtonsCastAndNoCastRunsOutsideTheBattle) {
    // Index 1 is skill two. The same click is made before and after the battle starts, so isGame
    // is the one difference: 100 stays 100, then falls to 60.
    skillButtons[1]->onClick.Invoke();
    EXPECT_FLOAT_EQ(date->_mp, 100) << "outside the battle";
    GameSetting::isGame = true;
    skillButtons[1]->onClick.Invoke();
    EXPECT_FLOAT_EQ(date->_mp, 100 - static_cast<float>(date->skill2CostMp));
}

// Level 0 used to print its missing skill buttons at every press, up to 120 times a run.
TEST_F(HeroAttackTest, MissingSkillButtonsAreSaidOnce) {
    GameSetting::isGame = true;
    // Takes the hub and its buttons out of the scene. The frame after it lets the removal finish
    // before the presses.
    engine.scene().Destroy(engine.scene().Find("Canvas/HeroControl"));
    Frames(1);
    const std::string log = CaptureLog([&] {
        for (int i = 0; i < 5; ++i) attack->BtnPressSkill1();
    });
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_FLOAT_EQ(date->_mp, 100) << "no skill without its button";
}

TEST_F(HeroAttackTest, SkillThreeHidesTheHeroUnderTheVeilAndGivesControlBack) {
    Enemy* enemy = AddEnemy({2, 0});
    GameSetting::isGame = true;
    Press(KeyCode::O);
    ASSERT_TRUE(RunUntil("skill3", 2));
    EXPECT_FALSE(move->canControll);
    auto* body = hero->GetComponent<SpriteRenderer>();
    Frames(20);
    EXPECT_FALSE(body->enabled()) << "hidden";
    EXPECT_TRUE(attack->skill3Effect_fog) << "the veil is down";
    ASSERT_TRUE(RunUntil("idle", 200));
    EXPECT_TRUE(move->canControll);
    EXPECT_TRUE(body->enabled());
    EXPECT_FALSE(animator->GetBool("skill3"));
    // Read once the hero is idle again, when all three waves of 50 have landed.
    EXPECT_EQ(Lost(enemy), 3 * date->skill3Atk);
    // 80 frames are 1.33 s, a little more than the 1.2 s that the veil needs.
    Frames(80);
    EXPECT_FALSE(attack->skill3Effect_fog) << "the veil is gone 1.2 s after it lifts";
}

}  // namespace
