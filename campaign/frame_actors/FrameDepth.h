#pragma once

class SpriteRenderer;
class Transform;

/// Depth order of the frame-animated foes against the other characters of the registry.
class FrameDepth {
public:
    /// While `self` is on screen: for every other registered character within 1 unit that has a
    /// child "body" with a sprite, `body` draws just behind it when that one stands lower (nearer
    /// the viewer) and just in front when it stands higher; the last such character decides.
    static void Sort(const Transform& self, SpriteRenderer* body);
};
