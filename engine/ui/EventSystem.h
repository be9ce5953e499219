#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

class Canvas;

/// Turns the primary pointer into UI events each frame. It ray casts into the canvases (the
/// frontmost graphic that is active, a raycast target and hit by the point) and calls the
/// handler interfaces (IPointerDownHandler and the others) on the components of the hit object,
/// or of the first parent that handles the event. Add it to the engine after the system that
/// applies input, so handlers run before any Update of the same frame. Creating one makes it
/// current.
class EventSystem : public EngineSystem {
public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The last one created that still exists; nullptr when there is none.
    static EventSystem* current();

    /// Canvas units a press must move before a drag begins.
    float dragThreshold = 10;
    /// Selected when the first frame of a scene is processed.
    Weak<GameObject> firstSelectedGameObject;

    /// The button, toggle or slider last pressed; a press on anything else clears it.
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    /// True when the pointer is over a UI element that takes hits.
    bool IsPointerOverGameObject() const;
    /// Every graphic hit at a screen point (origin bottom left, y up), frontmost first; only those
    /// of `only` when given.
    std::vector<RaycastResult> RaycastAll(Vector2 screen, const Canvas* only = nullptr) const;
    /// The frontmost hit; invalid when nothing is hit.
    RaycastResult Raycast(Vector2 screen) const;

    /// The pointer's state as of the last frame processed.
    const PointerEventData& pointerEventData() const { return data_; }

    /// Reads Input's pointer and sends the events of this frame.
    void BeginFrame() override;
    void SceneCleared() override;

private:
    void UpdateHover(GameObject* hit);
    void Press(const RaycastResult& hit);
    void Drag();
    void Release();

    static inline EventSystem* current_ = nullptr;
    EventSystem* previous_;
    PointerEventData data_;
    Weak<GameObject> selected_;
    std::vector<Weak<GameObject>> hovered_;
    Vector2 lastDragPosition_;
    bool pressed_ = false;
    bool firstFrame_ = true;
    bool hasCast_ = false;
};
