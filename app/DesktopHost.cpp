#include "app/DesktopHost.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/HostCallbacks.h"
#include "scenes/UiKit.h"
#include "scenes/campaign/MenuArt.h"

namespace {
// The stand-in's screens: one object, drawn over every canvas of the game.
constexpr const char* kScreen = "HostStandIn";
constexpr int kOverEverything = 1000;
constexpr Color kDim{0, 0, 0, 0.7f};
constexpr Vector2 kCentre{0.5f, 0.5f};

Transform* OpenScreen(Scene& scene) {
    GameObject* root = scene.CreateObject(kScreen);
    root->AddComponent<Canvas>()->sortingOrder = kOverEverything;
    Image* dim = UiKit::Panel(scene, "dim", &root->transform, kCentre, {0, 0}, {1280, 720}, kDim);
    return dim->transform;
}
}  // namespace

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
    if (!scene || showing_ != Showing::Nothing) return;
    scene->BeginBuild();
    Transform* screen = OpenScreen(*scene);
    UiKit::Panel(*scene, "video", screen, kCentre, {0, 40}, {640, 360}, Color::White(),
                 MenuArt::Picture("UI/host/video", {640, 360}));
    UiKit::Label(*scene, "caption", screen, kCentre, {0, 260}, {640, 50}, "Video ad", 36);
    UiKit::Label(*scene, "count", screen, kCentre, {250, 180}, {100, 60}, "", 40);
    MenuArt::FaceButton(*scene, "btn_close", screen, kCentre, {0, -250}, MenuArt::kSmallButtonSize,
                        MenuArt::kSmallButton, "Close", [this] {
                            pending_ = {{"ReliveFromJava", "false"}};
                        });
    scene->EndBuild();
    showing_ = Showing::Video;
    videoStart_ = Time::unscaledTime;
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
    UiKit::Panel(*scene, "board", screen, kCentre, {0, 0}, {600, 360}, Color::White(),
                 MenuArt::Picture("UI/menu/panel_dialog", {600, 360}));
    UiKit::Label(*scene, "question", screen, kCentre, {0, 70}, {520, 60}, "Quit the game?", 40);
    MenuArt::FaceButton(*scene, "btn_quit", screen, kCentre, {-130, -70}, MenuArt::kSmallButtonSize,
                        MenuArt::kSmallButton, "Quit", [this, method] {
                            pending_ = {{method, "true"}};
                        });
    MenuArt::FaceButton(*scene, "btn_stay", screen, kCentre, {130, -70}, MenuArt::kSmallButtonSize,
                        MenuArt::kSmallGreenButton, "Stay", [this, method] {
                            pending_ = {{method, "false"}};
                        });
    scene->EndBuild();
    showing_ = Showing::Exit;
}

void DesktopHost::BeginFrame() {
    if (pending_) {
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
    if (Scene* scene = Scene::current())
        if (GameObject* count = scene->Find(std::string(kScreen) + "/dim/count"))
            if (auto* text = count->GetComponent<Text>())
                text->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0, watchTime - shown))));
    if (shown >= watchTime) {
        Close();
        Answer("ReliveFromJava", "true");
    }
}

void DesktopHost::Answer(const std::string& method, const std::string& text) {
    HostCallbacks::Deliver(HostCallbacks::ReceiverOf(method), method, text);
}

void DesktopHost::Close() {
    if (Scene* scene = Scene::current())
        if (GameObject* screen = scene->Find(kScreen)) scene->Destroy(screen);
    showing_ = Showing::Nothing;
}

void DesktopHost::SceneCleared() {
    showing_ = Showing::Nothing;
    pending_.reset();
}
