#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Animator;
class SP_PlayerData;
class SP_PlayerMove;
class SP_PlayerSuond;

/// The fighter's four-blow combo and three skills: presses (buttons, keys J, U, I, O) become the
/// animation's ints "atk" and "skill"; at a blow's hit frame the bosses in reach are hurt.
///
/// State tags tested: "idle", "move", "atk1", "atk2", "atk3", "skill".
class SP_PlayerAttack : public Component {
public:
    Weak<SP_PlayerMove> playerMove;
    Weak<SP_PlayerData> playerData;
    Weak<SP_PlayerSuond> playerSound;
    Weak<Animator> _animator;
    Transform* mTransform = nullptr;
    /// The running blow accepts the next press.
    bool canNextAtk = false;
    /// Combo step asked for, 1..4; 0 none.
    int32_t atkCount = 0;
    /// Child "atkPos": where the third skill's projectile leaves.
    Transform* atkPos = nullptr;
    /// Reach of a blow in the x-y plane, and its depth tolerance, world units.
    float dis_atk_min = 2;
    float dis_atk_min_y = 0.8f;
    /// Damage of a blow; the fighter's data replaces it.
    int32_t atkPoint = 20;

    /// Registers the animation's calls by name: "CanNextAtk", "ResetAtk", "ResetSkill",
    /// "OnAttack" (0 a blow, else a knock-down blow), "PlaySkill1Sound", "SpawnSkill1Effect_A",
    /// "SpawnSkill3Effect_A".
    SP_PlayerAttack();

    void Awake() override;
    /// Takes the fighter's components and hooks the four buttons.
    void Start() override;
    /// Keys J, U, I, O.
    void Update() override;
    /// atkCount, canNextAtk.
    void OnProbe(Json& out) override;

    void BtnPressAtk();
    void BtnPressSkill1();
    void BtnPressSkill2();
    void BtnPressSkill3();
    void CanNextAtk();
    void ResetAtk();
    void ResetSkill();
    void OnAttack(int32_t val);
    /// Fighter effect `_index` at `pos`, mirrored when facing left.
    void SpawnAtkEffect(int32_t _index, Vector2 pos);
    void PlaySkill1Sound();
    void SpawnSkill1Effect_A();
    void SpawnSkill3Effect_A();

private:
    bool CanAct() const;
    bool InTag(const char* tag) const;
    void PressSkill(int32_t skill);
};
