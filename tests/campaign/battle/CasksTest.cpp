/*
 * Tests the breakable cask from placement to drop. A cask registers with the item manager on its
 * first frame and takes its pictures' layer from its height. Breake starts the sound and the break
 * animation, whose events call back into the cask: ResetPos moves it to its lane, then DestroyThis
 * drops a potion or a bomb and removes it. Most drop tests therefore break a cask and let time
 * pass, while the layer and lane tests check single steps with a table of heights.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "campaign/battle/Casks.h"
#include "engine/anim/Animator.h"
#include "tests/campaign/battle/PickupsTestSupport.h"

namespace {

/// The break clip: three frames of 0.1 s; it puts the cask on its lane as it starts and drops
/// the item on its last frame.
std::shared_ptr<const AnimatorController> BreakAnimation() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "cask";
    AnimationClip clip("break", {"cask_0", "cask_1", "cask_2"}, {0.1, 0.1, 0.1}, false);
    // An event's first number is its frame. Frame 0 comes at the start and frame 2 after 0.1 + 0.1
    // = 0.2 s, so ResetPos has moved the cask before DestroyThis drops the item, and a wait of 0.5
    // s covers both.
    clip.AddEvent({0, "ResetPos", {}});
    clip.AddEvent({2, "DestroyThis", {}});
    controller->clips.push_back(std::move(clip));
    controller->states.push_back({"break", "", 0, 1, false});
    return controller;
}

class CasksTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        Battle();
        // One marker of each kind, under the names that Drops counts.
        itemManager->items = {Marker("Prefabs/drug")};
        itemManager->bombs = {Marker("Prefabs/bomb")};
        CaptureLog([&] { Frames(1); });
    }
    /// A cask as the level places it: a switched-off break animation, a collider, a break sound,
    /// two pictures and a bare child.
    Casks* Cask(Vector2 at, const char* firstLayer = "Default") {
        AudioClip* breakSound = &clip;
        auto controller = BreakAnimation();
        const Template recipe{
            "Prefabs/cask", [=](Scene& s) {
                GameObject* go = s.CreateObject("cask");
                go->tag = "Casks";
                auto* animator = go->AddComponent<Animator>();
                // The frame names go to a handler that ignores them, as the tests look at the
                // clip's events and not at its pictures.
                animator->onFrame = [](const std::string&) {};
                animator->SetController(controller);
                // Were it left running, the clip would reach DestroyThis and drop an item without
                // any blow.
                animator->SetEnabled(false);
                go->AddComponent<BoxCollider2D>();
                go->AddComponent<AudioSource>()->clip = breakSound;
                go->AddComponent<Casks>();
                for (const char* name : {"front", "back"}) {
                    auto* r = s.CreateObject(name, &go->transform)->AddComponent<SpriteRenderer>();
                    r->SetSortingLayerName(firstLayer);
                }
                // Has no SpriteRenderer, so code that walks the children must cope with one that
                // lacks it. It comes last, which leaves the pictures at indexes 0 and 1.
                s.CreateObject("shadow", &go->transform);
                return go;
            }};
        return scene().Instantiate(recipe, at)->GetComponent<Casks>();
    }
    // Takes 0 or 1 for the two pictures; the bare child at 2 has no renderer to read.
    static std::string Layer(Casks* cask, int child) {
        return cask->transform->GetChild(child)
            ->gameObject->GetComponent<SpriteRenderer>()
            ->sortingLayerName();
    }
    int Drops() const { return Spawned("Prefabs/drug") + Spawned("Prefabs/bomb"); }
};

TEST_F(CasksTest, RegistersWithTheItemManagerBeforeItsFirstFrame) {
    Casks* cask = Cask({4, -1});
    // Placing the cask does not register it yet; the frame that follows does.
    EXPECT_TRUE(itemManager->GetCasksList().empty());
    Frames(1);
    ASSERT_EQ(itemManager->GetCasksList().size(), 1u);
    EXPECT_EQ(itemManager->GetCasksList()[0].Get(), cask);
}

TEST_F(CasksTest, BrokenTwiceBreaksOnceAndDropsOnce) {
    Weak<Casks> cask = Cask({4, -1});
    Frames(1);
    cask->Breake();
    EXPECT_TRUE(cask->isBreake);
    EXPECT_TRUE(cask->_audioSource->isPlaying());
    // Short enough that the clip has not reached DestroyThis, so the cask is still there for the
    // second blow.
    Frames(3);
    // Silenced so that a sound started by the second blow would show.
    cask->_audioSource->Stop();
    cask->Breake();
    EXPECT_FALSE(cask->_audioSource->isPlaying()) << "the second blow finds it broken";
    Seconds(1);
    EXPECT_FALSE(cask) << "gone once its break animation ends";
    EXPECT_EQ(Drops(), 1);
    // The list keeps its entry, now an empty reference, so whoever walks it has to check each one.
    EXPECT_FALSE(itemManager->GetCasksList()[0]);
}

TEST_F(CasksTest, ASecondDestroyCallInTheSameFrameDropsNothingMore) {
    Casks* cask = Cask({4, -1});
    Frames(1);
    // The first call must leave the object alive for the moment, as the same pointer is used again
    // straight away.
    cask->DestroyThis();
    cask->DestroyThis();
    EXPECT_EQ(Drops(), 1);
}

TEST_F(CasksTest, UnbrokenItStaysAndDropsNothing) {
    Weak<Casks> cask = Cask({4, -1});
    Seconds(1);
    EXPECT_TRUE(cask);
    EXPECT_FALSE(cask->isBreake);
    EXPECT_EQ(Drops(), 0);
}

TEST_F(CasksTest, TheDropIsAPotionOrABombAndBothComeUpOverManySeeds) {
    int potions = 0, bombs = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        Casks* cask = Cask({4, -1});
        Frames(1);
        cask->Breake();
        // Counted after the blow because the item falls later, from the animation. Drops of
        // earlier seeds stay in the scene, so each round must add exactly one to the running
        // total.
        const int before = Drops();
        Seconds(0.5f);
        ASSERT_EQ(Drops(), before + 1) << "seed " << seed;
        potions = Spawned("Prefabs/drug");
        bombs = Spawned("Prefabs/bomb");
    }
    // Of 40 drops each kind needs at least 6, which rules out a lopsided choice without fixing the
    // odds.
    EXPECT_GT(potions, 5);
    EXPECT_GT(bombs, 5);
}

TEST_F(CasksTest, TheDropLandsWhereTheCaskStoodOnItsLane) {
    Cask({3, -0.5f});  // far: the lane at -0.8
    Frames(1);
    itemManager->GetCasksList()[0]->Breake();
    Seconds(0.5f);
    ASSERT_EQ(Drops(), 1);
    // The kind is left to chance here, so either name will do.
    GameObject* drop = GameObject::Find("drug");
    if (!drop) drop = GameObject::Find("bomb");
    ASSERT_NE(drop, nullptr);
    EXPECT_NEAR(drop->transform.position().x, 3, 1e-4f);
    EXPECT_NEAR(drop->transform.position().y, -0.8f, 1e-4f);
}

struct LayerCase {
    const char* name;
    float y;
    const char* layer;
};
class CasksLayer : public CasksTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(CasksLayer, EveryPictureTakesItsLayerFromTheCasksHeight) {
    Casks* cask = Cask({2, GetParam().y});
    Frames(1);
    EXPECT_EQ(Layer(cask, 0), GetParam().layer);
    EXPECT_EQ(Layer(cask, 1), GetParam().layer);
}

// Both edges belong to the outer bands: -2 is already ForeGround and -0.7 already BackGround.
// Between them, as at -0.71, a picture keeps the layer it was placed with.
INSTANTIATE_TEST_SUITE_P(Casks, CasksLayer,
                         ::testing::Values(LayerCase{"Nearest", -2.5f, "ForeGround"},
                                           LayerCase{"NearEdge", -2, "ForeGround"},
                                           LayerCase{"MiddleKeepsItsOwn", -1.5f, "Default"},
                                           LayerCase{"JustBelowFar", -0.71f, "Default"},
                                           LayerCase{"FarEdge", -0.7f, "BackGround"},
                                           LayerCase{"Far", -0.3f, "BackGround"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LaneCase {
    const char* name;
    float y;
    const char* firstLayer;
    float lane;
};
class CasksResetPos : public CasksTest, public ::testing::WithParamInterface<LaneCase> {};

// The frame comes first so that the height rule has set the layers before ResetPos reads the first
// picture's.
TEST_P(CasksResetPos, KeepsXAndGoesToTheLaneOfItsFirstPicture) {
    const LaneCase& c = GetParam();
    Casks* cask = Cask({6, c.y}, c.firstLayer);
    Frames(1);
    cask->ResetPos();
    EXPECT_NEAR(cask->transform->position().x, 6, 1e-4f);
    EXPECT_NEAR(cask->transform->position().y, c.lane, 1e-4f);
}

// At -0.3 the height makes the picture BackGround, which leads to lane -0.8; at -2.4 it becomes
// ForeGround, lane -2.1. At -1.5 the height changes nothing, so the layer it was placed with
// decides, and Default leaves y alone.
INSTANTIATE_TEST_SUITE_P(Casks, CasksResetPos,
                         ::testing::Values(LaneCase{"Far", -0.3f, "Default", -0.8f},
                                           LaneCase{"Near", -2.4f, "Default", -2.1f},
                                           LaneCase{"MiddleDrawnFar", -1.5f, "BackGround", -0.8f},
                                           LaneCase{"MiddleDrawnNear", -1.5f, "ForeGround", -2.1f},
                                           LaneCase{"MiddleDefaultKeepsItsLane", -1.5f, "Default", -1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CasksTest, ResetPosWithoutChildrenStaysAndSaysSo) {
    GameObject* bare = scene().CreateObject("bare");
    bare->transform.SetPosition({1, -1.2f});
    auto* cask = bare->AddComponent<Casks>();
    // Drops whatever the first frame logs, so that the count below covers ResetPos alone.
    CaptureLog([&] { Frames(1); });
    const std::string log = CaptureLog([&] { cask->ResetPos(); });
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_FLOAT_EQ(bare->transform.position().y, -1.2f);
}

}  // namespace
