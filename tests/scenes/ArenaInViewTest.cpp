/*
 * Checks that the controls of the championship arena can be hit and don't hide the fight. Two
 * tests load the first rung and look at sizes, overlaps and how solid the controls are drawn. The
 * third lets the bot play each rung with either fighter over several seeds, adds the boss's
 * positions to one Tally per pairing, and limits the share that lies under opaque controls.
 * Fighter, seed and mode are static state, so LoadArena sets them before the scene opens, and the
 * fixture resets the settings around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "championship/SP_CharacterManager.h"
#include "championship/SP_GameManager.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/SP_GameSetting.h"
#include "tests/scenes/ControlCover.h"
#include "tests/scenes/RealBattle.h"

namespace {

using namespace ControlCover;

// Longer than a match: its clock runs 60 ticks of 3 seconds.
constexpr float kMostSeconds = 190;
// One fight depends on chance, so the share is taken over three.
constexpr int kSeeds[] = {1, 2, 3};

/// The arena the player gets, as the ladder opens it, in an engine with the program's systems.
class RealArena : public RealBattle {
protected:
    void SetUp() override {
        RealBattle::SetUp();
        SP_GameSetting::ResetToDefaults();
    }
    void TearDown() override {
        RealBattle::TearDown();
        // The settings are static, so without this the chosen fighter would carry over into the
        // next test.
        SP_GameSetting::ResetToDefaults();
    }

    /// The arena of ladder rung `rung` with `fighter`, on `seed`.
    void LoadArena(int rung, PlayerType fighter, int seed) {
        // Seeded before the load, because the scene may draw random numbers as it opens.
        Random::InitState(seed);
        SP_GameSetting::curPlayer = fighter;
        engine.sceneManager().SetMode(GameMode::Championship);
        ASSERT_TRUE(engine.sceneManager().LoadNow(
            engine.scene(), OpeningScene(GameMode::Championship, SP_GameSetting::scene_play, rung)));
        Frames(1);
    }
    Box BoxOf(const std::string& path) {
        const RectTransform* rect = RectTransform::Of(Find("Canvas/" + path));
        // A failed expectation does not end the test, so a missing path gives an empty box below
        // instead of a null access.
        EXPECT_NE(rect, nullptr) << path;
        return rect ? ControlCover::BoxOf(*rect, Find("Canvas")->transform) : Box{};
    }
    // Reads the colour as drawn, which changes while a control is pressed. An object without a
    // Graphic gives 0 and so counts as see-through; the path itself must exist.
    float AlphaOf(const std::string& path) {
        const Graphic* picture = Find("Canvas/" + path)->GetComponent<Graphic>();
        return picture ? picture->drawColor().a : 0;
    }
};

// The fight's controls and the HUD around them, as the thumb and the eye meet them.
using ArenaControls = RealArena;

const std::vector<std::string> kFightControls = {"HeroControl/btn_attack", "HeroControl/btn_skill1",
                                                 "HeroControl/btn_skill2", "HeroControl/btn_skill3",
                                                 "HeroControl/Joystick/Base"};

TEST_F(ArenaControls, EveryTouchTargetIsBigAndNothingOnTheFightScreenOverlaps) {
    constexpr float kMinTarget = 88;  // design units
    LoadArena(0, PlayerType::PlayerA, 1);
    // Goes through each component of the scene, so a button added later is checked without being
    // listed. The shorter side decides: 120 by 80 fails because 80 is below 88.
    for (Component* c : scene().components())
        if (auto* control = dynamic_cast<Selectable*>(c)) {
            const Vector2 size = RectTransform::Of(control->gameObject)->size();
            EXPECT_GE(std::min(size.x, size.y), kMinTarget) << control->gameObject->name;
        }
    std::vector<std::string> shown = kFightControls;
    for (const char* hud :
         {"btn_pause", "UI/hpFrame", "UI/mpFrame", "UI/time", "UI/BossBar", "UI/HitCounter"})
        shown.push_back(hud);
    // Starting j after i compares each pair once and no box with itself: 11 boxes make 55 pairs.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(BoxOf(shown[i]).Overlaps(BoxOf(shown[j]))) << shown[i] << " and " << shown[j];
}

TEST_F(ArenaControls, TheFightControlsAreSeenThroughAtRestAndFullyShownWhilePressed) {
    LoadArena(0, PlayerType::PlayerB, 1);
    Seconds(2);  // the match has started
    for (const std::string& path : kFightControls) EXPECT_LT(AlphaOf(path), kOpaqueAlpha) << path;
    const RectTransform* attack = RectTransform::Of(Find("Canvas/HeroControl/btn_attack"));
    Vector2 at;
    // Pointer input is given in window coordinates, so the button's centre is converted first.
    ASSERT_TRUE(RectTransformUtility::CentreToWindowPoint(*attack, at));
    Input::QueuePointer(at, true);
    // Queued input takes effect in the next frame, so both press and release need one before the
    // colour is read.
    Frames(1);
    EXPECT_GE(AlphaOf("HeroControl/btn_attack"), kOpaqueAlpha);
    Input::QueuePointer(at, false);
    Frames(1);
    EXPECT_LT(AlphaOf("HeroControl/btn_attack"), kOpaqueAlpha);
}

// The fight stays in view in the arena too: the bot fights each rung's boss with either fighter,
// and every quarter second the boss is looked up where the player sees it against the controls
// shown at that moment.
class ArenaInView : public RealArena, public testing::WithParamInterface<std::tuple<int, PlayerType>> {
protected:
    void Sample(Tally& tally) {
        const Camera* camera = Camera::main();
        SP_CharacterManager* characters = SP_CharacterManager::share.Get();
        if (!camera || !characters) return;
        // Gathered afresh for each sample, because what is shown and how solid it looks changes as
        // the bot presses.
        const std::vector<Control> controls = ShownControls(scene(), Find("Canvas")->transform);
        for (const Weak<GameObject>& boss : characters->GetBossList())
            if (const GameObject* go = boss.Get(); go && go->activeInHierarchy())
                tally.Add(*camera, go->transform.position(), controls);
    }
};

TEST_P(ArenaInView, FewBossPositionsLieUnderAnOpaqueControl) {
    const auto [rung, fighter] = GetParam();
    GameSetting::autoPlay = true;
    // Shared by the three seeds, so the limit applies to all their samples together and not to
    // each fight.
    Tally tally;
    for (int seed : kSeeds) {
        LoadArena(rung, fighter, seed);
        // A quarter second at 60 frames is 15. The added half rounds to the nearest whole number,
        // so a product just under 15 does not drop to 14.
        const int framesPerSample = static_cast<int>(kSampleEvery * 60 + 0.5f);
        bool started = false;
        for (float t = 0; t < kMostSeconds; t += kSampleEvery) {
            Frames(framesPerSample);
            const SP_GameManager* match = SP_GameManager::share.Get();
            // The manager is looked up again after each step. If it is gone or has a result the
            // fight is over, and if it never ran, started stays false and the check after the loop
            // reports the seed.
            if (!match || match->result != SP_GameManager::Result::None) break;
            started = started || match->isGame;
            // Moments when the match is not running are left out of the share.
            if (match->isGame) Sample(tally);
        }
        EXPECT_TRUE(started) << "seed " << seed;
    }
    std::printf(
        "rung %d (boss %d), fighter %s: %d boss positions on screen, %.1f %% under opaque controls, "
        "%.1f %% under any\n",
        rung, 3001 + rung, fighter == PlayerType::PlayerB ? "B" : "A", tally.samples,
        100 * tally.OpaqueShare(), 100 * tally.AnyShare());
    // Too few samples would make the share below meaningless, so a run in which the boss was
    // hardly on screen fails here.
    ASSERT_GT(tally.samples, 20) << "the bot met the boss";
    EXPECT_LT(tally.OpaqueShare(), kMostUnderOpaque);
}

// Test names may hold only letters, digits and underscores and must be unique, so rung 0 with the
// first fighter becomes "Rung0A".
std::string RungAndFighter(const testing::TestParamInfo<ArenaInView::ParamType>& info) {
    const int rung = std::get<0>(info.param);
    return "Rung" + std::to_string(rung) + (std::get<1>(info.param) == PlayerType::PlayerB ? "B" : "A");
}

// Range leaves out its end, so the rungs are 0 to 5, and two fighters make twelve cases.
INSTANTIATE_TEST_SUITE_P(LadderRungs, ArenaInView,
                         testing::Combine(testing::Range(0, 6),
                                          testing::Values(PlayerType::PlayerA, PlayerType::PlayerB)),
                         RungAndFighter);

}  // namespace
