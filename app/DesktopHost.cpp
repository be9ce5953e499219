/*
 * Answers the game's host calls off the phone by drawing a screen over the current scene and
 * posting a reply to the host inbox. Call opens the video or the exit question, and showing_ lets
 * only one of them be up at a time. Button handlers merely store their reply in pending_.
 * BeginFrame then closes the screen and posts that reply, and it also runs the video's clock, so a
 * video can end with no click at all.
 */
#include "app/DesktopHost.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostInbox.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/HostCallbacks.h"
#include "scenes/campaign/MenuArt.h"
#include "scenes/ui/UiKit.h"

namespace {
// The stand-in's screens: one object, drawn over every canvas of the game.
constexpr const char* kScreen = "HostStandIn";
constexpr int kOverEverything = 1000;
// An alpha of 0.7 leaves the game faintly visible behind the screen.
constexpr Color kDim{0, 0, 0, 0.7f};

Transform* OpenScreen(Scene& scene) {
    GameObject* root = scene.CreateObject(kScreen);
    root->AddComponent<Canvas>()->sortingOrder = kOverEverything;
    Image* dim =
        UiKit::Panel(scene, {.name = "dim", .parent = &root->transform, .size = {1280, 720}, .color = kDim});
    // Callers hang their widgets under the dim panel, not the root, which is why BeginFrame looks
    // for the count at "HostStandIn/dim/count".
    return dim->transform;
}
}  // namespace

bool DesktopHost::Wanted(bool asked) { return asked && !Application::IsAndroid(); }

// Both video methods open the same screen, and arg is used only in the log line.
void DesktopHost::Call(std::string_view method, int arg) {
    if (method == "playVedio" || method == "playVedio2") {
        ShowVideo();
    } else if (method == "exit") {
        AskExit();
    } else {
        Log::Info("host stand-in: " + std::string(method) + "(" + std::to_string(arg) + ")");
    }
}

void DesktopHost::ShowVideo() {
    Scene* scene = Scene::current();
    // A request that comes while a screen is up is dropped without a reply. The test stands before
    // BeginBuild, so leaving here never skips the matching EndBuild.
    if (!scene || showing_ != Showing::Nothing) return;
    scene->BeginBuild();
    Transform* screen = OpenScreen(*scene);
    UiKit::Panel(*scene, {.name = "video",
                          .parent = screen,
                          .position = {0, 40},
                          .size = {640, 360},
                          .sprite = MenuArt::Picture("UI/host/video", {640, 360})});
    UiKit::Label(*scene, {.name = "caption",
                          .parent = screen,
                          .position = {0, 260},
                          .size = {640, 50},
                          .text = "Video ad",
                          .fontSize = 36});
    // Made without text, because BeginFrame writes the remaining seconds into it.
    UiKit::Label(
        *scene,
        {.name = "count", .parent = screen, .position = {250, 180}, .size = {100, 60}, .fontSize = 40});
    UiKit::LabelButton(*scene,
                       {.name = "btn_close",
                        .parent = screen,
                        .position = {0, -250},
                        .size = MenuArt::kSmallButtonSize,
                        .caption = "Close",
                        .onClick =
                            [this] {
                                // The click only records the reply. Destroying the screen here
                                // would remove the button while its own handler is still running,
                                // so that is left to BeginFrame.
                                pending_ = {{"ReliveFromJava", "false"}};
                            },
                        .sprite = MenuArt::Picture(MenuArt::kSmallButton, MenuArt::kSmallButtonSize)});
    scene->EndBuild();
    showing_ = Showing::Video;
    videoStart_ = Time::unscaledTime;
    // Cleared for each video, or a second one would never report that it had loaded.
    loadReported_ = false;
}

