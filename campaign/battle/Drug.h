#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class AudioClip;
class BoxCollider2D;
class SpriteRenderer;

/// A potion on the floor, on the child of its pick-up object that carries its picture and trigger.
/// It can be picked up 0.2 s after it appears; the hero's pick-up area ("HeroPick") puts it into
/// the bag while its picture flies to the bag button.
class Drug : public Component {
public:
    Drug();

    /// The bag's potion page (PackWindow) puts itself here when it is created. It answers
    /// "PickItem" with a potion id: one potion of that kind goes into the bag.
    static inline Weak<Component> packWindow;

    /// Potion kind: the key into the potion catalogue.
    int32_t id = 3001;
    /// Its picture, taken from its sprite renderer when it is created.
    SpriteRef _sprite;
    /// Played when it is picked up.
    AudioClip* sound = nullptr;
    BoxCollider2D* _boxCollider = nullptr;
    SpriteRenderer* _spriteRenderer = nullptr;
    Transform* mTransform = nullptr;

    /// Seconds after it appears before it can be picked up.
    static constexpr float pickDelay = 0.2f;

    void Awake() override;
    /// Far ("BackGround") when y >= -0.6, near ("ForeGround") otherwise; order 3.
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnProbe(Json& out) override;

    /// Switches the trigger on (delayed call "AddCollider").
    void AddCollider();
};
