#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

/// Turns the pointer events of one object into plain callbacks; an empty callback is skipped.
class EventTriggerListener : public Component,
                             public IPointerClickHandler,
                             public IPointerDownHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public IPointerUpHandler,
                             public IDragHandler,
                             public IEndDragHandler {
public:
    using VoidDelegate = std::function<void(GameObject*)>;
    /// Receives the object and the pointer's movement since the last drag event (screen pixels).
    using VectorDelegate = std::function<void(GameObject*, Vector2)>;

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
    VectorDelegate onDrag;
    VoidDelegate onDragOut;

    /// The object's listener, added when it has none. Null object: logs
    /// "EventTriggerListener_go_is_NULL" and returns nullptr.
    static EventTriggerListener* Get(GameObject* go);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    /// Selection changes: called by whatever selects the object (the event system sends none).
    void OnSelect();
    void OnUpdateSelected();
};
