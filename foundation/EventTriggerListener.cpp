/*
 * Forwards each pointer or selection event to the callback stored for it, passing the listener's
 * own object. Get is the way to obtain a listener: it reuses the one on the object, so callers
 * share its callbacks, and assigning one replaces what another caller had set there.
 */
#include "foundation/EventTriggerListener.h"

#include "engine/core/Log.h"

namespace {
void Raise(const EventTriggerListener::VoidDelegate& callback, GameObject* go) {
    if (callback) callback(go);
}
}  // namespace

EventTriggerListener* EventTriggerListener::Get(GameObject* go) {
    if (!go) {
        Log::Warn("EventTriggerListener_go_is_NULL");
        return nullptr;
    }
    if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
    return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(PointerEventData&) { Raise(onClick, gameObject); }
void EventTriggerListener::OnPointerDown(PointerEventData&) { Raise(onDown, gameObject); }
void EventTriggerListener::OnPointerEnter(PointerEventData&) { Raise(onEnter, gameObject); }
void EventTriggerListener::OnPointerExit(PointerEventData&) { Raise(onExit, gameObject); }
void EventTriggerListener::OnPointerUp(PointerEventData&) { Raise(onUp, gameObject); }
void EventTriggerListener::OnSelect() { Raise(onSelect, gameObject); }
void EventTriggerListener::OnUpdateSelected() { Raise(onUpdateSelect, gameObject); }

// Does not go through Raise, because this callback also takes the movement.
void EventTriggerListener::OnDrag(PointerEventData& eventData) {
    if (onDrag) onDrag(gameObject, eventData.delta);
}

// The end of a drag is reported through onDragOut.
void EventTriggerListener::OnEndDrag(PointerEventData&) { Raise(onDragOut, gameObject); }
