#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Toggle;

/// Keeps at most one of its toggles on (exactly one unless allowSwitchOff). Toggles join with
/// Toggle::SetGroup.
class ToggleGroup : public Component {
public:
    /// The toggle that is on may be clicked off, leaving none on.
    bool allowSwitchOff = false;

    /// The first toggle that is on, nullptr when none is.
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff();

    /// Called by Toggle.
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    /// `toggle` was switched on: every other one goes off (and says so).
    void NotifyToggleOn(Toggle* toggle);

    /// Before the first frame: with none on and switching off not allowed, the first one goes on.
    void Start() override;

private:
    std::vector<Weak<Toggle>> toggles_;
};
