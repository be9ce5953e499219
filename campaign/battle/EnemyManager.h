#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

/// Wakes the placed enemies when the hero comes near: every 20th frame, once the whole queue has
/// been placed, each registered enemy within `wakeDistance` of the hero is switched on, and a boss
/// raises the battle's boss warning. One per battle scene, on the object the enemies hang under.
class EnemyManager : public Component {
public:
    /// An enemy wakes when the hero comes this close (world units).
    static constexpr float wakeDistance = 3;

    static inline Weak<EnemyManager> share;

    /// The registry's enemy list, refreshed at each check.
    std::vector<Weak<GameObject>> enemysList;
    /// The hero (its transform); taken from the hero's movement slot of the battle manager.
    Weak<GameObject> target;
    /// Frame counter of the wake check.
    int count = 0;
    /// Set once the spawn queue is empty; waking starts only then.
    bool canShowEnemy = false;

    void Awake() override;
    void Update() override;
    /// "enemies": id, name, position and active flag of each enemy under the battle's enemy parent;
    /// "canShowEnemy".
    void OnProbe(Json& out) override;
};