void DesktopHost::AskExit() {
    Scene* scene = Scene::current();
    if (!scene || showing_ != Showing::Nothing) return;
    // The campaign's start screen and the championship's main menu answer to different names.
    const std::string method =
        scene->Find(HostCallbacks::ReceiverOf("ExitFromJava")) ? "ExitFromJava" : "OnExitFromJava";
    scene->BeginBuild();
    Transform* screen = OpenScreen(*scene);
    UiKit::Panel(*scene, {.name = "board",
                          .parent = screen,
                          .size = {600, 360},
                          .sprite = MenuArt::Picture("UI/menu/panel_dialog", {600, 360})});
    UiKit::Label(*scene, {.name = "question",
                          .parent = screen,
                          .position = {0, 70},
                          .size = {520, 60},
                          .text = "Quit the game?",
                          .fontSize = 40});
    UiKit::LabelButton(*scene,
                       {.name = "btn_quit",
                        .parent = screen,
                        .position = {-130, -70},
                        .size = MenuArt::kSmallButtonSize,
                        .caption = "Quit",
                        .onClick =
                            [this, method] {
                                // The method name is captured by copy because the handler runs
                                // long after AskExit has returned.
                                pending_ = {{method, "true"}};
                            },
                        .sprite = MenuArt::Picture(MenuArt::kSmallButton, MenuArt::kSmallButtonSize)});
    UiKit::LabelButton(*scene,
                       {.name = "btn_stay",
                        .parent = screen,
                        .position = {130, -70},
                        .size = MenuArt::kSmallButtonSize,
                        .caption = "Stay",
                        .onClick =
                            [this, method] {
                                pending_ = {{method, "false"}};
                            },
                        .sprite = MenuArt::Picture(MenuArt::kSmallGreenButton, MenuArt::kSmallButtonSize)});
    scene->EndBuild();
    // There is no clock for this screen: it stays until a button is pressed or the scene is
    // cleared.
    showing_ = Showing::Exit;
}

void DesktopHost::BeginFrame() {
    // A button's reply goes before the video's clock. If Close was pressed just before the time
    // ran out, the game hears "false" and not "true", and a video closed before loadTime never
    // reports loading.
    if (pending_) {
        // This copies the pair, so both strings outlive the reset on the next line. A reference
        // would be left dangling.
        const auto [method, text] = *pending_;
        pending_.reset();
        Close();
        Answer(method, text);
        return;
    }
    if (showing_ != Showing::Video) return;
    const double shown = Time::unscaledTime - videoStart_;
    if (!loadReported_ && shown >= loadTime) {
        loadReported_ = true;
        Answer("LoadVedioSeccessFromJava", "true");
    }
    // The label is found by path each frame instead of through a kept pointer, so a missing one is
    // simply skipped. Rounding up makes the count end on 1: with watchTime 3, 0.2 seconds shown
    // gives 3 and 2.5 gives 1.
    if (Scene* scene = Scene::current())
        if (GameObject* count = scene->Find(std::string(kScreen) + "/dim/count"))
            if (auto* text = count->GetComponent<Text>())
                text->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0, watchTime - shown))));
    // Tested after the load report, so if one long frame passes both times, the load reply is
    // still posted first.
    if (shown >= watchTime) {
        Close();
        Answer("ReliveFromJava", "true");
    }
}

void DesktopHost::Answer(const std::string& method, const std::string& text) {
    // Like the phone's, the answer waits for the start of the next frame.
    HostInbox::Post({"", method, text});
}

void DesktopHost::Close() {
    // Without a scene or screen there is nothing to destroy, but showing_ is still reset so that
    // later requests can open a screen.
    if (Scene* scene = Scene::current())
        if (GameObject* screen = scene->Find(kScreen)) scene->Destroy(screen);
    showing_ = Showing::Nothing;
}

void DesktopHost::SceneCleared() {
    // Destroys nothing and posts nothing: an unanswered request ends here, and a stored reply is
    // dropped so that it cannot reach the new scene.
    showing_ = Showing::Nothing;
    pending_.reset();
}
