#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Image;
class RectTransform;
struct Template;

/// An enemy's health bar: a copy of "Prefabs/Enemy/enemyBar" under the UI object "BarManager",
/// kept over `target` every frame and shown only while the target's screen point is on screen (a
/// hidden bar is placed again when it is shown).
class BarFollow : public Component {
public:
    BarFollow();

    /// Carried for the scene; not applied (canvas units).
    float xOffset = 0;
    float yOffset = 170;
    /// The bar copy's rectangle; empty until made and after DestroyThis.
    Weak<RectTransform> recTransform;
    /// The object the bar follows (scene).
    Weak<GameObject> target;
    const Template* barTemplate = nullptr;
    /// The fill: the image of the bar's child "enemyBar".
    Weak<Image> mBar;
    /// The bar copy.
    Weak<GameObject> mTransform;

    /// Fill = hp / startHp; a startHp of 0 or less is logged and ignored.
    void SetBarValue(float hp, float startHp);
    /// Forgets the bar and destroys its copy (at the end of the frame).
    void DestroyThis();

    void Awake() override;
    void Update() override;
};
