#include <gtest/gtest.h>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/sdl/SdlAppEvents.h"
#include "tests/engine/CoreTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

class PauseListener : public Component {
public:
    PauseListener(Journal& j, std::string id) : journal(j), who(std::move(id)) {}
    Journal& journal;
    std::string who;
    void OnApplicationPause(bool paused) override { journal.Add(who, paused ? "paused" : "resumed"); }
};

SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

SDL_Event AppEventOf(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// One engine with the lifecycle, a listening object and a switched-off one.
struct World {
    Journal journal;  // outlives the engine
    Engine engine;
    AppLifecycle lifecycle;
    World() {
        engine.AddSystem(&lifecycle);
        engine.sceneManager().Register(GameMode::Campaign, 0, "s", [this](Scene& s) {
            s.CreateObject("a")->AddComponent<PauseListener>(journal, "a");
            GameObject* off = s.CreateObject("off");
            off->AddComponent<PauseListener>(journal, "off");
            off->SetActive(false);
        });
        engine.sceneManager().LoadNow(engine.scene(), 0);
        lifecycle.onApplicationPause = [this](bool paused) {
            journal.Add("app", paused ? "paused" : "resumed");
        };
        engine.Frame(kFrame);
    }
    // Feeds the events through SDL's translation and runs one frame.
    void Send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) SdlAppEvents::HandleEvent(e);
        engine.Frame(kFrame);
    }
};

TEST(AppLifecycle, EachWayOfLeavingPausesOnceAndTheReturnResumesOnce) {
    const struct {
        const char* name;
        SDL_Event leave;
        bool asleep;  // nothing to draw until the next event
    } cases[] = {
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), false},
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
        {"hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN), true},
        {"will enter background", AppEventOf(SDL_APP_WILLENTERBACKGROUND), true},
        {"did enter background", AppEventOf(SDL_APP_DIDENTERBACKGROUND), true},
    };
    for (const auto& c : cases) {
        World w;
        // The same leave twice, or followed by another, is still one pause, named by the last.
        w.Send({c.leave, c.leave, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
        EXPECT_EQ(w.journal.lines, (Lines{"a.paused", "app.paused"})) << c.name;
        EXPECT_FALSE(AppLifecycle::asleep()) << c.name << ": focus lost came last";
        w.journal.lines.clear();
        w.Send({AppEventOf(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_RESTORED)});
        EXPECT_EQ(w.journal.lines, (Lines{"a.resumed", "app.resumed"})) << c.name;
        w.journal.lines.clear();
        // The frame that pauses and saves runs before the game sleeps; a return wakes it at once.
        SdlAppEvents::HandleEvent(c.leave);
        EXPECT_FALSE(AppLifecycle::asleep()) << c.name;
        w.engine.Frame(kFrame);
        EXPECT_EQ(AppLifecycle::asleep(), c.asleep) << c.name;
        EXPECT_EQ(w.journal.lines, (Lines{"a.paused", "app.paused"})) << c.name;
        SdlAppEvents::HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
        EXPECT_FALSE(AppLifecycle::asleep()) << c.name;
    }
}

TEST(AppLifecycle, OtherEventsAndAReturnWithoutALeaveTellNobody) {
    World w;
    EXPECT_FALSE(SdlAppEvents::HandleEvent(AppEventOf(SDL_KEYDOWN)));
    EXPECT_FALSE(SdlAppEvents::HandleEvent(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)));
    // A window opening says shown and focus gained, some even hide and show again at once:
    // nothing had left.
    w.Send({WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    w.Send({WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_HIDDEN),
            WindowEvent(SDL_WINDOWEVENT_SHOWN)});
    EXPECT_TRUE(w.journal.lines.empty());
    EXPECT_FALSE(AppLifecycle::asleep());
}

TEST(AppLifecycle, EventsNamedInScriptsReadBack) {
    for (AppEvent e : {AppEvent::FocusLost, AppEvent::Minimised, AppEvent::Background, AppEvent::Restored}) {
        AppEvent read = AppEvent::Restored;
        ASSERT_TRUE(AppEventFromName(AppEventName(e), read));
        EXPECT_EQ(read, e);
    }
    AppEvent unused;
    EXPECT_FALSE(AppEventFromName("minimized", unused));
}

}  // namespace
