#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Json;
class Text;

/// The revive offer: asks the host to play a video ad, counts down while it loads, and shows what
/// came of it: watched (the revive can be confirmed), dismissed (try again) or not loaded in time
/// (back to the menu). The revive itself is the battle manager's OnReliveClick.
class ShowVedioWindow : public Component {
public:
    /// The live window; empty once its object is gone.
    static inline Weak<ShowVedioWindow> share;

    /// The host reported the ad as loaded.
    bool isLoadVedioSeccess = false;
    /// A video request is running.
    bool isClick = false;
    /// The count-down figure and the window's message. Scene.
    Weak<Text> count_text;
    Weak<Text> title_text;
    /// Count-down value.
    int32_t count = 5;
    /// [0] watch, [1] decline, [2] confirm revive, [3] back to menu after a failed load, [4] watch
    /// again, [5] decline after a dismissed ad. Scene.
    std::array<Weak<GameObject>, 6> btns;
    std::string title_defaul = "Watching Video Ads can revive";
    std::string title_loading = "Loading Video……";
    std::string title_loading_fail = "Sorry , Video Ads Loading Failed . Go to Menu!";
    std::string title_seccess = "Video Ad completed.You Can Revive Now!";
    std::string title_fail = "Video Ads Dismissed, You Can't Revive,Try Again?";

    /// Registers the delayed calls and the host callbacks by name.
    ShowVedioWindow();

    void Awake() override;
    void Start() override;
    /// The revive state: isClick, isLoadVedioSeccess, count, the message and the buttons shown.
    void OnProbe(Json& out) override;

    /// Watch (buttons [0] and [4]): asks the host for the ad and starts the count-down.
    void OnOkClick();
    /// Decline (buttons [1], [3] and [5]): back to the start screen.
    void OnNoClick();
    /// One step of the count-down; the failure message when the host has not reported in time.
    void OnCount();
    /// Host callbacks: the ad loaded ("true"), and the ad watched ("true") or dismissed ("false").
    void LoadVedioSeccessFromJava(const std::string& key);
    void ReliveFromJava(const std::string& key);
    /// Test mode's stand-in for the host reporting the ad watched.
    void OnMoniJava();

private:
    void ShowButton(size_t index, bool shown);
    void SetTitle(const std::string& text);
    void ShowCount(bool shown);
};
