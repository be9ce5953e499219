#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Json;
class Text;
class Tweener;

/// The arena's hit counter: pops with every blow on the boss and counts a run of blows less than
/// a second apart; a run counts into the best combo once it ends.
class SP_UI : public Component {
public:
    /// The live counter; empty once its object is gone.
    static inline Weak<SP_UI> share;
    /// Pops the counter in (forward) and out (backward). Scene.
    Weak<Tweener> hitTween;
    bool isHit = false;
    /// Seconds since the last blow.
    float hitTimer = 0;
    /// The best finished run of the match, and the current one.
    int32_t maxCombo = 0;
    int32_t hitCount = 0;
    /// Shows the current run. Scene.
    Weak<Text> _countText;

    void Awake() override;
    void Update() override;
    /// hitCount and maxCombo.
    void OnProbe(Json& out) override;

    /// One more blow on the boss.
    void AddHitCount();
};
