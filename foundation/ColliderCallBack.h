#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Component.h"

/// The kind of collider a ColliderCallBack waits for, by tag.
enum class ColliderObject { Hreo = 0, HeroPick = 1, Enemy = 2 };

/// Raises OnComepele when a collider carrying the tag chosen by colliderType enters the trigger
/// on this object.
class ColliderCallBack : public Component {
public:
    ColliderObject colliderType = ColliderObject::HeroPick;
    /// Set in the scene; may be empty.
    std::function<void()> OnComepele;

    /// "Hero", "HeroPick" or "Enemy"; empty for any other value (which matches no tag).
    static std::string_view TagOf(ColliderObject type);

    void OnTriggerEnter2D(Collider2D* other) override;
};
