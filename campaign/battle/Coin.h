#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class AudioClip;

/// A coin on the floor: the hero's pick-up area ("HeroPick") takes it, adding its value to the
/// battle's money. Needs a trigger collider on its object.
class Coin : public Component {
public:
    /// Coins it gives.
    int32_t addValue = 0;
    /// Played when it is picked up.
    AudioClip* sound = nullptr;

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnProbe(Json& out) override;
};
