#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Component.h"

/// Whose collider an SP_TriggerCallBack waits for, by tag.
enum class SP_ColliderObject : int32_t { Player = 0, Player_Leg = 1, Enemy = 2 };

/// A scene effect's trigger: it raises the events the scene binds when a collider carrying the tag
/// of `colliderType` enters it (OnTriggerStart) and, each physics step, while one stays in it
/// (OnTriggerStay); it may fly sideways and remove itself after `waitTime`.
class SP_TriggerCallBack : public Component {
public:
    SP_ColliderObject colliderType = SP_ColliderObject::Player;
    /// Flies sideways, to the left when `isLeft`, at `moveSpeed` world units per second.
    bool isMove = false;
    bool isLeft = true;
    float moveSpeed = 6;
    /// Removes its object `waitTime` seconds after its first frame.
    bool canDestroy = false;
    float waitTime = 0;
    /// Set in the scene; each may be empty.
    std::function<void()> OnTriggerStart;
    std::function<void()> OnTriggerStay;
    std::function<void()> OnTriggerEnd;

    /// "Player", "Player_Leg" or "Enemy"; empty for any other value (which matches no tag).
    static std::string_view TagOf(SP_ColliderObject type);
    /// Moves `t` sideways by `moveSpeed` world units per second of this frame, facing the way it
    /// goes (local scale x -1 to the left, 1 to the right).
    static void Fly(Transform& t, bool isLeft, float moveSpeed);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    /// Raises OnTriggerEnd for a collider of the awaited kind. The engine's exit notice does not
    /// call it: whoever ends the contact does.
    void EndTrigger(Collider2D* other);

private:
    bool Awaited(const Collider2D* other) const;
};
