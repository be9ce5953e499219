#pragma once
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class GameObject;

/// A bot that plays a campaign battle the way a player does: it looks at what the screen shows
/// (the hero, awake enemies, coins and potions lying in the world, the hero's health and mana bars,
/// the skill buttons' cool-down masks) and answers through the joystick axes and the attack and
/// skill keys (J, U, I, O). It never touches the battle's own objects. It stops acting while the
/// result panel or the revive offer is on screen.
class AutoPlayer : public Component {
public:
    /// The hero's health and mana bars. Scene.
    Weak<Image> hpBar;
    Weak<Image> mpBar;
    /// The cool-down masks of the three skill buttons (U, I, O). Scene.
    Weak<Image> skillMasks[3];

    /// Standing this far in front of the target in x, world units (the blow reaches about 2).
    float standOff = 1.1f;
    /// Depth difference accepted before striking, world units (the blow reaches about 0.9).
    float depthTolerance = 0.3f;
    /// Mana fill needed before a skill is tried.
    float skillMana = 0.35f;
    /// Distance within which a coin or potion is worth fetching, world units.
    float pickupRange = 7.0f;

    void Update() override;
    void OnDisable() override;
    /// What the bot is doing: "fight", "pick", "walk", "break" (a cask in its way) or "wait", and
    /// the stick it holds.
    void OnProbe(Json& out) override;

private:
    // The axes and keys the bot holds this frame.
    void Steer(float h, float v);
    void Press(int key);
    void ReleaseKeys();
    bool OnScreen(const char* path) const;
    GameObject* NearestEnemy(Vector2 hero);
    bool NearestPickup(Vector2 hero, Vector2& at) const;
    void Fight(GameObject* hero, Vector2 heroPos, Vector2 enemyPos);
    /// Walks toward (h, v), breaking a whole cask that stands in the way (facing it and striking)
    /// or stepping around one that is breaking.
    void Walk(GameObject* hero, float h, float v);

    const char* doing = "wait";
    float stickH = 0, stickV = 0;
    int heldKey = -1;  // index into the key table while a key is down
    int nextSkill = 0;
    bool striking = false;     // lined up and hitting the target last frame
    Weak<GameObject> target_;  // the enemy fought, kept until another is clearly nearer
    float attackWait = 0;      // seconds until the next press
};
