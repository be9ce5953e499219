#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;
class Json;
class Text;
class Tweener;

/// One boss as its bar shows it: its own portrait and its name.
struct BossFace {
    int32_t enemyId = 0;
    SpriteRef portrait;
    std::string name;
};

/// The boss bar at the top of the battle screen: the boss's portrait and name, its health and,
/// once the boss is angry, flames. One per battle scene; it waits off screen until a boss wakes.
class mBossBar : public Component {
public:
    /// The live bar; empty once its object is gone.
    static inline Weak<mBossBar> share;

    /// Boss portrait. Scene.
    Weak<Image> _icon;
    /// The boss's name, over its health. Scene.
    Weak<Text> _name;
    /// The filled health bar. Scene.
    Weak<Image> hp1;
    /// Flames shown once the boss is angry. Scene.
    Weak<GameObject> fireObject;
    /// Every boss's own portrait and name. Scene.
    std::vector<BossFace> bossFaces;
    /// Brings the bar onto the screen; taken from the same object when the scene set none.
    Weak<Tweener> tweenBoss;

    /// Sets `share`; takes the own tween when none was set.
    void Awake() override;
    /// boss (the id whose face is shown, 0 when none is), name, hp fill, angry flames shown.
    void OnProbe(Json& out) override;

    /// The portrait and name of `enemyId`; a boss without a face is logged and leaves the bar
    /// as it was. Allowed before the bar's first frame.
    void InitInfo(int32_t enemyId);
    /// Plays the entrance forward.
    void ShowBar();
    /// hp1's fill = hp / startHp; a start of 0 or less is logged and ignored.
    void SetValue(float startHp, int32_t hp);
    /// Shows the flames.
    void IsAngly();

private:
    int32_t shownBoss_ = 0;
};
