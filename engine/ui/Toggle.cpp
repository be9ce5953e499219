/*
 * Keeps the on/off value, the graphic that shows it and the toggle's group in step; clicks end in
 * SetIsOn, which tells the group first and the listeners last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // The others go off, and their listeners run, before this toggle's own listeners do.
    if (on && group_) group_->NotifyToggleOn(this);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    UpdateGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first keeps the toggle from being listed in two groups.
    if (group_) group_->Unregister(this);
    group_ = group;
    if (!group) return;
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::Start() { UpdateGraphic(); }

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsUsable()) return;
    // The one toggle on in a group stays on until another is chosen.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}
