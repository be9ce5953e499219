/*
 * Checks that a boss portrait is picked by its index in the list and that the component registers
 * itself as the shared instance.
 */
#include <gtest/gtest.h>

#include "campaign/frame_actors/BossIcon.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "tests/engine/ResourceTestSupport.h"

namespace {

TEST(BossIconTest, ThePortraitFollowsTheIdAndAnIdOutsideThePortraitsChangesNothing) {
    Engine engine;
    GameObject* go = engine.scene().CreateObject("icon");
    auto* image = go->AddComponent<Image>();
    auto* icon = go->AddComponent<BossIcon>();
    icon->bossIcon = image;
    icon->bossIcons = {Sprite::Create("a"), Sprite::Create("b")};
    EXPECT_EQ(BossIcon::share.Get(), icon);
    icon->SetBossIcon(1);
    EXPECT_EQ(image->sprite, icon->bossIcons[1]);
    // Index 2 is one past the end of the two portraits: it logs a single line and leaves the image
    // alone.
    const std::string log = CaptureLog([&] { icon->SetBossIcon(2); });
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_EQ(image->sprite, icon->bossIcons[1]);
}

}  // namespace
