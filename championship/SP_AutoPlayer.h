#pragma once
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class GameObject;
class Image;

/// A bot that plays an arena match the way a player does: it looks at what the screen shows (the
/// fighter, the boss, supplies lying on the floor, the fighter's health bar and the skill buttons'
/// masks) and answers through the joystick axes and the attack and skill keys (J, U, I, O). It
/// never touches the match's own objects, and stops once the result panel is up.
class SP_AutoPlayer : public Component {
public:
    /// The fighter's health bar. Scene.
    Weak<Image> hpBar;
    /// The masks of the three skill buttons: shown while a button cannot be used. Scene.
    Weak<GameObject> skillMasks[3];

    /// Standing this far from the boss in x before striking, world units (a blow reaches 2).
    float standOff = 1.2f;
    /// Depth difference accepted before striking, world units (a blow reaches 0.8 in depth).
    float depthTolerance = 0.3f;
    /// Below this share of its health the fighter goes for a supply when one lies on the floor.
    float hurtShare = 0.6f;
    /// Walking toward its mark this long without moving means the floor's edge holds the fighter
    /// back (its mark, or the boss, lies beyond it): it then walks back from the edge for
    /// `retreatFor`, so the boss follows it onto open floor or it passes to the boss's other side.
    /// Seconds.
    float blockedFor = 0.6f;
    float retreatFor = 1.0f;

    void Update() override;
    void OnDisable() override;
    /// What the bot is doing ("fight", "supply", "wait") and the stick it holds.
    void OnProbe(Json& out) override;

private:
    void Fight(const GameObject* fighter, Vector2 me, Vector2 boss);
    /// Counts the time the fighter walks in x without moving; true while it should back away.
    bool Retreating(const GameObject* fighter, Vector2 me);
    bool NearestSupply(Vector2 me, Vector2& at) const;
    void Steer(float h, float v);
    void Press(int key);
    void ReleaseKeys();

    const char* doing = "wait";
    float stickH = 0, stickV = 0;
    int heldKey = -1;
    int nextSkill = 0;
    float attackWait = 0;
    float lastX = 0;
    float blockedTime = 0;
    float retreatTime = 0;
    float retreatH = 0;
    bool backingOff = false;
};
