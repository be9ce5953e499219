/*
 * Checks the hero's record of health, mana, attack values and sounds. The record takes its numbers
 * from the profile manager's HeroInfo, and each change of health or mana also updates the bar and
 * the text, with a floating tip for hits and gains. Tests change a value through a method and read
 * the field and the display together, so that the two cannot drift apart. Most tests start from a
 * hero built by the fixture, while the last two build their own to change what it finds at
 * start-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/core/Number.h"
#include "foundation/IOUntility.h"
#include "tests/campaign/hero/HeroTestSupport.h"

namespace {

class HeroDateTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        BuildHero();
    }
    float HpFill() { return date->hp_bar->fillAmount; }
    float MpFill() { return date->mp_bar->fillAmount; }
    std::string HpText() const { return date->hp_text->text; }
    std::string MpText() const { return date->mp_text->text; }
};

TEST_F(HeroDateTest, TakesTheProfileAndTheSkillCostsBeforeTheFirstFrame) {
    EXPECT_EQ(GameManager2D::currentHeroDate.Get(), date);
    // The pointer itself is compared: the hero shares the manager's record, so a change made
    // through one is seen by the other.
    EXPECT_EQ(date->heroInfo, s.profile->heroInfo) << "the profile manager's record itself";
    EXPECT_EQ(date->_hp, 150);
    EXPECT_EQ(date->startHp, 150);
    EXPECT_EQ(date->_mp, 100);
    EXPECT_EQ(date->startMp, 100);
    EXPECT_EQ(date->atkPoint, 10);
    EXPECT_EQ(date->skill1Atk, 30);
    EXPECT_EQ(date->skill2Atk, 40);
    EXPECT_EQ(date->skill3Atk, 50);
    EXPECT_EQ(date->skill1CostMp, 20);
    EXPECT_EQ(date->skill2CostMp, 30);
    EXPECT_EQ(date->skill3CostMp, 45);
    EXPECT_EQ(HpText(), "150/150");
    EXPECT_EQ(MpText(), "100/100");
    EXPECT_FLOAT_EQ(HpFill(), 1);
    EXPECT_EQ(s.registry->currentHero.Get(), hero);
    const auto& characters = s.registry->characterList;
    // The registry holds the hero twice, as the current hero and in the list of characters.
    EXPECT_NE(std::find(characters.begin(), characters.end(), hero), characters.end());
    EXPECT_EQ(s.profile->_heroDate.Get(), date);
}

TEST_F(HeroDateTest, AttackValuesAreTruncatedAndTheReachIsTakenAsTheSceneLeftIt) {
    // A copy, so that the manager's own record keeps its attack of 10.
    auto info = std::make_shared<HeroInfo>(*date->heroInfo);
    info->atk = 10.7f;
    date->SetStartInfo(info, false);
    EXPECT_EQ(date->atkPoint, 10);
    // The factor is applied before the fraction is dropped: 10.7 * 3 is 32.1 and gives 32, and
    // 10.7 * 5 is 53.5 and gives 53. Truncating first would give 30 and 50.
    EXPECT_EQ(date->skill1Atk, 32);
    EXPECT_EQ(date->skill2Atk, 42);
    EXPECT_EQ(date->skill3Atk, 53);
    EXPECT_FLOAT_EQ(date->org_dis_atk_min, 2.5f);
}

struct HurtCase {
    const char* name;
    // Percent of the blow that is taken off: 50 halves it.
    float defence;
    int value;
    float hpAfter;
    // The floating text above the hero, which is "Miss" in green when nothing is left of the blow.
    const char* tip;
    bool green;
};
class HeroHurt : public HeroDateTest, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(HeroHurt, DefenceIsAPercentageAndTheRestIsTruncated) {
    const HurtCase& c = GetParam();
    // Written into the live record, so CostHP must read the defence at the time of the blow.
    date->heroInfo->defend = c.defence;
    date->CostHP(c.value);
    EXPECT_FLOAT_EQ(date->_hp, c.hpAfter);
    EXPECT_EQ(HpText(), Number::Text(c.hpAfter) + "/150");
    EXPECT_FLOAT_EQ(HpFill(), c.hpAfter / 150);
    Text* tip = NewestTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text, c.tip);
    EXPECT_EQ(tip->color, c.green ? Color::Green() : Color::White());
    const Vector2 expected = MainCamera::share()->WorldToUIPoint2({0, -0.5f});
    EXPECT_NEAR(tip->transform->localPosition().x, expected.x, 1e-3f) << "half a unit over the hero";
}

// Half of 35 is 17.5 and costs 17, and half of 1 is 0.5, which is cut to 0 and becomes a miss. In
// the last case the health stops at 0 while the tip still shows the whole 500.
INSTANTIATE_TEST_SUITE_P(HeroDate, HeroHurt,
                         ::testing::Values(HurtCase{"NoDefence", 0, 20, 130, "-20", false},
                                           HurtCase{"HalfOf35Is17", 50, 35, 133, "-17", false},
                                           HurtCase{"ZeroIsAMiss", 50, 0, 150, "Miss", true},
                                           HurtCase{"HalfOfOneIsAMiss", 50, 1, 150, "Miss", true},
                                           HurtCase{"MoreThanIsLeftStopsAtZero", 0, 500, 0, "-500", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroDateTest, AHitOnNoHealthKeepsZero) {
    // Takes exactly the full health, so the second hit starts from 0.
    date->CostHP(150);
    date->CostHP(30);
    EXPECT_EQ(date->_hp, 0);
    EXPECT_EQ(date->GetHP(), 0);
    EXPECT_EQ(HpText(), "0/150");
}

struct GainCase {
    const char* name;
    bool mana;
    float before;
    int value;
    float after;
};
class HeroGain : public HeroDateTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(HeroGain, StopsAtFullAndTheTipShowsWhatWasAsked) {
    const GainCase& c = GetParam();
    // A reference to the field under test, so one body serves both health and mana and later reads
    // see the new value.
    float& current = c.mana ? date->_mp : date->_hp;
    // Setting the field directly leaves the bar and the text as they were. The gain below has to
    // refresh them.
    current = c.before;
    if (c.mana) {
        date->AddMP(c.value);
    } else {
        date->AddHP(c.value);
    }
    EXPECT_FLOAT_EQ(current, c.after);
    const float full = c.mana ? 100 : 150;
    EXPECT_EQ(c.mana ? MpText() : HpText(), Number::Text(c.after) + "/" + Number::Text(full));
    EXPECT_FLOAT_EQ(c.mana ? MpFill() : HpFill(), c.after / full);
    ASSERT_NE(NewestTip(), nullptr);
    // The first case gains 20, from 130 to 150, but the tip says +100.
    EXPECT_EQ(NewestTip()->text, "+" + std::to_string(c.value));
    EXPECT_EQ(NewestTip()->color, Color::White());
}

INSTANTIATE_TEST_SUITE_P(HeroDate, HeroGain,
                         ::testing::Values(GainCase{"PotionOf100On20BelowFull", false, 130, 100, 150},
                                           GainCase{"SmallHeal", false, 100, 30, 130},
                                           GainCase{"ManaToFull", true, 90, 50, 100},
                                           GainCase{"SmallMana", true, 10, 20, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroDateTest, SpendingManaStopsAtZeroWithoutATip) {
    // Counted before and after, because tips may already be on the screen.
    const int tips = TipCount();
    date->CostMP(30);
    EXPECT_EQ(date->_mp, 70);
    EXPECT_EQ(MpText(), "70/100");
    date->CostMP(500);
    EXPECT_EQ(date->_mp, 0);
    EXPECT_FLOAT_EQ(MpFill(), 0);
    EXPECT_EQ(TipCount(), tips);
}

struct SkillCase {
    float mp;
    int cost;
    bool can;
};
class HeroCanSkill : public HeroDateTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(HeroCanSkill, AtExactlyTheCost) {
    date->_mp = GetParam().mp;
    EXPECT_EQ(date->canSkill(GetParam().cost), GetParam().can);
}

// The cost itself is enough, one less is not, and a skill that costs nothing can be used without
// mana.
INSTANTIATE_TEST_SUITE_P(HeroDate, HeroCanSkill,
                         ::testing::Values(SkillCase{30, 30, true}, SkillCase{29, 30, false},
                                           SkillCase{31, 30, true}, SkillCase{0, 0, true}));

TEST_F(HeroDateTest, AnUpgradeRaisesTheFullValuesWithoutRefilling) {
    date->CostHP(30);
    // The upgrade is a new record and not a change of the old one, so the pointer check below
    // shows that the hero switched to it.
    auto upgraded = std::make_shared<HeroInfo>(*date->heroInfo);
    upgraded->hp = 200;
    upgraded->mp = 120;
    upgraded->atk = 12;
    date->SetStartInfo(upgraded, false);
    EXPECT_EQ(date->heroInfo, upgraded);
    EXPECT_EQ(date->_hp, 120);
    EXPECT_EQ(date->startHp, 200);
    EXPECT_EQ(HpText(), "120/200");
    // 120 of 200 is 0.6, where 120 of 150 was 0.8.
    EXPECT_FLOAT_EQ(HpFill(), 0.6f) << "the bar shrinks until the hero heals";
    EXPECT_EQ(MpText(), "100/120");
    EXPECT_EQ(date->atkPoint, 12);
    EXPECT_EQ(date->skill3Atk, 60);

    // Fills both values up to the upgraded maximum, not to the one the hero started with.
    date->Relive();
    EXPECT_EQ(HpText(), "200/200");
    EXPECT_EQ(MpText(), "120/120");
}

TEST_F(HeroDateTest, AnUpgradeWithTheCurrentValuesTakesTheHeldProfilesNumbers) {
    date->CostHP(30);
    auto other = std::make_shared<HeroInfo>(*date->heroInfo);
    other->hp = 300;
    date->SetStartInfo(other, true);
    // The current health is taken before the new record replaces the old one. It returns from 120
    // to the old 150, while the maximum is already 300.
    EXPECT_EQ(date->_hp, 150) << "the profile held before the call";
    EXPECT_EQ(date->startHp, 300);
}

TEST_F(HeroDateTest, TheProfileManagerSavesTheProfileTheHeroHolds) {
    auto upgraded = std::make_shared<HeroInfo>(*date->heroInfo);
    upgraded->hp = 210;
    upgraded->defend = 12.5f;
    // The hero now holds a different record from the one the manager handed out. The saved file
    // must carry 210 and 12.5, so the manager reads the record back from the hero.
    date->SetStartInfo(upgraded, false);
    s.profile->SaveHeroInfoToXml();
    EXPECT_EQ(Saved("HeroInfo", "/Infos/Info", "hp"), "210");
    EXPECT_EQ(Saved("HeroInfo", "/Infos/Info", "def"), "12.5");
}

TEST_F(HeroDateTest, ProbesShowHealthAndMana) {
    date->CostHP(20);
    date->CostMP(5);
    Json out;
    date->OnProbe(out);
    const std::string dump = out.Dump();
    for (const char* part :
         {R"("hp":130)", R"("fullHp":150)", R"("mp":95)", R"("fullMp":100)", R"("isDead":false)"})
        EXPECT_NE(dump.find(part), std::string::npos) << part << " in " << dump;
}

// Sounds.

TEST_F(HeroDateTest, TheSoundBankComesFromTheHerosFolders) {
    EXPECT_EQ(date->sound_steps.size(), 2u);
    EXPECT_EQ(date->sound_skill1_swords.size(), 2u);
    EXPECT_EQ(date->sound_skill3_swords.size(), 3u);
    EXPECT_EQ(date->sound_jilis.size(), 1u);
    EXPECT_EQ(date->sound_damage->name(), "damage");
    EXPECT_FALSE(date->sound_skill3_show->empty());
    EXPECT_EQ(date->sound_skill2_fly->name(), "drop");
}

TEST_F(HeroDateTest, StopPreviousCutsInAndTheOtherWaitsForSilence) {
    date->PlayJiliSound();
    EXPECT_EQ(source->clip, date->sound_jilis[0]);
    EXPECT_TRUE(source->isPlaying());
    // A step waits for silence, so it is dropped while the shout plays. The damage sound below
    // does not wait and replaces the clip at once.
    date->PlayStepSound();
    EXPECT_EQ(source->clip, date->sound_jilis[0]) << "a footstep never cuts into a shout";
    date->PlayDamageSound();
    EXPECT_EQ(source->clip, date->sound_damage);
    // Longer than the damage clip, so the source is silent when the next sound asks.
    Seconds(0.6f);
    EXPECT_FALSE(source->isPlaying());
    date->PlaySkill2_Fly();
    EXPECT_EQ(source->clip, date->sound_skill2_fly) << "played once the source is silent";
}

TEST_F(HeroDateTest, SharedSourceSoundsGoThroughTheBattleManager) {
    date->PlaySkill3_HideSound();
    // This sound leaves the hero's own source free, so it cannot cut off a shout or a blow.
    EXPECT_TRUE(s.soundSource->isPlaying());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(HeroDateTest, SkillOnesSwordsAlternateTheTwoClips) {
    date->PlaySkill1_SwordSound();
    // The pass starts with the second clip and goes on to the first, so the index runs 1, then 0.
    EXPECT_EQ(source->clip, date->sound_skill1_swords[1]);
    Seconds(0.32f);
    EXPECT_EQ(source->clip, date->sound_skill1_swords[0]);
    Seconds(0.6f);
    EXPECT_EQ(source->clip, date->sound_skill1_swords[0]) << "the second pass's quiet clip was dropped";
}

TEST_F(HeroDateTest, SkillThreesSwordsPlayInOrder) {
    date->PlaySkill3_SwordSound();
    EXPECT_EQ(source->clip, date->sound_skill3_swords[0]);
    Seconds(0.17f);
    EXPECT_EQ(source->clip, date->sound_skill3_swords[1]);
    // 0.32 s after the call in total, by which time the third clip has followed.
    Seconds(0.15f);
    EXPECT_EQ(source->clip, date->sound_skill3_swords[2]);
}

TEST_F(HeroDateTest, WithSoundOffNothingPlays) {
    GameSetting::isSound = false;
    date->PlayAttackSound();
    date->PlaySkill1_SwordSound();
    date->PlaySkill3_SwordSound();
    date->PlaySkill3_ShowSound();
    date->PlaySound(date->sound_dead, true);
    Seconds(1);
    EXPECT_FALSE(source->isPlaying());
    // The clip is still null, so the sounds were refused before they touched the source and not
    // merely muted.
    EXPECT_EQ(source->clip, nullptr);
    EXPECT_FALSE(s.soundSource->isPlaying());
}

// Uses the plain fixture because the file must be gone before the hero is built and loads its
// sounds. With one clip left, the alternating pair cannot be formed.
TEST_F(HeroTest, ASwordFolderOfOneClipIsReportedAndStaysSilent) {
    IOUntility::DeleteFile(resources / "Sound/hero/skill1/sword/b.wav");
    std::string log = CaptureLog([this] { BuildHero(); });
    EXPECT_NE(log.find("skill1/sword"), std::string::npos) << log;
    date->PlaySkill1_SwordSound();
    Seconds(1);
    EXPECT_EQ(source->clip, nullptr);
}

TEST_F(HeroTest, WithoutTheManagersTheHeroKeepsAnEmptyProfile) {
    Scene& scene = engine.scene();
    // The hero is made by hand instead of by BuildHero, so no manager exists when its record
    // starts. It must report this and go on with zeros.
    std::string log = CaptureLog([&] {
        hero = scene.CreateObject("Hero");
        date = hero->AddComponent<HeroDate>();
        Frames(1);
    });
    EXPECT_NE(log.find("no hero profile manager"), std::string::npos) << log;
    EXPECT_EQ(date->startHp, 0);
    // A hit on a hero with no health at all must leave 0 and not go below it.
    date->CostHP(10);
    EXPECT_EQ(date->_hp, 0);
}

}  // namespace
