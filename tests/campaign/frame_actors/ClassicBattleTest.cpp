/*
 * Plays the classic battle in the scene the game itself builds for a level, with physics, tweens
 * and animation running. Each battle test calls Build with a level, takes the foes from the scene,
 * moves those it does not need far away and sets states or timers by hand to provoke one move. It
 * then steps frames until the result shows, with a frame limit so that a move that never comes
 * fails the test. The last test needs no scene and samples the item draw alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/battle/GameManager2D.h"
#include "campaign/frame_actors/AnimaController.h"
#include "campaign/frame_actors/Boss.h"
#include "campaign/frame_actors/EnemyAI2D.h"
#include "campaign/frame_actors/EnemyEffect.h"
#include "campaign/frame_actors/Hero2D.h"
#include "campaign/frame_actors/Korvan2D.h"
#include "campaign/frame_actors/Mestra2D.h"
#include "campaign/frame_actors/Tarvik2D.h"
#include "campaign/frame_actors/Vessik2D.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/GameSetting.h"
#include "foundation/XmlManager.h"
#include "scenes/GameScenes.h"
#include "scenes/classic/ClassicScenes.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The classic battle as the game builds it, for one level.
class ClassicBattleTest : public FreshDataFolder {
protected:
    // The base set-up comes first to provide the data folder. Scenes are registered and the
    // classic mode chosen here because Build loads the battle by its scene id.
    void SetUp() override {
        FreshDataFolder::SetUp();
        Screen::SetOutputSize(1280, 720);
        engine.AddSystem(&physics);
        engine.AddSystem(&tweens);
        engine.AddSystem(&animation);
        RegisterGameScenes(engine.sceneManager());
        engine.sceneManager().SetMode(GameMode::Classic);
    }
    // The level id has to be set before loading, since the scene is built from it. One frame then
    // lets the new components start before the shared hero is fetched.
    void Build(int level) {
        GameSetting::curLevelId = level;
        engine.sceneManager().LoadNow(engine.scene(), ClassicScene::kBattle);
        Frames(1);
        hero = Hero2D::share.Get();
        ASSERT_NE(hero, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    // Collects the foes anew on each call, as the list holds plain pointers that do not follow
    // later deaths. It is empty when the scene has no such parent.
    std::vector<GameObject*> Foes() {
        std::vector<GameObject*> out;
        if (GameObject* parent = engine.scene().Find("Enemys"))
            for (Transform* child : parent->transform.children()) out.push_back(child->gameObject);
        return out;
    }
    // Puts `foe` beside the hero, facing it, in the same depth.
    void NextToHero(GameObject* foe, float dx = 1.2f) {
        const Vector2 at = hero->transform->position();
        foe->transform.SetPosition({at.x + dx, at.y});
    }
    // Looks at root objects only and needs the exact name; an object parented to something else is
    // not counted.
    int Count(const std::string& name) {
        int n = 0;
        for (Transform* root : engine.scene().roots()) n += root->gameObject->name == name;
        return n;
    }

    // Declared before the engine and so destroyed after it: the engine is given pointers to these
    // systems and must not outlive them.
    PhysicsSystem physics;
    TweenSystem tweens;
    AnimationSystem animation;
    Engine engine;
    Hero2D* hero = nullptr;
};

TEST_F(ClassicBattleTest, TheLevelsFoesStandAwakeAsFrameAnimatedActorsAmongTheLayoutsProps) {
    Build(2);
    const std::vector<GameObject*> foes = Foes();
    ASSERT_EQ(foes.size(), 7u) << "every row of the level's enemy list";
    int ordinary = 0, bosses = 0;
    for (GameObject* foe : foes) {
        EXPECT_TRUE(foe->activeSelf());
        // Adds 1 when the component is present. Six ordinary foes and one boss account for all
        // seven rows.
        ordinary += foe->GetComponent<EnemyAI2D>() != nullptr;
        bosses += foe->GetComponent<Korvan2D>() != nullptr;
    }
    EXPECT_EQ(ordinary, 6);
    EXPECT_EQ(bosses, 1);
    EXPECT_EQ(GameManager2D::share->mSpawnDataList.size(), 0u) << "nothing is left for the campaign's queue";
    // The number of props is read from the level's own document, so the check follows a changed
    // layout; the 3 stands for the tiles.
    const size_t props = XmlManager::GetXmlDoc("level2").root().children().size();
    EXPECT_EQ(engine.scene().Find("Map")->transform.childCount(), static_cast<int>(3 + props))
        << "three tiles and the layout's props";
    EXPECT_EQ(hero->heroState, HeroState::IDLE);
}

TEST_F(ClassicBattleTest, DefenceLowersTheHerosHurtsAndAFullDefenceMisses) {
    Build(0);
    struct Case {
        float defend;
        float hit;
        float lost;
    } cases[] = {{20, 10, 8}, {100, 10, 0}, {0, 9.9f, 9}};
    // Defence works as a percentage: 20 takes a hit of 10 down to 8, and 100 leaves nothing. The
    // last case shows that the fraction is dropped, 9.9 costing 9.
    for (const Case& c : cases) {
        // Cleared before each case so that the hurt state of the previous hit cannot affect the
        // next.
        hero->isDamage = false;
        hero->heroInfo->defend = c.defend;
        const float before = hero->_hp;
        hero->TakeDamage(c.hit);
        EXPECT_FLOAT_EQ(before - hero->_hp, c.lost) << c.defend;
    }
}

TEST_F(ClassicBattleTest, ASkillPressedWithoutManaStartsItselfOnceManaIsBack) {
    Build(0);
    hero->_mp = 0;
    hero->btnSkill1Pressed = true;
    Frames(5);
    EXPECT_FALSE(hero->isSkill1);
    EXPECT_TRUE(hero->btnSkill1Pressed) << "the press waits";
    // The button is not pressed again; only mana is added, so the skill can start solely from the
    // waiting press.
    hero->AddMP(100);
    Frames(2);
    EXPECT_TRUE(hero->isSkill1);
    // The cost is counted from startMp, so the mana must have been exactly full when the skill
    // took its share.
    EXPECT_FLOAT_EQ(hero->_mp, hero->startMp - static_cast<float>(hero->skill1CostMp));
}

TEST_F(ClassicBattleTest, TheComboStrikesTheFirstFoeInReachAndAHeavyBlowThrowsIt) {
    Build(0);
    std::vector<GameObject*> foes = Foes();
    ASSERT_FALSE(foes.empty());
    EnemyAI2D* foe = foes[0]->GetComponent<EnemyAI2D>();
    // Only the first foe stays in reach, so the blows cannot land on another one.
    for (size_t i = 1; i < foes.size(); ++i) foes[i]->transform.SetPosition({20, -2});
    foe->mThinkTime = 100;  // it stands and takes it
    const float full = foe->mHP;
    // Up to twelve presses, 12 frames or 0.2 s apart. The foe is put back beside the hero before
    // each one, since a blow may have moved it out of reach.
    for (int press = 0; press < 12 && !foe->isBigDamage; ++press) {
        NextToHero(foes[0]);
        hero->btnAtkPressed = true;
        Frames(12);
    }
    EXPECT_LT(foe->mHP, full);
    EXPECT_TRUE(foe->isBigDamage || foe->isDie) << "the third blow knocks down";
    // The sum is above zero if either counter has recorded a hit.
    EXPECT_GT(GameManager2D::share->maxCombo + GameManager2D::share->hitCount, 0);
}

TEST_F(ClassicBattleTest, AThrowersShotKnocksTheHeroDownOrGoesAfterThreeSeconds) {
    Build(8);
    EnemyAI2D* thrower = nullptr;
    for (GameObject* foe : Foes())
        if (EnemyAI2D* e = foe->GetComponent<EnemyAI2D>(); e && e->_enemyType == EnemyType::FATK) thrower = e;
    ASSERT_NE(thrower, nullptr) << "level 8 has a thrower";
    // The other foes are moved away so that the knock-down can only come from the thrower.
    for (GameObject* foe : Foes())
        if (foe != thrower->gameObject) foe->transform.SetPosition({20, -2});
    NextToHero(thrower->gameObject, 3);
    thrower->transform->SetLocalScale({-1, 1});  // facing the hero, on its right
    thrower->mThinkTime = 0.1f;
    int shots = 0;
    for (int i = 0; i < 120 && !hero->isBossDamage; ++i) {
        Frames(1);
        // The peak is kept because a shot may already be gone once it has hit, and a count taken
        // at the end could miss it.
        shots = std::max(shots, Count("enemyShot"));
    }
    EXPECT_GE(shots, 1);
    EXPECT_TRUE(hero->isBossDamage) << "the shot reached the hero's hit box";

    // A shot that meets nothing is gone 3 s after it was thrown.
    hero->transform->SetPosition({hero->transform->position().x, -2});
    GameObject* stray = engine.scene().Instantiate(thrower->effectObjects[0], {30, -0.5f});
    Weak<GameObject> shot = stray;
    // 175 frames are about 2.92 s and ten more make 3.08 s, which brackets the 3 s lifetime.
    Frames(175);
    EXPECT_TRUE(shot);
    Frames(10);
    EXPECT_FALSE(shot);
}

// One row per boss: the level it appears in and what its skill should produce.
struct BossCase {
    int level;
    const char* effect;  // what its skill leaves in the scene
    int effects;         // how many of it, at most at one time
};

class BossMoves : public ClassicBattleTest, public testing::WithParamInterface<BossCase> {};

TEST_P(BossMoves, EachBossHitsWithItsBlowAndCastsItsOwnSkill) {
    const BossCase c = GetParam();
    Build(c.level);
    Boss* boss = nullptr;
    for (GameObject* foe : Foes()) {
        if (Boss* b = foe->GetComponent<Boss>())
            boss = b;
        else
            foe->transform.SetPosition({20, -2});
    }
    ASSERT_NE(boss, nullptr);
    NextToHero(boss->gameObject);
    boss->isRandAtk = true;  // no fresh decision while the test plays the moves
    // The state is set by hand, so the blow starts without waiting for the boss to choose it. The
    // loop below gives it one second to fall back to Idle.
    boss->state = Boss::BossState::Atk;
    const float full = hero->_hp;
    for (int i = 0; i < 60 && boss->state == Boss::BossState::Atk; ++i) Frames(1);
    EXPECT_EQ(boss->state, Boss::BossState::Idle) << "the blow ends";
    EXPECT_LT(hero->_hp, full) << "the blow landed";

    // The blow has left the hero hurt and perhaps moved, so the flag is cleared and the boss
    // placed beside it again.
    hero->isDamage = false;
    NextToHero(boss->gameObject);
    boss->state = Boss::BossState::Skill;
    int most = 0;
    // Goes on after the skill state has ended if effects are still lacking, as they may appear
    // later than the state lasts. The limit is two seconds.
    for (int i = 0; i < 120 && (boss->state == Boss::BossState::Skill || most < c.effects); ++i) {
        Frames(1);
        // Keeps the highest number seen at one time; the check wants it exact, so five bursts one
        // after another would not pass for five together.
        most = std::max(most, Count(c.effect));
    }
    EXPECT_EQ(most, c.effects) << c.effect;
    EXPECT_NE(boss->state, Boss::BossState::Skill) << "the skill ends";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossMoves,
                         testing::Values(BossCase{2, "korvanBurst", 1}, BossCase{5, "mestraWave", 1},
                                         BossCase{8, "tarvikBurst", 5}, BossCase{11, "vessikBolt", 1}));

TEST_F(ClassicBattleTest, AnAngryBossIsBelowAQuarterAndItsBarFlamedAtHalf) {
    Build(2);
    Boss* boss = nullptr;
    for (GameObject* foe : Foes())
        if (Boss* b = foe->GetComponent<Boss>()) boss = b;
    ASSERT_NE(boss, nullptr);
    boss->state = Boss::BossState::Idle;
    // Half the start hit points go in one hit, which is enough to raise the flag.
    boss->TakeDamage(static_cast<int32_t>(boss->mStartHP * 0.5f));
    EXPECT_TRUE(boss->isAngly) << "flames at half";
    boss->isDamage = false;
    // With another quarter gone, a quarter is left. That must lie within the anglyValue share of
    // the start value, with the boss still alive.
    boss->TakeDamage(static_cast<int32_t>(boss->mStartHP * 0.25f));
    EXPECT_LE(boss->hp, boss->anglyValue * boss->mStartHP);
    EXPECT_FALSE(boss->isDie);
}

TEST_F(ClassicBattleTest, AnAngryBossNearTheHeroCastsAgainBeforeItsSkillIsAllowed) {
    Build(2);
    Boss* boss = nullptr;
    for (GameObject* foe : Foes()) {
        if (Boss* b = foe->GetComponent<Boss>())
            boss = b;
        else
            foe->transform.SetPosition({20, -2});
    }
    ASSERT_NE(boss, nullptr);
    boss->hp = boss->mStartHP * 0.2f;  // angry
    boss->skillRate = 1000;
    bool castWhileBarred = false;
    // A single decision need not choose the skill, so up to 30 are provoked. Each try resets the
    // flags and state and fills timerAtk up to the think time, so that the next frame brings a new
    // decision.
    for (int tries = 0; tries < 30 && !castWhileBarred; ++tries) {
        NextToHero(boss->gameObject);
        boss->canSkill = false;
        boss->isRandAtk = false;
        boss->state = Boss::BossState::Idle;
        boss->timerAtk = boss->thinkTime;
        Frames(1);
        // canSkill must still be false after the frame; otherwise the cast could have come from
        // the ordinary permission.
        castWhileBarred = boss->state == Boss::BossState::Skill && !boss->canSkill;
    }
    EXPECT_TRUE(castWhileBarred);
}

TEST(EnemyAI2DTest, ADeathsPickUpIsSmallHalfTheTimeOnTheFirstLevels) {
    // The fixed seed makes the draws repeatable, so the test cannot fail by chance from run to
    // run.
    Random::InitState(5);
    constexpr int kDraws = 10000;
    int small = 0, middle = 0;
    for (int i = 0; i < kDraws; ++i) {
        // The arguments act as percentages: out of 10000 draws about 5000 should be items 0 or 3
        // and about 3000 items 1 or 4. The tolerance of 0.03 allows 300 draws either way.
        const int32_t item = EnemyAI2D::RandItem(50, 30);
        small += item == 0 || item == 3;
        middle += item == 1 || item == 4;
    }
    EXPECT_NEAR(small / static_cast<double>(kDraws), 0.5, 0.03);
    EXPECT_NEAR(middle / static_cast<double>(kDraws), 0.3, 0.03);
}

}  // namespace
