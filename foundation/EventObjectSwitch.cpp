/*
 * Registers two named handlers in the constructor, both of which end in Switch with a different
 * flag. Switch looks the path up from this object's transform on each call, so no child pointer is
 * kept between calls.
 */
#include "foundation/EventObjectSwitch.h"

#include "engine/core/Log.h"

EventObjectSwitch::EventObjectSwitch() {
    Register("ShowObject", &EventObjectSwitch::ShowObject);
    Register("HideObject", &EventObjectSwitch::HideObject);
}

void EventObjectSwitch::ShowObject(const std::string& path) { Switch(path, true); }

void EventObjectSwitch::HideObject(const std::string& path) { Switch(path, false); }

void EventObjectSwitch::Switch(const std::string& path, bool on) {
    Transform* child = transform->Find(path);
    if (!child) {
        Log::Warn("EventObjectSwitch: " + gameObject->name + " has no child \"" + path + "\"");
        return;
    }
    child->gameObject->SetActive(on);
}
