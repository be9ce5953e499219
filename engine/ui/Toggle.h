#pragma once
#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

class Graphic;
class ToggleGroup;

/// An on/off switch flipped by a click. In a ToggleGroup at most one toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Shown while on (a check mark), hidden while off.
    Weak<Graphic> graphic;
    /// Called with the new value whenever it changes, by a click or by SetIsOn.
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    /// Changes the value and the graphic without calling onValueChanged or the group.
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.Get(); }
    /// Joins `group` (nullptr leaves any group). A toggle that is on turns the group's others off.
    void SetGroup(ToggleGroup* group);

    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void UpdateGraphic();

    bool isOn_ = false;
    Weak<ToggleGroup> group_;
};
