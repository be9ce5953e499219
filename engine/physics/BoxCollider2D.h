#pragma once
#include "engine/physics/Collider2D.h"

/// A rectangle centred on `offset`, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    /// Width and height in the object's own units.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s);

    bool WorldOutline(Outline& out) const override;

private:
    Vector2 size_{1, 1};
};
