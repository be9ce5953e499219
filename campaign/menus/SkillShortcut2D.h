#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

class HeroDate;
class HeroMove;
class Image;

/// One skill shortcut button of the battle screen. A press asks to cast its skill: granted when a
/// skill is loaded, the button is not cooling down, the hero is controllable and has the mana;
/// a grant starts the cool-down, whose mask shrinks from full to empty. The caller casts.
class SkillShortcut2D : public Component {
public:
    /// The skill carried (2001, 2002, 2003). Scene.
    int32_t id = 0;
    /// A key that presses the button; None for no key. Scene.
    KeyCode hotKey = KeyCode::None;
    /// The child "mask"'s filled image: 1 covers the button, 0 uncovers it.
    Weak<Image> mask;
    /// Cooling down.
    bool isOn = false;
    /// No skill loaded. Scene.
    bool isEmpty = true;
    /// Seconds of cool-down left.
    float timer = 0;
    /// Cool-down length in seconds: the record's CT when loaded, 0 when not.
    float CdRate = 2;
    /// Mana one cast costs: the record's CMV when loaded.
    float costMp = 0;
    /// The hero, from the battle manager's slots before the first frame.
    Weak<HeroDate> _heroDate;
    Weak<HeroMove> _heroMove;
    /// The button's own picture.
    Weak<Image> skillIcon;

    /// Takes its image and the child "mask" (fill 0).
    void Awake() override;
    /// Takes the hero, then loads or unloads by isEmpty.
    void Start() override;
    /// The hot key, and the cool-down's mask.
    void Update() override;
    /// id, isEmpty, isOn, timer and the mask's fill ("mask").
    void OnProbe(Json& out) override;

    /// Carries its skill: cool-down and cost from the record, icon "button/" + id.
    void Load();
    /// Carries nothing: icon "button/null".
    void UnLoad();
    /// A request to cast; true starts the cool-down. Without the mana the mask fills and it is refused.
    bool OnClick();
    /// Mask 0 when the hero can pay costMp, 1 when not.
    void Refresh();
    /// Does nothing.
    void SetSkillToButton(int32_t skillId, bool isLoad);
};
