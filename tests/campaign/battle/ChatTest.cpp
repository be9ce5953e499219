/*
 * Tests the two dialogue boxes of the battle, the challenger's ChatWindow and the speaker's
 * ChatSystem. Show opens a box on its first line, each tap moves to the next, and the tap after
 * the last line closes it. The challenger's box also slides in and out, so its position is read
 * after half a second. Closing the speaker's box sets GameSetting::isGame, which lets a halted
 * battle go on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/battle/ChatSystem.h"
#include "campaign/battle/ChatWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "tests/campaign/battle/StoryBattleSupport.h"

namespace {

// Level 1 has no challenger, so nothing but the test speaks through the boxes.
constexpr int kQuietLevel = 1;

class ChatTest : public StoryBattle {
protected:
    void SetUp() override {
        StoryBattle::SetUp();
        Load(kQuietLevel);
        Frames(1);
        // Both boxes are reached through their static share, which is filled only once the level
        // is loaded. A failed assert here keeps the test body from running on null pointers.
        window = ChatWindow::share.Get();
        system = ChatSystem::share.Get();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(system, nullptr);
    }
    // A missing text object gives a marker string, so the comparison fails with a readable message
    // instead of a crash.
    std::string Shown(const char* path) {
        const Text* text = Find<Text>(path);
        return text ? text->text : "<no text>";
    }
    // Canvas y of a box: it hangs inside the screen while open and waits above it otherwise.
    float BoxY(const char* path) { return engine.scene().Find(path)->transform.localPosition().y; }

    ChatWindow* window = nullptr;
    ChatSystem* system = nullptr;
};

TEST_F(ChatTest, TheChallengersBoxShowsOneLinePerTapAndSlidesAwayAfterTheLast) {
    // The second exchange reuses the same window, so it also shows that the line index starts
    // again from 0.
    const std::vector<std::vector<std::string>> exchanges = {{"Only this."}, {"One.", "Two.", "Three."}};
    for (const std::vector<std::string>& lines : exchanges) {
        const float hidden = BoxY("Canvas/ChatWindow");
        window->Show(lines);
        Seconds(0.5f);
        EXPECT_TRUE(window->isChat);
        EXPECT_LT(BoxY("Canvas/ChatWindow"), hidden) << "the box slid down onto the screen";
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(window->content_index, static_cast<int32_t>(i));
            EXPECT_EQ(Shown("Canvas/ChatWindow/content"), lines[i]);
            EXPECT_TRUE(window->isChat) << "line " << i << " waits for its tap";
            Tap();
        }
        // Each line takes one tap: of three lines, taps one and two bring up the next and tap
        // three closes the box.
        EXPECT_FALSE(window->isChat) << lines.size() << " lines close on tap " << lines.size();
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(BoxY("Canvas/ChatWindow"), hidden) << "the box slid back out";
    }
}

TEST_F(ChatTest, TapsWhileNoExchangeRunsAreIgnoredByBothBoxes) {
    Tap();
    Tap();
    EXPECT_FALSE(window->isChat);
    EXPECT_EQ(window->content_index, 0);
    EXPECT_FALSE(system->isChat);
    EXPECT_EQ(system->index, 0);
    EXPECT_TRUE(GameSetting::isGame) << "a stray tap does not touch the battle";
}

TEST_F(ChatTest, AnExchangeWithoutLinesOpensNothing) {
    window->Show({});
    Frames(2);
    EXPECT_FALSE(window->isChat) << "a challenger waiting for the chat to close goes on at once";
}

TEST_F(ChatTest, TheSpeakersBoxShowsThePictureAndClosingSetsTheBattleRunning) {
    // Halts the battle by hand, so that the change back to true can only come from the closing
    // tap.
    GameSetting::isGame = false;
    system->Show({"Hold.", "Go!"}, 2);
    Frames(1);
    EXPECT_TRUE(system->isChat);
    EXPECT_EQ(Shown("Canvas/ChatSystem/content"), "Hold.");
    const Image* icon = Find<Image>("Canvas/ChatSystem/icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite, system->image_icons.at(2)) << "the speaker's picture";

    // The call is dropped whole, not queued: the next tap brings "Go!" from the first exchange.
    system->Show({"Another exchange."}, 0);
    EXPECT_EQ(Shown("Canvas/ChatSystem/content"), "Hold.") << "ignored while one runs";

    Tap();
    EXPECT_EQ(Shown("Canvas/ChatSystem/content"), "Go!");
    EXPECT_FALSE(GameSetting::isGame);
    Tap();
    EXPECT_FALSE(system->isChat);
    EXPECT_EQ(system->index, 0);
    EXPECT_TRUE(GameSetting::isGame) << "closing restarts the halted battle";
}

}  // namespace
