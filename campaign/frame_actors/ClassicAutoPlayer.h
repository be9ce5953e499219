#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

class GameObject;

/// A bot for the classic battles that plays with the keys a player has: it holds W, A, S, D to walk
/// the frame-animated hero onto a mark beside the nearest living foe (lined up in depth, facing it)
/// and presses J for the combo and U, I, O for the skills when mana allows. It reads only what the
/// screen shows (where the hero and the foes stand, the hero's bars) and waits while the result
/// panel or the revive offer is up.
class ClassicAutoPlayer : public Component {
public:
    /// Standing this far from the foe in x, world units (the blow reaches about 2).
    float standOff = 1.0f;
    /// Depth difference accepted before striking, world units (the hero's blows allow 0.2).
    float depthTolerance = 0.1f;
    /// Seconds between combo presses.
    float attackEvery = 0.15f;
    /// Seconds between tries of a skill.
    float skillEvery = 2.5f;

    void Update() override;
    void OnDisable() override;
    /// What it does ("fight", "walk", "wait") and its target's x.
    void OnProbe(Json& out) override;

private:
    GameObject* NearestFoe(Vector2 from) const;
    bool OnScreen(const char* path) const;
    void Hold(KeyCode key, bool down);
    void Tap(KeyCode key);
    void ReleaseAll();

    std::string doing_ = "wait";
    float targetX_ = 0;
    float attackWait_ = 0;
    float skillWait_ = 0;
    int nextSkill_ = 0;
    bool held_[4] = {false, false, false, false};
    KeyCode tapped_ = KeyCode::None;
};
