#pragma once
#include <box2d/box2d.h>

#include <vector>

class Collider2D;

/// One convex part of a collider's shape in the physics world, in the frame of the body it hangs
/// on, with its leaf in the broad phase.
struct ColliderPiece {
    Collider2D* collider = nullptr;  // nullptr while the slot is free
    b2Body* body = nullptr;
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool round = false;
    int32 proxy = b2_nullNode;
    b2AABB box{};                  // the shape's box where the broad phase last had it
    b2AABB unturned{};             // a polygon's box on an unturned body at the origin
    bool moved = false;            // its body moved since then
    uint32_t moves = 0;            // times the broad phase followed it
    std::vector<size_t> contacts;  // where its contacts stand in the system's list

    const b2Shape& shape() const {
        if (round) return circle;
        return polygon;
    }
};
