#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/WindowMemory.h"
#include "engine/render/sdl/SdlWindow.h"
#include "foundation/PlayerSettings.h"
#include "tests/foundation/FoundationTestSupport.h"

// The window opens as the player left it, and each change to it is saved at once.
namespace {

class WindowMemoryTest : public FreshDataFolder {
protected:
    void TearDown() override {
        PlayerSettings::ResetToDefaults();
        FreshDataFolder::TearDown();
    }
    std::string SettingsFile() const {
        std::ifstream in(SaveFile("Settings"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Lets the window's events arrive and the memory look at them at `now` seconds, as the main loop does.
    void Pump(SdlWindow& window, double now) {
        window.PumpEvents();
        memory.Remember(window, now);
    }
    WindowMemory memory;
};

TEST_F(WindowMemoryTest, AResizeAndFullScreenAreSavedAndTheNextStartOpensThatWay) {
    PlayerSettings::window = {.width = 800, .height = 600, .fullScreen = false};
    {
        SdlWindow window;
        ASSERT_TRUE(WindowMemory::Open(window)) << window.error();
        int w = 0, h = 0;
        SDL_GetWindowSize(window.handle(), &w, &h);
        EXPECT_EQ(w, 800);
        EXPECT_EQ(h, 600);
        Pump(window, 0);
        EXPECT_EQ(SettingsFile(), "") << "an unchanged window writes nothing";

        // A dragged edge: sizes come one after another, and the last one is saved once it holds.
        SDL_SetWindowSize(window.handle(), 900, 650);
        Pump(window, 1);
        SDL_SetWindowSize(window.handle(), 1000, 700);
        Pump(window, 1.2);
        Pump(window, 1.2 + WindowMemory::kSettleTime / 2);
        EXPECT_EQ(SettingsFile(), "") << "still being dragged";
        Pump(window, 1.2 + WindowMemory::kSettleTime);
        EXPECT_EQ(PlayerSettings::window, (WindowSettings{1000, 700, false}));
        EXPECT_NE(SettingsFile().find("windowWidth=\"1000\" windowHeight=\"700\""), std::string::npos)
            << SettingsFile();

        window.ToggleFullscreen();  // what F11 and Alt+Enter do
        Pump(window, 3);
        EXPECT_TRUE(PlayerSettings::window.fullScreen) << "saved at once";
        EXPECT_EQ(PlayerSettings::window.width, 1000) << "full screen keeps the windowed size";
        EXPECT_NE(SettingsFile().find("fullScreen=\"true\""), std::string::npos) << SettingsFile();

        // A size still waiting when the window closes is not lost.
        window.ToggleFullscreen();
        Pump(window, 4);
        SDL_SetWindowSize(window.handle(), 1100, 760);
        Pump(window, 4.1);
        memory.Flush();
        EXPECT_EQ(PlayerSettings::window, (WindowSettings{1100, 760, false}));
        window.ToggleFullscreen();
        Pump(window, 5);
    }
    PlayerSettings::ResetToDefaults();
    PlayerSettings::Load();
    EXPECT_EQ(PlayerSettings::window, (WindowSettings{1100, 760, true}));
    SdlWindow next;
    ASSERT_TRUE(WindowMemory::Open(next)) << next.error();
    EXPECT_TRUE(next.isFullscreen());
}

}  // namespace
