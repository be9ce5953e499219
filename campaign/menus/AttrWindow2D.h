#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/HeroInfo.h"

class Text;

/// The bag's attribute page: coins buy points of hit points, mana, attack and defence (one point
/// adds 1; defence stops at kMaxDefend). Points are pending until OK applies and saves them, or
/// Cancel gives the coins back. Holding a plus button buys one more point every kRepeatFrames.
class AttrWindow2D : public Component {
public:
    /// The highest defence, percent.
    static constexpr float kMaxDefend = 50;
    /// Frames between repeated points while a plus button is held.
    static constexpr int32_t kRepeatFrames = 20;

    /// The live window; empty once its object is gone.
    static inline Weak<AttrWindow2D> share;
    /// The four current values. Scene.
    Weak<Text> _hp, _mp, _atk, _def;
    /// Pending points: "+" and the count, or "0". Scene.
    Weak<Text> addHp, addMp, addAtk, addDef;
    int32_t hpPoint = 0, mpPoint = 0, atkPoint = 0, defPoint = 0;
    /// The price of one point: "-" and the price. Scene.
    Weak<Text> costHPCoin, costMpCoin, costAtkCoin, costDefCoin;
    /// A plus button is held; frames it has been held; which one (0 HP, 1 MP, 2 attack, else defence).
    bool isPress = false;
    int32_t count = 0;
    int32_t btnNumber = 0;
    /// Coins spent on the pending points.
    int32_t costedMoney = 0;
    /// The profile shown and upgraded: the hero's own record.
    std::shared_ptr<HeroInfo> info;

    /// Registers the buttons' operations by name.
    AttrWindow2D();
    void Awake() override;
    /// Shows the profile the hero profile manager holds.
    void Start() override;
    /// The repeat while a plus button is held.
    void Update() override;
    /// The four values, the pending points and costedMoney.
    void OnProbe(Json& out) override;

    /// Shows `profile` (negative values become 0 in the record) and the prices.
    void SetAttr(std::shared_ptr<HeroInfo> profile);
    void AddHPClick();
    void AddMPClick();
    void AddAtkClick();
    void AddDefClick();
    /// The held plus button was let go.
    void ExitBtn();
    /// Takes `_costMoney` coins from the battle's balance; false with "Coins Shortage!" when short.
    bool CostMoney(int32_t _costMoney);
    /// Applies the pending points to the hero and saves the profile and the balance.
    void OkClick();
    /// Drops the pending points and gives their coins back.
    void CancelClick();

private:
    void Buy(int32_t& points, int32_t price, const Weak<Text>& text, int32_t button);
    void ShowPending();
};
