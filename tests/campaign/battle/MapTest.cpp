/*
 * Covers how Map lays background tiles and how it tints them for a while. Each test builds a "Map"
 * object in the stepped scene of PickupsTest, calls the static LayTiles with a template, a list of
 * pictures and an index, and then reads the object's direct children back. The colour tests go on
 * to call SetBgColor on the component and step time past the moment when white returns. Refusals
 * are judged by two things together: one line in the log and no children.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/battle/Map.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/campaign/battle/PickupsTestSupport.h"

namespace {

class MapTest : public PickupsTest {
protected:
    // The base runs first because the scene comes from it. The name "Map" matters: LayTiles is
    // static and gets no map object, and renaming this one is enough to make it refuse.
    void SetUp() override {
        PickupsTest::SetUp();
        mapObject = scene().CreateObject("Map");
        map = mapObject->AddComponent<Map>();
    }
    static Template Tile() {
        return {"Prefabs/mapTile", [](Scene& s) {
                    GameObject* go = s.CreateObject("mapTile");
                    go->AddComponent<SpriteRenderer>()->SetSortingLayerName("BackGround");
                    return go;
                }};
    }
    // Pictures the size of the battle's: 853 pixels at 100 per unit make tiles 8.53 apart.
    static std::vector<SpriteRef> Pictures(int n, float width = 853, float pixelsPerUnit = 100) {
        std::vector<SpriteRef> out;
        // Each picture is a separate sprite with its number in the name, so comparing a tile's
        // sprite with pictures[mapId] shows whether the wrong one was chosen.
        for (int i = 0; i < n; ++i)
            out.push_back(
                Sprite::Create("Map/bg_" + std::to_string(i), 0, 0, width, 480, {0.5f, 0.5f}, pixelsPerUnit));
        return out;
    }
    std::vector<Color> Colors() const {
        std::vector<Color> out;
        // Goes through direct children in sibling order and skips those without a renderer. The
        // length of the result therefore counts the tinted tiles too, and a comparison with three
        // reds also fails if a tile is lost.
        for (Transform* child : mapObject->transform.children())
            if (auto* r = child->gameObject->GetComponent<SpriteRenderer>()) out.push_back(r->color);
        return out;
    }

    GameObject* mapObject = nullptr;
    Map* map = nullptr;
};

struct LayCase {
    const char* name;
    int pictures;
    int mapId;
    float width;  // pixels of each picture
    float pixelsPerUnit;
    // Equals width / pixelsPerUnit: 853 / 100 = 8.53, and 400 / 50 = 8. The second pair shows that
    // the step is measured from the picture and is not a constant.
    float spacing;  // world units expected between tiles
};
class MapLayTiles : public MapTest, public ::testing::WithParamInterface<LayCase> {};

TEST_P(MapLayTiles, OneTilePerPictureAllShowingTheChosenOne) {
    const LayCase& c = GetParam();
    const std::vector<SpriteRef> pictures = Pictures(c.pictures, c.width, c.pixelsPerUnit);
    Map::LayTiles(Tile(), pictures, c.mapId);

    const auto& tiles = mapObject->transform.children();
    // Has to be an ASSERT: the loop below indexes tiles by picture number and would run past the
    // end if fewer were laid.
    ASSERT_EQ(static_cast<int>(tiles.size()), c.pictures);
    for (int i = 0; i < c.pictures; ++i) {
        // Tile i stands at i times the spacing, so the fourth of the 853-pixel tiles is expected
        // at 3 * 8.53 = 25.59.
        EXPECT_NEAR(tiles[i]->position().x, i * c.spacing, 1e-4f) << "tile " << i;
        EXPECT_FLOAT_EQ(tiles[i]->position().y, 0);
        EXPECT_FLOAT_EQ(tiles[i]->rotation(), 0);
        // The index is mapId and not i: the number of pictures sets how many tiles there are,
        // while a single picture fills them.
        EXPECT_EQ(tiles[i]->gameObject->GetComponent<SpriteRenderer>()->sprite, pictures[c.mapId])
            << "tile " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Map, MapLayTiles,
                         ::testing::Values(LayCase{"FourPicturesMapTwo", 4, 2, 853, 100, 8.53f},
                                           LayCase{"OnePicture", 1, 0, 853, 100, 8.53f},
                                           LayCase{"ThreePicturesLastOne", 3, 2, 853, 100, 8.53f},
                                           LayCase{"WidthFromThePicture", 3, 1, 400, 50, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapTest, TilesKeepTheirPlacesWhenTheMapObjectStandsElsewhere) {
    // Tile places are world positions that ignore the parent's own. With the parent at (3, 1), the
    // second tile must still be at (8.53, 0) and not at (11.53, 1).
    mapObject->transform.SetPosition({3, 1});
    Map::LayTiles(Tile(), Pictures(2), 0);
    EXPECT_NEAR(mapObject->transform.GetChild(1)->position().x, 8.53f, 1e-4f);
    EXPECT_NEAR(mapObject->transform.GetChild(1)->position().y, 0, 1e-4f);
}

struct BadLayCase {
    const char* name;
    bool withMap;
    bool withTemplate;
    int pictures;
    int mapId;
    bool sized = true;  // pictures with a region to measure tiles by
};
class MapLayTilesRefused : public MapTest, public ::testing::WithParamInterface<BadLayCase> {};

TEST_P(MapLayTilesRefused, LaysNothingAndSaysSoOnce) {
    const BadLayCase& c = GetParam();
    // The Map component stays alive here and only the name changes, so this case proves that the
    // object is looked up by name.
    if (!c.withMap) mapObject->name = "Elsewhere";
    const Template tile = c.withTemplate ? Tile() : Template{};
    const std::vector<SpriteRef> pictures =
        c.sized ? Pictures(c.pictures) : std::vector<SpriteRef>(c.pictures, Sprite::Create("Map/whole"));
    const std::string log = CaptureLog([&] { Map::LayTiles(tile, pictures, c.mapId); });
    // Valid ids run from 0 to pictures - 1, so with four pictures both 4 and -1 are refused. With
    // no pictures, even 0 is out of range.
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_EQ(mapObject->transform.childCount(), 0);
    Frames(1);
}

INSTANTIATE_TEST_SUITE_P(Map, MapLayTilesRefused,
                         ::testing::Values(BadLayCase{"NoMapObject", false, true, 4, 0},
                                           BadLayCase{"NoTemplate", true, false, 4, 0},
                                           BadLayCase{"IdPastThePictures", true, true, 4, 4},
                                           BadLayCase{"NegativeId", true, true, 4, -1},
                                           BadLayCase{"NoPictures", true, true, 0, 0},
                                           BadLayCase{"PictureWithoutARegion", true, true, 2, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapTest, ATileWithoutARendererIsLaidAndReportedOnce) {
    const Template bare{"Prefabs/bare", [](Scene& s) { return s.CreateObject("bare"); }};
    const std::string log = CaptureLog([&] { Map::LayTiles(bare, Pictures(3), 1); });
    // Three tiles lack a renderer, yet one line is expected for the whole call and not one per
    // tile.
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_EQ(mapObject->transform.childCount(), 3);
}

TEST_F(MapTest, ShareIsTheLiveMap) {
    EXPECT_EQ(Map::share(), map);
    // Takes effect at once, so share() must be null with no frame stepped in between. The
    // fixture's map pointer must not be used after this.
    scene().DestroyImmediate(mapObject);
    EXPECT_EQ(Map::share(), nullptr);
}

TEST_F(MapTest, TintsTheTilesThenRestoresWhite) {
    Map::LayTiles(Tile(), Pictures(3), 0);
    GameObject* grandchild = scene().CreateObject("far", mapObject->transform.GetChild(0));
    auto* farRenderer = grandchild->AddComponent<SpriteRenderer>();

    map->SetBgColor(Color::Red(), 1);
    EXPECT_EQ(Colors(), std::vector<Color>(3, Color::Red())) << "at once";
    EXPECT_EQ(farRenderer->color, Color::White()) << "only direct children are tinted";
    // The two steps bracket the one-second tint: still red at 0.9 s, white by 1.1 s.
    Seconds(0.9f);
    EXPECT_EQ(Colors(), std::vector<Color>(3, Color::Red()));
    Seconds(0.2f);
    EXPECT_EQ(Colors(), std::vector<Color>(3, Color::White()));
}

TEST_F(MapTest, ASecondTintTakesOverAtOnceAndTheFirstRestoreStillComesOnTime) {
    Map::LayTiles(Tile(), Pictures(2), 0);
    map->SetBgColor(Color::Red(), 1);
    Seconds(0.5f);
    // On its own, green would last until 1.5 s. The restore queued by red at 1 s isn't cancelled
    // and cuts it short, which is the behaviour pinned here.
    map->SetBgColor(Color::Green(), 1);
    EXPECT_EQ(Colors(), std::vector<Color>(2, Color::Green()));
    Seconds(0.6f);  // 1.1 s: the first tint's restore has run
    EXPECT_EQ(Colors(), std::vector<Color>(2, Color::White()));
    Seconds(0.5f);  // 1.6 s: the second's too, and nothing else changes
    EXPECT_EQ(Colors(), std::vector<Color>(2, Color::White()));
}

TEST_F(MapTest, TheRestoreWaitsInScaledTime) {
    Map::LayTiles(Tile(), Pictures(1), 0);
    map->SetBgColor(Color::Red(), 0.5f);
    Time::timeScale = 0;
    Seconds(1);
    EXPECT_EQ(Colors(), std::vector<Color>(1, Color::Red()));
    // The stopped second must not count towards the 0.5 s wait, so 0.6 s more is needed before
    // white comes back. The scale is a static value, so setting it to 1 also undoes the change
    // made above.
    Time::timeScale = 1;
    Seconds(0.6f);
    EXPECT_EQ(Colors(), std::vector<Color>(1, Color::White()));
}

}  // namespace
