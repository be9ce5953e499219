#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SP_BossAI;
class SP_PlayerMove;
class SpriteRenderer;

/// Keeps its fighter or boss on the arena floor (the band's y, unless in a hop) and within the
/// camera's x range widened by a margin, and draws it in front of or behind the first other
/// character near it by their depth.
class SP_CheckPos : public Component {
public:
    Weak<SpriteRenderer> body;
    bool isGround = true;
    /// Its object is tagged "Player".
    bool isPlayer = false;
    Weak<SP_PlayerMove> _playerMove;
    Weak<SP_BossAI> _enemy;
    /// Beyond the camera's end points a fighter may go this far, a boss further, world units.
    float playerMargin = 4;
    float bossMargin = 7;

    void Start() override;
    void Update() override;
    /// Depth order against the first other character within reach.
    void CheckOverlap();

private:
    bool InHop() const;
};
