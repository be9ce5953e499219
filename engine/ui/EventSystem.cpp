#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Selectable.h"

namespace {
// Calls `call` on every enabled handler of type H on `object`. Index loop: a handler may add
// components. Returns whether any was found.
template <class H, class Call>
bool Execute(GameObject* object, Call call) {
    if (!object) return false;
    bool handled = false;
    const auto& components = object->components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!IsKindOf<H>(*c) || !c->isActiveAndEnabled()) continue;
        handled = true;
        call(*dynamic_cast<H*>(c));
    }
    return handled;
}

// The object itself or the first parent with an enabled handler of type H.
template <class H>
GameObject* HandlerOf(GameObject* object) {
    for (Transform* t = object ? &object->transform : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject->components())
            if (IsKindOf<H>(*c) && c->isActiveAndEnabled()) return t->gameObject;
    return nullptr;
}

// One ray cast into one canvas: what every visited object is tested against, and the hits so far.
struct HitQuery {
    const Transform& canvasSpace;
    Canvas* canvas;
    Vector2 screen;
    Vector2 point;
    std::vector<RaycastResult>& out;
};

// Nothing in an inactive object, or in a panel shrunk to nothing (waiting to pop in), can be hit.
bool MayHold(const Transform& t) {
    return t.gameObject->activeSelf() && t.localScale().x != 0 && t.localScale().y != 0;
}

// The hits on `t` and below it, in drawing order. Asked only for a transform that MayHold hits,
// so that the many hidden subtrees cost no call.
void CollectHits(const Transform& t, const HitQuery& q) {
    for (const auto& c : t.gameObject->components()) {
        Graphic* g = Graphic::Cast(c.get());
        if (g && g->enabled() && g->raycastTarget && g->Raycast(q.canvasSpace, q.point))
            q.out.push_back({t.gameObject, g, q.canvas, q.screen, q.point});
    }
    for (const Transform* child : t.children())
        if (MayHold(*child)) CollectHits(*child, q);
}
}  // namespace

EventSystem::EventSystem() : previous_(current_) { current_ = this; }

EventSystem::~EventSystem() {
    if (current_ == this) current_ = previous_;
}

EventSystem* EventSystem::current() { return current_; }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen, const Canvas* only) const {
    const Vector2 point = Canvas::ScreenToCanvasPoint(screen);
    std::vector<RaycastResult> out;
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    // Front to back: the last canvas drawn, and within it the last graphic drawn, comes first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (only && *it != only) continue;
        std::vector<RaycastResult> hits;
        const Transform& root = *(*it)->transform;
        if (MayHold(root)) CollectHits(root, {root, *it, screen, point, hits});
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
    return out;
}

RaycastResult EventSystem::Raycast(Vector2 screen) const {
    std::vector<RaycastResult> all = RaycastAll(screen);
    return all.empty() ? RaycastResult{} : all.front();
}

bool EventSystem::IsPointerOverGameObject() const {
    return Raycast(Canvas::WindowToScreenPoint(Input::pointerPosition())).isValid();
}

void EventSystem::BeginFrame() {
    if (firstFrame_) {
        firstFrame_ = false;
        if (firstSelectedGameObject) selected_ = firstSelectedGameObject;
    }
    const Vector2 screen = Canvas::WindowToScreenPoint(Input::pointerPosition());
    // Ray casting walks the whole canvas: do it only when the pointer did something. A pointer at
    // rest keeps what it was over (a destroyed object reads as nothing).
    const bool acted = Input::GetPointerDown() || Input::GetPointerUp() || screen != data_.position;
    if (acted || !hasCast_) {
        hasCast_ = true;
        data_.position = screen;
        data_.pointerCurrentRaycast = Raycast(screen);
        UpdateHover(data_.pointerCurrentRaycast.gameObject.Get());
    }
    const RaycastResult hit = data_.pointerCurrentRaycast;
    if (Input::GetPointerDown()) {
        // Released and pressed again within one frame: finish the old press first.
        if (pressed_) Release();
        Press(hit);
    }
    if (pressed_) Drag();
    if (pressed_ && !Input::GetPointer()) Release();
}

