#pragma once
#include "engine/physics/Collider2D.h"

/// A circle around `offset`; its radius grows with the larger of the object's two scales.
class CircleCollider2D : public Collider2D {
public:
    /// In the object's own units.
    float radius() const { return radius_; }
    void SetRadius(float r);

    bool WorldOutline(Outline& out) const override;

private:
    float radius_ = 0.5f;
};
