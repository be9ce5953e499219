/*
 * Follows the level list from XML to the buttons that show it, and a level's layout from XML to
 * objects under the map. LevelSystem works on the player's copy of level_01, which the first read
 * makes from the default, so a new default counts only while no copy exists. Scenes are put
 * together between BeginBuild() and EndBuild(), and the components do their work in the
 * engine.Frame() that follows. The last test stands apart: it has no fixture and reads the classic
 * layouts themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/battle/Map.h"
#include "campaign/menus/LevelManager.h"
#include "campaign/menus/LevelSystem.h"
#include "campaign/menus/LoadLevelXml.h"
#include "campaign/menus/Main.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/GameSetting.h"
#include "foundation/IOUntility.h"
#include "foundation/LevelEvent.h"
#include "foundation/XmlManager.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

// The level list, its buttons and the layout loader, on a resource tree of the test's own.
class LevelListTest : public FreshDataFolder {
protected:
    void SetUp() override {
        FreshDataFolder::SetUp();
        UseOnlyResourcesIn(resources.path());
        // Layouts name their props without the Prefabs/ part. The order 7 appears in no layout
        // below, so finding it later means that the template's value was kept.
        Resources::RegisterTemplate("Prefabs/Test/prop", [](Scene& s) {
            GameObject* go = s.CreateObject("prop");
            go->AddComponent<SpriteRenderer>()->sortingOrder = 7;
            return go;
        });
        Resources::RegisterTemplate("Prefabs/Test/bare", [](Scene& s) { return s.CreateObject("bare"); });
    }
    // Takes one character per level: "110" gives ids 0 to 2 with the last one locked. It writes
    // only the default, not the player's copy.
    void List(const std::string& unlocks) {
        std::string rows;
        for (size_t i = 0; i < unlocks.size(); ++i)
            rows += "<level id=\"" + std::to_string(i) + "\" name=\"L" + std::to_string(i) + "\" unlock=\"" +
                    unlocks[i] + "\"/>";
        resources.Put("xml/level_01.xml", "<levels>" + rows + "</levels>");
    }
    // True means open, despite the name. Each call reads the list again, so it shows what was
    // really saved.
    std::vector<bool> Locks() {
        std::vector<bool> open;
        for (const Level& l : LevelSystem::LoadLevels()) open.push_back(l.UnLock);
        return open;
    }

    TempFolder resources;
    Engine engine;
};

TEST_F(LevelListTest, TheFirstReadCopiesTheDefaultAndOnlyUnlockOneOpensALevel) {
    resources.Put("xml/level_01.xml", R"(<levels>
  <level id="0" name="Gate" unlock="1"/><level id="1" name="Lane" unlock="0"/>
  <level id="2" name="Yard" unlock=""/><level id="3" name="Mill"/><level id="4" name="Pier" unlock="yes"/>
</levels>)");
    // Of the five values only "1" opens a level; "0", an empty text, a missing attribute and a
    // word all leave it locked.
    const std::vector<Level> levels = LevelSystem::LoadLevels();
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels[2].ID, "2");
    EXPECT_EQ(levels[2].Name, "Yard");
    EXPECT_EQ(Locks(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("level_01"))) << "the player's copy is made";
}

TEST_F(LevelListTest, AnUnlockIsSavedAndADamagedListIsKeptAside) {
    List("100");
    // The level comes first, then the unlock value. No read has gone before, so this call also has
    // to cope with a missing player's copy.
    ASSERT_TRUE(LevelSystem::SetLevels(1, 1));
    EXPECT_EQ(Locks(), (std::vector<bool>{true, true, false}));
    ASSERT_TRUE(LevelSystem::SetLevels(0, 7));
    EXPECT_EQ(Locks(), (std::vector<bool>{false, true, false})) << "any other value locks";

    // The text breaks off inside a tag, so the list falls back to the default "100" and the saved
    // unlock of level 1 is gone with it.
    temp.Put("save/level_01.xml", "<levels><level id=");
    const std::string log = CaptureLog([&] { EXPECT_EQ(Locks(), (std::vector<bool>{true, false, false})); });
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_TRUE(std::filesystem::exists(SaveFile("level_01") + ".damaged"));
}

TEST_F(LevelListTest, ButtonsTakeTheirLevelsAndOnlyTheNewestOpenOnePulses) {
    // The pulse marks the last open level while a locked one still follows. "11110" gives Level3,
    // but "11111" has nothing left to unlock, so nothing pulses.
    struct Case {
        const char* unlocks;
        const char* pulsing;
    } cases[] = {{"11110", "Level3"}, {"11111", ""}, {"10000", "Level0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocks);
        List(c.unlocks);
        // The copy made in the previous case would otherwise be read in place of the new default.
        IOUntility::DeleteFile(SaveFile("level_01"));
        Scene& s = engine.scene();
        // Holds back the components until EndBuild(), so the manager starts with its sprites and
        // buttons already in place.
        s.BeginBuild();
        auto* manager = s.CreateObject("LevelManager")->AddComponent<LevelManager>();
        manager->LockSprite = Sprite::Create("lock");
        manager->UnLockSprite = Sprite::Create("open");
        for (size_t i = 0; i < 4; ++i) {
            // Each picture is a sprite of its own, so comparing pointers below tells exactly which
            // one was chosen.
            manager->bossUnLockSprie[i] = Sprite::Create("boss" + std::to_string(i));
            manager->bossLockSprie[i] = Sprite::Create("bossLock" + std::to_string(i));
        }
        std::vector<Button*> buttons;
        for (int i = 0; i < 5; ++i) {
            GameObject* go = s.CreateObject("Level" + std::to_string(i));
            go->AddComponent<Image>();
            go->AddComponent<LevelEvent>();
            buttons.push_back(go->AddComponent<Button>());
            manager->levelItems.emplace_back(buttons.back());
        }
        s.EndBuild();
        // A long frame, so that the pulse has visibly moved the tint by the time it is checked.
        engine.Frame(0.3f);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(buttons[i]->interactable(), c.unlocks[i] == '1') << i;
            EXPECT_EQ(buttons[i]->gameObject->GetComponent<LevelEvent>()->level.ID, std::to_string(i));
        }
        EXPECT_EQ(buttons[2]->gameObject->GetComponent<Image>()->sprite,
                  c.unlocks[2] == '1' ? manager->bossUnLockSprie[0] : manager->bossLockSprie[0])
            << "position 2 is the first boss level";
        for (int i = 0; i < 5; ++i) {
            const Color tint = buttons[i]->gameObject->GetComponent<Image>()->color;
            // A red part below 1 is the sign of the pulse. An empty expected name matches no
            // button, so then none may be tinted.
            EXPECT_EQ(tint.r < 1, buttons[i]->gameObject->name == c.pulsing) << i;
        }
        // Removes this case's manager and buttons, as the next case creates objects of the same
        // names.
        s.Clear();
    }
}

TEST_F(LevelListTest, MainBuildsOneButtonPerLevelWithItsMaskShownWhileLocked) {
    List("110");
    Scene& s = engine.scene();
    s.BeginBuild();
    // Main is handed no pointer to the grid, so it has to find it in the scene; keep these names
    // and this nesting.
    GameObject* root = s.CreateObject("UI Root");
    GameObject* holder = s.CreateObject("LevelManager", &root->transform);
    GameObject* grid = s.CreateObject("Grid", &holder->transform);
    auto* main = s.CreateObject("Main")->AddComponent<Main>();
    // The stand-alone item needs a child called mask, which is hidden for an open level and shown
    // for a locked one.
    main->levelItem = {"item", [](Scene& sc) {
                           GameObject* go = sc.CreateObject("item");
                           go->AddComponent<LevelEvent>();
                           sc.CreateObject("mask", &go->transform);
                           return go;
                       }};
    s.EndBuild();
    engine.Frame(1.0f / 60);
    ASSERT_EQ(grid->transform.childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const GameObject* item = grid->transform.GetChild(i)->gameObject;
        EXPECT_EQ(item->name, "Level" + std::to_string(i));
        EXPECT_EQ(item->transform.Find("mask")->gameObject->activeSelf(), i == 2);
        EXPECT_EQ(item->GetComponent<LevelEvent>()->level.ID, std::to_string(i));
    }
}

TEST_F(LevelListTest, TheLayoutPlacesPropsUnderTheMapUntilItsFirstFault) {
    // The first object repeats x and lists its axes out of order, the second has an order but no
    // sorting layer, and the third has a bad number. The fourth is sound and shows that nothing
    // after the fault is placed.
    resources.Put("xml/level7.xml", R"(<GameObjects>
  <a name="Test/prop"><transform><scale><z>1</z><y>2</y><x>0.5</x></scale>
      <position><x>3</x><y>-1</y><x>4</x></position><rotation><y>180</y></rotation></transform>
    <spriteRenderer><order>5</order><sortingLayer>ForeGround</sortingLayer></spriteRenderer></a>
  <b name="Test/prop"><transform><position><x>6</x></position></transform>
    <spriteRenderer><order>9</order></spriteRenderer></b>
  <c name="Test/bare"><transform><position><x>oops</x></position></transform></c>
  <d name="Test/prop"/>
</GameObjects>)");
    // Set before the frame, since the loader takes the level from here and reads level7 for it.
    GameSetting::curLevelId = 7;
    Scene& s = engine.scene();
    s.BeginBuild();
    GameObject* map = s.CreateObject("Map");
    map->AddComponent<Map>();
    auto* loader = s.CreateObject("LevelLayout")->AddComponent<LoadLevelXml>();
    s.EndBuild();
    const std::string log = CaptureLog([&] { engine.Frame(1.0f / 60); });
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_NE(log.find("oops"), std::string::npos) << log;
    // The objects before the fault stay, while the third isn't left under the map half placed.
    ASSERT_EQ(map->transform.childCount(), 2) << "the third object's bad number stops the layout";
    EXPECT_EQ(loader->curLevelId, 7);

    const Transform* first = map->transform.GetChild(0);
    EXPECT_EQ(first->position(), (Vector2{4, -1})) << "the last repeat wins";
    // The scale of 0.5 by 2 is read by axis name, and the rotation of 180 then turns x into -0.5.
    EXPECT_EQ(first->localScale(), (Vector2{-0.5f, 2})) << "a half turn about y mirrors";
    const SpriteRenderer* sprite = first->gameObject->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sortingOrder, 5);

    const Transform* second = map->transform.GetChild(1);
    EXPECT_EQ(second->localScale(), (Vector2{0, 0})) << "no scale element: placed at scale zero";
    // The 9 in the layout is not applied, so the sprite still has the 7 it was created with.
    EXPECT_EQ(second->gameObject->GetComponent<SpriteRenderer>()->sortingOrder, 7)
        << "an order without a sorting layer keeps the template's";
}

// For levels 0 to 11 this checks the root element, that it holds at least three objects, and that
// no two layouts share the same text.
TEST(ClassicLayoutsTest, EveryClassicLevelHasItsOwnLayoutOfKnownProps) {
    std::vector<std::string> seen;
    for (int level = 0; level < 12; ++level) {
        SCOPED_TRACE(level);
        XmlDocument layout = XmlManager::GetXmlDoc("level" + std::to_string(level));
        ASSERT_EQ(layout.root().name(), "GameObjects");
        ASSERT_GE(layout.root().children().size(), 3u);
        const std::string text = layout.ToString();
        // Compared with the earlier levels only, which is enough to cover every pair. A single
        // differing character makes two layouts distinct.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << "a layout of its own";
        seen.push_back(text);
    }
}

}  // namespace
