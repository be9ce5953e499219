#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;

/// A portrait holder: shows one of its boss portraits on a UI image.
class BossIcon : public Component {
public:
    /// The live holder; empty once its object is gone.
    static inline Weak<BossIcon> share;
    /// Scene.
    Weak<Image> bossIcon;
    std::vector<SpriteRef> bossIcons;

    void Awake() override;
    /// `bossIcon` shows `bossIcons[id]`; an id outside them logs one line and changes nothing.
    void SetBossIcon(int32_t id);
};
