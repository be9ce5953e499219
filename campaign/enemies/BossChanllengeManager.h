#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

/// Chooses the challenger who opens the level: levels 0, 3, 6 and 9 each have one, the others
/// none. In the tutorial level the choice waits until the tutorial is over.
class BossChanllengeManager : public Component {
public:
    /// The four challengers of levels 0, 3, 6 and 9, inactive until chosen. Scene.
    std::array<Weak<GameObject>, 4> bosses;

    /// Registers "Init", which the battle manager calls when the battle is created.
    BossChanllengeManager();

    /// Starts the choice.
    void Init();

    /// The challenger of `levelId`, or -1 when that level has none.
    static int ChallengerOf(int levelId);

private:
    Routine Choose();
};
