#include "engine/platform/AppLifecycle.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {
constexpr std::array<std::pair<AppEvent, std::string_view>, 4> kNames{{{AppEvent::FocusLost, "focus-lost"},
                                                                       {AppEvent::Minimised, "minimised"},
                                                                       {AppEvent::Background, "background"},
                                                                       {AppEvent::Restored, "restored"}}};

std::vector<AppEvent> queued;
bool asleepNow = false;
// Whether the scene has been told that the application left, and not yet that it came back.
bool paused = false;

bool Sleeps(AppEvent event) { return event == AppEvent::Minimised || event == AppEvent::Background; }

void Tell(bool nowPaused) {
    Scene* scene = Scene::current();
    if (!scene) return;
    for (Component* c : scene->components())
        if (c->isActiveAndEnabled()) c->OnApplicationPause(nowPaused);
}
}  // namespace

std::string_view AppEventName(AppEvent event) {
    for (const auto& [e, name] : kNames)
        if (e == event) return name;
    return "?";
}

bool AppEventFromName(std::string_view name, AppEvent& event) {
    for (const auto& [e, n] : kNames)
        if (n == name) {
            event = e;
            return true;
        }
    return false;
}

AppLifecycle::AppLifecycle() {
    queued.clear();
    asleepNow = false;
    paused = false;
}

AppLifecycle::~AppLifecycle() { queued.clear(); }

void AppLifecycle::Queue(AppEvent event) {
    queued.push_back(event);
    // Asleep only after the frame that pauses and saves; awake at once, for the frame that resumes.
    if (!Sleeps(event)) asleepNow = false;
}

bool AppLifecycle::asleep() { return asleepNow; }

void AppLifecycle::BeginFrame() {
    if (queued.empty()) return;
    // Only where the frame finds the application counts: a window that hides and shows again
    // while it opens has not left the player.
    const AppEvent last = queued.back();
    queued.clear();
    asleepNow = Sleeps(last);
    const bool leaving = last != AppEvent::Restored;
    if (leaving == paused) return;
    paused = leaving;
    Log::Info(std::string("Application ") + (leaving ? "paused: " : "resumed: ") +
              std::string(AppEventName(last)));
    Tell(leaving);
    if (onApplicationPause) onApplicationPause(leaving);
}
