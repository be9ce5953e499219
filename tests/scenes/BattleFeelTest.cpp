/*
 * Plays campaign level 1 and measures what a hit does to it: the hold on both fighters, the camera
 * shake, the early attack press, the guard after getting up and the limit on attackers. The tests
 * loop over their cases inside one fixture, so each pass calls Start, which loads the level, sets
 * the feel switch and fills the shared pointers. Each pass ends by emptying the enemy list and
 * clearing the scene, after which the pointers of that pass are stale until Start fills them
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "campaign/battle/BattleFeel.h"
#include "campaign/battle/HitStop.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/hero/HeroAttack.h"
#include "campaign/hero/HeroDamage.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroMove.h"
#include "engine/anim/Animator.h"
#include "tests/scenes/RealBattle.h"

// The feel of a hit in the battle the player gets, each part with the feel on and with it off.
namespace {

class BattleFeelTest : public RealBattle {
protected:
    void Start(bool feel) {
        Load(1);
        // Set after Load and before the 0.2 s run, so those frames already play with the value
        // given here, whatever the previous pass left in the setting.
        GameSetting::battleFeel = feel;
        Seconds(0.2f);  // every enemy is placed
        hero = Find("Hero");
        ASSERT_NE(hero, nullptr);
        move = hero->GetComponent<HeroMove>();
        attack = hero->GetComponent<HeroAttack>();
        damage = hero->GetComponent<HeroDamage>();
        date = hero->GetComponent<HeroDate>();
        // The list keeps the order of the children under Enemys, so Wake(0, ...) means the first
        // child. Entries are appended, which is why a pass has to empty the list before the next
        // Start.
        for (Transform* child : Find("Enemys")->transform.children()) {
            enemies.push_back(child->gameObject->GetComponent<Enemy>());
            child->SetPosition({20, -1});  // out of the way unless a test brings it in
        }
    }
    /// Enemy `i` awake and able to act at `at`.
    Enemy* Wake(size_t i, Vector2 at) {
        Enemy* enemy = enemies[i];
        enemy->transform->SetPosition(at);
        enemy->gameObject->SetActive(true);
        Seconds(1.1f);  // its first second of standing still
        // Placed a second time because the enemy may have moved during the 1.1 s; the caller can
        // rely on it standing exactly at the given point.
        enemy->transform->SetPosition(at);
        return enemy;
    }
    static float AnimatorSpeed(GameObject* go) { return go->GetComponent<Animator>()->speed; }

    GameObject* hero = nullptr;
    HeroMove* move = nullptr;
    HeroAttack* attack = nullptr;
    HeroDamage* damage = nullptr;
    HeroDate* date = nullptr;
    std::vector<Enemy*> enemies;
};

TEST_F(BattleFeelTest, ALandedBlowHoldsStrikerAndStruckLongerWhenHeavy) {
    for (const bool heavy : {false, true}) {
        SCOPED_TRACE(heavy ? "heavy" : "ordinary");
        Start(true);
        const Vector2 at = hero->transform.position() + Vector2{1, 0};
        Enemy* enemy = Wake(0, at);
        // Called directly instead of through the attack animation, so the hold begins at this very
        // moment and the times below count from it.
        attack->FindTargetAndAtk(10, heavy);
        EXPECT_TRUE(HitStop::IsHeld(enemy->gameObject));
        EXPECT_TRUE(HitStop::IsHeld(hero));
        EXPECT_EQ(AnimatorSpeed(hero), 0);
        EXPECT_EQ(AnimatorSpeed(enemy->gameObject), 0);
        const float hold = heavy ? BattleFeel::heavyHitStop : BattleFeel::hitStop;
        // Brackets the end of the hold: checked 0.02 s before it is due and again 0.02 s after
        // (hold - 0.02 + 0.04), which leaves room for frames that do not end exactly on it.
        Seconds(hold - 0.02f);
        EXPECT_TRUE(HitStop::IsHeld(hero));
        Seconds(0.04f);
        EXPECT_FALSE(HitStop::IsHeld(hero));
        EXPECT_FALSE(HitStop::IsHeld(enemy->gameObject));
        EXPECT_EQ(AnimatorSpeed(hero), 1);
        Seconds(0.05f);
        if (heavy) {
            EXPECT_GT(enemy->transform->position().y, at.y) << "thrown once the hold ends";
        }
        // Without this, enemies[0] in the heavy pass would still be the enemy of the ordinary
        // pass, whose scene is cleared on the next line.
        enemies.clear();
        scene().Clear();
    }
}

TEST_F(BattleFeelTest, HeavyBlowsShakeTheViewAndTheShakeDiesAwaySmoothly) {
    for (const bool feel : {true, false}) {
        SCOPED_TRACE(feel ? "feel on" : "feel off");
        Start(feel);
        Transform& camera = Find("Main Camera")->transform;
        const Vector2 still = camera.position();
        MainCamera::share()->ShakeHard();
        std::vector<float> offsets;
        // Half a second of samples at 60 frames a second, each the distance from the resting
        // place, so a shake in any direction counts as positive.
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            offsets.push_back(Vector2::Distance(camera.position(), still));
        }
        const float largest = *std::max_element(offsets.begin(), offsets.end());
        if (!feel) {
            EXPECT_EQ(largest, 0);
        } else {
            EXPECT_GT(largest, BattleFeel::shakeStrength / 2);
            EXPECT_LE(largest, BattleFeel::shakeStrength);
            // It shrinks from one tenth of a second to the next, to nothing.
            float before = largest;
            // Compares the peaks of six-frame windows (6-11, 12-17, 18-23, 24-29) instead of
            // single frames, since the view may swing back and forth within a window while the
            // shake as a whole fades.
            for (size_t from = 6; from + 6 <= offsets.size(); from += 6) {
                const float peak = *std::max_element(offsets.begin() + from, offsets.begin() + from + 6);
                EXPECT_LE(peak, before) << "after " << from << " frames";
                before = peak;
            }
            EXPECT_EQ(offsets.back(), 0) << "and is over";
        }
        enemies.clear();
        scene().Clear();
    }
}

TEST_F(BattleFeelTest, AnAttackPressedJustBeforeTheWindowIsTakenWhenItOpens) {
    for (const bool feel : {true, false}) {
        SCOPED_TRACE(feel ? "feel on" : "feel off");
        Start(feel);
        attack->BtnPressAttack();
        Frames(2);
        // These two checks make sure the first blow is running and the window is still shut;
        // otherwise the second press would not be an early one and the test would prove nothing.
        ASSERT_EQ(attack->_animator->GetCurrentAnimatorStateInfo(0).name, "atk0");
        ASSERT_FALSE(attack->canNextAtk);
        attack->BtnPressAttack();  // too early: the window opens at 0.25 s
        bool second = false;
        for (int i = 0; i < 60 && !second; ++i) {
            Frames(1);
            second = attack->_animator->GetCurrentAnimatorStateInfo(0).name == "atk1";
        }
        EXPECT_EQ(second, feel);
        enemies.clear();
        scene().Clear();
    }
}

TEST_F(BattleFeelTest, TheHeroCannotBeHurtForAMomentAfterGettingUp) {
    for (const bool feel : {true, false}) {
        SCOPED_TRACE(feel ? "feel on" : "feel off");
        Start(feel);
        damage->TakeBigDamage(10);
        // Stops at the first frame in which the hero can be controlled again, so the next blow
        // falls at the very start of the guard. The cap of 300 frames turns a hero that stays down
        // into a failure, not an endless loop.
        for (int i = 0; i < 300 && !move->canControll; ++i) Frames(1);
        ASSERT_TRUE(move->canControll) << "up again";
        const float hp = date->_hp;
        damage->TakeDamage(10);
        EXPECT_EQ(date->_hp == hp, feel) << "the blow right after getting up";
        Seconds(BattleFeel::getUpGuard + 0.1f);
        // Read again because with the feel off the previous blow has already cost hit points.
        const float later = date->_hp;
        damage->TakeDamage(10);
        EXPECT_LT(date->_hp, later) << "the guard is over";
        enemies.clear();
        scene().Clear();
    }
}

TEST_F(BattleFeelTest, OnlySoManyEnemiesAttackAtOnceTheOthersWaitAside) {
    for (const bool feel : {true, false}) {
        SCOPED_TRACE(feel ? "feel on" : "feel off");
        Start(feel);
        const Vector2 at = hero->transform.position();
        for (size_t i = 0; i < 3; ++i) {
            enemies[i]->transform->SetPosition(at + Vector2{2.0f + 0.3f * static_cast<float>(i), 0});
            enemies[i]->gameObject->SetActive(true);
        }
        // Both values are raised so that ten seconds of blows cannot end the fight before the
        // count is done.
        date->_hp = date->startHp = 100000;  // it takes what comes
        int most = 0;
        for (int frame = 0; frame < 600; ++frame) {
            Frames(1);
            int inReach = 0;
            // Adds one for each enemy within its own attack distance, with 0.05 to spare for
            // rounding. The maximum over the frames is then the largest number in reach at the
            // same moment, not the number that ever came near.
            for (size_t i = 0; i < 3; ++i)
                inReach += Vector2::Distance(enemies[i]->transform->position(), hero->transform.position()) <=
                           enemies[i]->dis_atk_min + 0.05f;
            most = std::max(most, inReach);
        }
        if (feel)
            EXPECT_LE(most, BattleFeel::maxAttackers);
        else
            EXPECT_EQ(most, 3);
        EXPECT_LT(date->_hp, 100000) << "the hero is attacked";
        enemies.clear();
        scene().Clear();
    }
}

}  // namespace
