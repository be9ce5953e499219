/*
 * Puts a potion near a hero and follows it from its appearance to the bag. A new potion keeps its
 * trigger off for 0.2 s, then the pick-up area can take it: the id goes to the bag, the whole
 * object disappears and a picture flies to the bag button. The fixture builds what this needs,
 * namely a canvas with the button, a camera, a picture template and a bag that records ids. Other
 * cases check the sorting layer and what happens when the bag or the button is absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/battle/Drug.h"
#include "campaign/battle/MainCamera.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/campaign/battle/PickupsTestSupport.h"

namespace {

/// Stands in for the bag's potion page: writes down every potion it receives.
class BagDouble : public Component {
public:
    // Registered under a name, so the potion can reach the method without knowing this type.
    BagDouble() { Register("PickItem", &BagDouble::PickItem); }
    void PickItem(int drugId) { picked.push_back(drugId); }
    std::vector<int> picked;
};

class DrugTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        Battle();
        GameObject* canvasObject = scene().CreateObject("Canvas");
        auto* canvas = canvasObject->AddComponent<Canvas>();
        GameObject* ui = scene().CreateObject("UI", &canvasObject->transform);
        ui->AddComponent<RectTransform>();
        // The button is found by its name, which one test changes to make it disappear. It sits
        // away from the canvas centre, so the flying picture has a way to go.
        shopButton = scene().CreateObject("btn_Shop", &ui->transform);
        shopButton->AddComponent<RectTransform>()->SetAnchoredPosition({560, 300});
        GameObject* cam = scene().CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 2.4f;
        cam->AddComponent<MainCamera>()->MainCanvas = canvas;
        // Registered for the whole program and not for this scene, so TearDown has to clear it
        // again.
        Resources::RegisterTemplate("Prefabs/tips_image", [](Scene& s) {
            GameObject* go = s.CreateObject("tips_image");
            go->AddComponent<RectTransform>();
            go->AddComponent<Image>();
            return go;
        });
        bag = scene().CreateObject("PackWindow")->AddComponent<BagDouble>();
        // Static, hence shared by all potions. Setting it here also restores it after the test
        // that resets it.
        Drug::packWindow = bag;
        CaptureLog([&] { Frames(1); });

        AudioClip* pickSound = &clip;
        SpriteRef picture = potionPicture;
        // The sprite, the trigger and the Drug sit on a child, while the spawned object is the
        // root. A pick-up must therefore remove the parent as well, or an empty root would stay
        // behind.
        itemManager->items = {{"Prefabs/drug", [pickSound, picture](Scene& s) {
                                   GameObject* root = s.CreateObject("drug");
                                   GameObject* body = s.CreateObject("drugSprite", &root->transform);
                                   body->AddComponent<SpriteRenderer>()->sprite = picture;
                                   body->AddComponent<BoxCollider2D>()->isTrigger = true;
                                   auto* drug = body->AddComponent<Drug>();
                                   drug->id = 3002;
                                   drug->sound = pickSound;
                                   return root;
                               }}};
    }
    void TearDown() override {
        Resources::ClearTemplates();
        PickupsTest::TearDown();
    }
    GameObject* Potion(Vector2 at) { return itemManager->SpwanItem(at, 0); }
    // The search goes through the children because the root itself carries no Drug.
    static Drug* DrugOf(GameObject* root) { return root->GetComponentInChildren<Drug>(); }

    SpriteRef potionPicture = Sprite::Create("Sprites/drug_3002");
    GameObject* shopButton = nullptr;
    BagDouble* bag = nullptr;
};

// The potion appears right on the hero, so the first contact is there from the start. At 0.15 s
// the trigger is still off; at 0.25 s it has been on long enough for the potion to be taken
// exactly once.
TEST_F(DrugTest, OnTopOfTheHeroItIsPickedOnlyAfterAFifthOfASecond) {
    Hero({1, -1});
    Weak<GameObject> potion = Potion({1, -1});
    ASSERT_TRUE(potion);
    Seconds(0.15f);
    EXPECT_TRUE(potion) << "its trigger is still off";
    EXPECT_TRUE(bag->picked.empty());

    Seconds(0.1f);
    EXPECT_FALSE(potion) << "the whole pick-up goes";
    EXPECT_EQ(bag->picked, std::vector<int>{3002});
    EXPECT_TRUE(sounds->isPlaying());
}

// At 0.3 s the pick-up has happened and the picture is already a child of the button. Half a
// second later its local position is 0, 0, so it has arrived at the button.
TEST_F(DrugTest, ItsPictureFliesToTheBagButton) {
    Hero({1, -1});
    Potion({1, -1});
    Seconds(0.3f);
    ASSERT_EQ(shopButton->transform.childCount(), 1);
    GameObject* tip = shopButton->transform.GetChild(0)->gameObject;
    EXPECT_EQ(tip->GetComponent<Image>()->sprite, potionPicture);
    Seconds(0.5f);
    EXPECT_NEAR(tip->transform.localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(tip->transform.localPosition().y, 0, 1e-3f);
}

TEST_F(DrugTest, TakesItsPictureAndSwitchesItsTriggerOffWhenItAppears) {
    // No frame runs before the first two checks, so the picture is taken and the trigger switched
    // off during creation. Without a hero in the scene nothing can take the potion.
    Drug* drug = DrugOf(Potion({5, -1}));
    EXPECT_EQ(drug->_sprite, potionPicture);
    EXPECT_FALSE(drug->_boxCollider->enabled());
    Seconds(0.25f);
    EXPECT_TRUE(drug->_boxCollider->enabled());
}

struct PickCase {
    const char* name;
    const char* tag;
    bool picked;
};
class DrugPickUp : public DrugTest, public ::testing::WithParamInterface<PickCase> {};

// Half a second is well past the 0.2 s delay, so a potion that is still there was refused because
// of the tag.
TEST_P(DrugPickUp, OnlyThePickUpAreaTakesIt) {
    Hero({1, -1}, GetParam().tag);
    Weak<GameObject> potion = Potion({1, -1});
    Seconds(0.5f);
    EXPECT_EQ(!potion, GetParam().picked);
    EXPECT_EQ(bag->picked.size(), GetParam().picked ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Drug, DrugPickUp,
                         ::testing::Values(PickCase{"HeroPick", "HeroPick", true},
                                           PickCase{"Hero", "Hero", false},
                                           PickCase{"Enemy", "Enemy", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SortCase {
    const char* name;
    float y;
    const char* layer;
};
class DrugSorting : public DrugTest, public ::testing::WithParamInterface<SortCase> {};

// The potion is spawned at y -1.2, which belongs to the foreground, and then moved. A layer chosen
// once at creation would fail the background cases.
TEST_P(DrugSorting, FollowsItsHeightEveryFrame) {
    Drug* drug = DrugOf(Potion({5, -1.2f}));
    drug->transform->SetPosition({5, GetParam().y});
    Frames(1);
    EXPECT_EQ(drug->_spriteRenderer->sortingLayerName(), GetParam().layer);
    EXPECT_EQ(drug->_spriteRenderer->sortingOrder, 3);
}

// The line lies at y -0.6 and itself counts as background; -0.61 is already foreground. The
// sorting order stays 3 on both sides.
INSTANTIATE_TEST_SUITE_P(Drug, DrugSorting,
                         ::testing::Values(SortCase{"Far", -0.3f, "BackGround"},
                                           SortCase{"OnTheLine", -0.6f, "BackGround"},
                                           SortCase{"JustBelowTheLine", -0.61f, "ForeGround"},
                                           SortCase{"Near", -1.9f, "ForeGround"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The potion is used up although nobody receives it, and one log line tells of the loss.
TEST_F(DrugTest, WithoutABagThePotionIsTakenAndTheLossIsReported) {
    Drug::packWindow.Reset();
    Hero({1, -1});
    Weak<GameObject> potion = Potion({1, -1});
    const std::string log = CaptureLog([&] { Seconds(0.3f); });
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_FALSE(potion);
}

TEST_F(DrugTest, WithoutTheBagButtonThePotionStillGoesIntoTheBag) {
    shopButton->name = "elsewhere";
    Hero({1, -1});
    // Creation is inside the capture too, so a message logged at that moment would also count
    // towards the single line expected.
    const std::string log = CaptureLog([&] {
        Potion({1, -1});
        Seconds(0.3f);
    });
    EXPECT_EQ(LineCount(log), 1) << log;
    // The flight of the picture is decoration: its failure must not cost the player the potion.
    EXPECT_EQ(bag->picked, std::vector<int>{3002});
}

}  // namespace
