#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;
class Json;
class Tweener;

/// The boss bar at the top of the battle screen: the boss's portrait, its health and, once the
/// boss is angry, flames. One per battle scene; it waits off screen until a boss wakes.
class mBossBar : public Component {
public:
    /// The live bar; empty once its object is gone.
    static inline Weak<mBossBar> share;

    /// Boss portrait. Scene.
    Weak<Image> _icon;
    /// The filled health bar. Scene.
    Weak<Image> hp1;
    /// Flames shown once the boss is angry. Scene.
    Weak<GameObject> fireObject;
    /// Portraits: [0] for boss 2001 and any other id, [1] for bosses 2002 to 2004. Scene.
    std::vector<SpriteRef> bossSprite;
    /// Brings the bar onto the screen; taken from the same object when the scene set none.
    Weak<Tweener> tweenBoss;

    /// Sets `share`; takes the own tween when none was set.
    void Awake() override;
    /// portrait (index into bossSprite, -1 when none is shown), hp fill, angry flames shown.
    void OnProbe(Json& out) override;

    /// The portrait for `enemyId`. Allowed before the bar's first frame.
    void InitInfo(int32_t enemyId);
    /// Plays the entrance forward.
    void ShowBar();
    /// hp1's fill = hp / startHp; a start of 0 or less is logged and ignored.
    void SetValue(float startHp, int32_t hp);
    /// Shows the flames.
    void IsAngly();

    /// Which portrait a boss id takes.
    static int PortraitIndex(int32_t enemyId) { return enemyId >= 2002 && enemyId <= 2004 ? 1 : 0; }

private:
    int shownPortrait_ = -1;
};
