#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Json;
class Text;

/// The result panel's coin bonus: pays it into the battle's balance and counts the coin figure up
/// one coin a frame; a tap anywhere shows the final figure at once.
class GameReslut : public Component {
public:
    /// The live panel; empty once its object is gone.
    static GameReslut* share() { return _share.Get(); }

    /// The count-up has been skipped or has not started.
    bool isSkin = true;
    /// The coin figure that counts up. Scene.
    Weak<Text> text_coin;
    /// Coins counted so far, for the panel's life.
    int32_t curCount = 0;
    /// The bonus being counted, and the figure shown when counting began.
    int32_t allCount = 0;
    int32_t startCount = 0;

    void Awake() override;
    /// A tap this frame skips to the final figure.
    void Update() override;
    /// isSkin, curCount, allCount, startCount and the figure shown ("coinText").
    void OnProbe(Json& out) override;

    /// Pays `coinCount` (100 when it is 0 or less) into the battle's balance and counts it up.
    void AddCoin(int32_t coinCount);

private:
    Routine CountUp(int32_t coinCount);

    static inline Weak<GameReslut> _share;
};
