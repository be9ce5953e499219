/*
 * Loads the battle scene with level 1 chosen and checks the geometry of its controls, menus and
 * boss bar. BoxOf turns an object's rectangle into canvas coordinates, so that parts with
 * different parents can be compared, and ExpectApart tests a list of such boxes pair by pair. A
 * test first brings up the parts it wants to measure, by clicks or by switching objects on, and
 * measures afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/battle/GameManager2D.h"
#include "campaign/enemies/mBossBar.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Selectable.h"
#include "foundation/GameSetting.h"
#include "tests/scenes/CampaignScenesSupport.h"

namespace {

struct Box {
    float left, bottom, right, top;
    // The comparisons are strict, so boxes that merely share an edge are apart: with one from 0 to
    // 10 and the other from 10 to 20, 10 < 10 fails and there is no overlap.
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// The battle's HUD as the player's thumb and eye meet it: targets big enough, nothing over anything.
class BattleHudLayoutTest : public CampaignSceneTest {
protected:
    void SetUp() override {
        CampaignSceneTest::SetUp();
        GameSetting::curLevelId = 1;
        Load(3);
        Frames(2);
    }
    // The object's rectangle on the canvas, as drawn once its pop-in has grown it to full size.
    Box BoxOf(const std::string& path) {
        GameObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        // A wrong path is reported by name above and gives an empty box, so the remaining pairs
        // are still checked.
        if (!go) return {};
        // Walks from the object up to the one that carries the Canvas and sets scales of zero to
        // 1, because a part whose pop-in has not begun would otherwise measure as nothing. This
        // changes the scene itself, not a copy.
        for (Transform* t = &go->transform; t && !t->gameObject->GetComponent<Canvas>(); t = t->parent())
            if (t->localScale().x == 0) t->SetLocalScale({1, 1});
        const auto corners = RectTransform::Of(go)->CornersIn(Find("Canvas")->transform);
        // Starts from a corner and not from zeros: a part reaching from 300 to 400 would otherwise
        // be stretched to begin at 0.
        Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const Vector2& c : corners) {
            b.left = std::min(b.left, c.x);
            b.right = std::max(b.right, c.x);
            b.bottom = std::min(b.bottom, c.y);
            b.top = std::max(b.top, c.y);
        }
        return b;
    }
    // Takes each pair once, so seven paths make 21 comparisons. A container and something drawn
    // inside it would count as overlapping, so the lists name the parts of a panel and leave out
    // the panel.
    void ExpectApart(const std::vector<std::string>& paths) {
        for (size_t i = 0; i < paths.size(); ++i)
            for (size_t j = i + 1; j < paths.size(); ++j)
                EXPECT_FALSE(BoxOf(paths[i]).Overlaps(BoxOf(paths[j]))) << paths[i] << " and " << paths[j];
    }
};

TEST_F(BattleHudLayoutTest, EveryTouchTargetIsAtLeast88UnitsOnItsShortSide) {
    constexpr float kMinTarget = 88;  // design units
    int targets = 0;
    for (Component* c : engine.scene().components()) {
        auto* control = dynamic_cast<Selectable*>(c);
        if (!control) continue;
        ++targets;
        const Vector2 size = RectTransform::Of(control->gameObject)->size();
        EXPECT_GE(std::min(size.x, size.y), kMinTarget) << control->gameObject->name;
    }
    // Guards the loop above, which would pass without checking anything if the scan found no
    // controls.
    EXPECT_GT(targets, 10);
}

TEST_F(BattleHudLayoutTest, TheFightControlsAndArrowsStandApart) {
    GameManager2D::share->goTips[0]->SetActive(true);
    ExpectApart({"Canvas/HeroControl/btn_attack", "Canvas/HeroControl/ShortCut1",
                 "Canvas/HeroControl/ShortCut2", "Canvas/HeroControl/ShortCut3", "Canvas/UI/goTipRight",
                 "Canvas/UI/HitCount", "Canvas/btn_pause"});
}

TEST_F(BattleHudLayoutTest, NothingInThePauseMenuCoversAnythingElse) {
    Click("Canvas/btn_pause");
    const std::string p = "Canvas/PauseMenu/panel/";
    ExpectApart({p + "title", p + "btn_settings", p + "btn_resume", p + "btn_restart", p + "btn_menu",
                 p + "soundToggle", p + "soundToggle/label", p + "musicToggle", p + "musicToggle/label",
                 p + "Fixed stick", p + "Fixed stick/label", p + "Free stick", p + "Free stick/label"});
}

TEST_F(BattleHudLayoutTest, NothingOnTheSettingsScreenCoversAnythingElse) {
    Click("Canvas/btn_pause");
    Click("Canvas/PauseMenu/panel/btn_settings");
    const std::string p = "Canvas/SettingsScreen/panel/";
    std::vector<std::string> parts = {p + "title",   p + "pads",      p + "status",         p + "musicDown",
                                      p + "music",   p + "musicUp",   p + "soundDown",      p + "sound",
                                      p + "soundUp", p + "btn_reset", p + "btn_fullScreen", p + "btn_back"};
    // Ten rows of four cells and the twelve parts above make 52 boxes. The names are those of the
    // scene's objects, so a row renamed there must be renamed here.
    for (const char* row : {"MoveLeft", "MoveRight", "MoveUp", "MoveDown", "Attack", "Skill1", "Skill2",
                            "Skill3", "Bag", "Pause"})
        for (const char* cell : {"name", "key", "pad", "touch"}) parts.push_back(p + row + "/" + cell);
    ExpectApart(parts);
}

TEST_F(BattleHudLayoutTest, TheShownBossBarNeverCoversTheBossWarning) {
    GameObject* bar = Find("Canvas/UI/BossBar");
    ASSERT_NE(bar, nullptr);
    // Puts the bar straight at the end point of its slide, then switches on the fire and the
    // warning too, so that everything that could collide is present at once.
    bar->transform.SetLocalPosition(bar->GetComponent<TweenPosition>()->to);
    bar->GetComponent<mBossBar>()->fireObject->SetActive(true);
    GameManager2D::share->bossWarn->SetActive(true);
    for (const char* part : {"frame", "hp1", "name", "fire", "icon"})
        EXPECT_FALSE(BoxOf(std::string("Canvas/UI/BossBar/") + part).Overlaps(BoxOf("Canvas/UI/bossWarn")))
            << part;
}

}  // namespace
