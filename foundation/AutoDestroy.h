#pragma once
#include "engine/core/Component.h"

/// Destroys its object `time` seconds (scaled time) after its first frame begins.
class AutoDestroy : public Component {
public:
    float time = 1;

    void Start() override;
};
