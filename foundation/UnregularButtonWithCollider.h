#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"

class PolygonCollider2D;
class Tweener;

/// A button shaped by the polygon of the PolygonCollider2D on its object: a click inside it plays
/// the tween forward and shows `bg`.
class UnregularButtonWithCollider : public Component, public IPointerClickHandler {
public:
    Weak<PolygonCollider2D> polygonCollider;
    /// Played forward on a hit (scene).
    Weak<Tweener> tween;
    /// Shown on a hit (scene).
    Weak<GameObject> bg;

    void Start() override;
    /// The click's screen point is taken with the screen centre as origin, in canvas units.
    void OnPointerClick(PointerEventData& eventData) override;
};
