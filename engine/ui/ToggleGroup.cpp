/*
 * Holds weak references to the toggles that joined and switches the others off when one reports
 * going on. Those calls do not come back here, since a toggle reports only when it goes on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Weak<Toggle>& w : toggles_)
        if (Toggle* t = w.Get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    // Walks a copy, because listeners run by SetIsOn may make toggles join or leave.
    for (const Weak<Toggle>& w : std::vector<Weak<Toggle>>(toggles_))
        if (Toggle* t = w.Get()) t->SetIsOn(false);
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Entries whose toggle is gone are swept out too.
    std::erase_if(toggles_, [toggle](const Weak<Toggle>& w) { return !w || w.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    for (const Weak<Toggle>& w : std::vector<Weak<Toggle>>(toggles_))
        if (Toggle* t = w.Get(); t && t != toggle) t->SetIsOn(false);
}

void ToggleGroup::Start() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const Weak<Toggle>& w : toggles_)
        if (Toggle* t = w.Get()) {
            t->SetIsOn(true);
            return;
        }
}