void EventSystem::SceneCleared() {
    data_ = PointerEventData{};
    selected_.Reset();
    hovered_.clear();
    pressed_ = false;
    firstFrame_ = true;
    hasCast_ = false;
}

void EventSystem::UpdateHover(GameObject* hit) {
    std::vector<Weak<GameObject>> chain;
    for (Transform* t = hit ? &hit->transform : nullptr; t; t = t->parent())
        chain.emplace_back(t->gameObject);
    auto contains = [](const std::vector<Weak<GameObject>>& list, const Weak<GameObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    const std::vector<Weak<GameObject>> before = std::move(hovered_);
    hovered_ = chain;
    data_.pointerEnter = hit;
    for (const Weak<GameObject>& o : before)
        if (o && !contains(chain, o))
            Execute<IPointerExitHandler>(o.Get(), [&](auto& h) { h.OnPointerExit(data_); });
    for (const Weak<GameObject>& o : chain)
        if (o && !contains(before, o))
            Execute<IPointerEnterHandler>(o.Get(), [&](auto& h) { h.OnPointerEnter(data_); });
}

void EventSystem::Press(const RaycastResult& hit) {
    pressed_ = true;
    data_.pressPosition = data_.position;
    data_.pointerPressRaycast = hit;
    data_.delta = data_.canvasDelta = {};
    data_.dragging = false;
    data_.eligibleForClick = true;
    lastDragPosition_ = data_.position;

    GameObject* target = hit.gameObject.Get();
    selected_ = HandlerOf<Selectable>(target);
    GameObject* pressed = nullptr;
    for (Transform* t = target ? &target->transform : nullptr; t && !pressed; t = t->parent())
        if (Execute<IPointerDownHandler>(t->gameObject, [&](auto& h) { h.OnPointerDown(data_); }))
            pressed = t->gameObject;
    // Something clickable that ignores the down still takes the press.
    data_.pointerPress = pressed ? pressed : HandlerOf<IPointerClickHandler>(target);
    data_.pointerDrag = HandlerOf<IDragHandler>(target);
}

void EventSystem::Drag() {
    GameObject* drag = data_.pointerDrag.Get();
    if (!drag) return;
    const float scale = Screen::letterbox().scale;
    if (!data_.dragging) {
        const Vector2 moved = (data_.position - data_.pressPosition) / scale;
        if (moved.Magnitude() < dragThreshold) return;
        data_.dragging = true;
        data_.delta = data_.position - lastDragPosition_;
        data_.canvasDelta = data_.delta / scale;
        Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(data_); });
    }
    if (data_.position == lastDragPosition_) return;
    // A drag taken by another object than the pressed one ends that press without a click.
    if (GameObject* press = data_.pointerPress.Get(); press && press != drag) {
        Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data_); });
        data_.pointerPress.Reset();
        data_.eligibleForClick = false;
    }
    data_.delta = data_.position - lastDragPosition_;
    data_.canvasDelta = data_.delta / scale;
    lastDragPosition_ = data_.position;
    Execute<IDragHandler>(drag, [&](auto& h) { h.OnDrag(data_); });
}

void EventSystem::Release() {
    pressed_ = false;
    GameObject* press = data_.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data_); });
    GameObject* clickTarget = HandlerOf<IPointerClickHandler>(data_.pointerCurrentRaycast.gameObject.Get());
    if (press && press == clickTarget && data_.eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(data_); });
    if (data_.dragging)
        if (GameObject* drag = data_.pointerDrag.Get())
            Execute<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(data_); });
    data_.pointerPress.Reset();
    data_.pointerDrag.Reset();
    data_.dragging = false;
    data_.eligibleForClick = false;
}
