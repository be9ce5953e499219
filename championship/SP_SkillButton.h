#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameObject;
class Image;
class Text;

/// One skill button's cool-down and availability: a dark mask whose fill runs down with the
/// cool-down, the whole seconds left, and a full mask while the mana is short.
class SP_SkillButton : public Component {
public:
    /// The cool-down is running.
    bool isOn = false;
    /// Enough mana: the button may start a skill.
    bool canClick = true;
    /// Length of the running cool-down, seconds.
    int32_t cdTime = 0;
    /// Mana price this button shows.
    int32_t costMP = 0;
    /// Seconds of cool-down left.
    float timerCount = 0;
    /// Children "mask" (a filled image) and "countNum", found at creation.
    Weak<Image> image_mask;
    Weak<Text> text_count;

    void Awake() override;
    /// Hides the mask and the count.
    void Start() override;
    /// Runs the cool-down.
    void Update() override;
    /// isOn, canClick, timerCount, costMP.
    void OnProbe(Json& out) override;

    /// Starts a cool-down of `_cdTime` seconds; false when the button is off or already cooling.
    bool OnClick(int32_t _cdTime);
    void SetCostSkillMP(int32_t val);
    /// Off with a full mask; stops a running cool-down.
    void CanNotClick();
    /// Off when `_remainMP` is 0 or below the price; otherwise on again (a running cool-down goes on).
    void Resfresh(int32_t _remainMP);

private:
    void ShowMask(bool shown, float fill);
    void ShowCount(bool shown, const std::string& text);
};
