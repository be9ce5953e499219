#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class GameObject;

/// Position, rotation (degrees, counter-clockwise) and scale of an object relative to its parent.
/// A negative x scale mirrors the object and everything under it.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject(&owner), changedAt_(++changes_) {}

    GameObject* const gameObject;

    Vector2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector2 p);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vector2 localScale() const { return localScale_; }
    void SetLocalScale(Vector2 s);

    /// World position, rotation in degrees, and the product of every scale up the tree. Inline, and
    /// a child's kept until it or one above it changes: actors ask for positions many times a frame.
    [[gnu::always_inline]] Vector2 position() const {
        if (!parent_) return localPosition_;
        return positionKnown_ ? position_ : ComputePosition();
    }
    void SetPosition(Vector2 p);
    float rotation() const;
    void SetRotation(float degrees);
    Vector2 lossyScale() const;

    void Translate(Vector2 delta) { SetPosition(position() + delta); }

    /// Points and directions between this transform's space and the world.
    /// Always inline: every position() of a child asks it.
    [[gnu::always_inline]] Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const;

    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the object keeps where it stands in the world.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// A child by name, or a path of names separated by '/' ("HeroControl/btn_attack").
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    /// Moves on whenever this transform or one above it changes or is re-parented; a transform made
    /// later never starts at a stamp an earlier one had. An answer worked out from transforms holds
    /// while the same transforms show the same stamps.
    uint64_t changeStamp() const { return changedAt_; }

private:
    friend class Scene;
    friend class GameObject;
    struct Affine {
        float a, b, c, d, tx, ty;  // x' = a*x + c*y + tx; y' = b*x + d*y + ty
        Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    };
    Affine LocalMatrix() const;
    /// Kept until this transform or one above it changes.
    Affine WorldMatrix() const { return worldKnown_ ? world_ : ComputeWorldMatrix(); }
    Affine ComputeWorldMatrix() const;
    Vector2 ComputePosition() const;
    void Changed();
    /// Inline for the many transforms without children; the children's pass is a call.
    void MarkWorldChanged() {
        worldKnown_ = false;
        positionKnown_ = false;
        changedAt_ = changes_;
        if (!children_.empty()) MarkChildrenChanged();
    }
    void MarkChildrenChanged();
    void NotifyChanged();
    /// Marks this transform and those above it as holding a component that may mirror it.
    void MayListen();
    /// Adds `child` last. A first child brings room for a few: effects are built with several.
    void AddChild(Transform* child) {
        if (children_.capacity() == 0) children_.reserve(kChildrenAtOnce);
        children_.push_back(child);
    }
    static constexpr size_t kChildrenAtOnce = 4;

    Vector2 localPosition_{};
    float localRotation_ = 0;
    Vector2 localScale_{1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Affine world_{};
    // A child's world position, as the parent's world matrix places it; forgotten with the matrix
    // (the two flags side by side, so one store forgets both).
    mutable Vector2 position_{};
    mutable bool worldKnown_ = false;
    mutable bool positionKnown_ = false;
    // False only when no component here or below mirrors the transform, so a change passes the
    // subtree by. Set up the tree at once when a component joins or a subtree moves under another;
    // cleared after a change has reached the whole subtree and found nobody.
    bool mayListen_ = false;
    uint64_t changedAt_;
    static inline uint64_t changes_ = 0;
};
