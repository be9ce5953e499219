#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Animator;
class Button;
class HeroDate;
class HeroMove;
class SkillEffect02;
class SpriteRenderer;

/// Turns the attack button and the three skill buttons into the campaign hero's three-step combo
/// and its three skills. The steps and skills are states of the hero's animator, started here by
/// parameters; their clips call back by name at the frames where blows land. Others reach it
/// through GameManager2D::currentHeroAttack.
///
/// Animator parameters: int "atk" (0 none, 1..3 the step asked for), triggers "skill1" and
/// "skill2", bool "skill3". It reads the layer-0 state names "idle", "Run", "atk0" and "atk1".
/// Keys: J attack, U, I, O skills 1 to 3.
class HeroAttack : public Component {
public:
    /// Own components, taken at creation.
    Weak<Animator> _animator;
    Weak<HeroMove> _heroMove;
    Weak<HeroDate> _heroDate;
    Transform* mTransform = nullptr;
    /// A point in front of the hero (a child, so it mirrors with it) where skill 1 and skill 2
    /// effects appear. Scene.
    Transform* hitPos = nullptr;
    /// Hidden while skill 3 plays.
    Weak<SpriteRenderer> _spriteRenderer;
    /// The veil of the skill 3 under way.
    Weak<SkillEffect02> skill3Effect_fog;
    /// "Canvas/HeroControl/btn_attack" and "Canvas/HeroControl/ShortCut1..3", found at creation.
    Weak<Button> btn_attack;
    Weak<Button> btn_skill1;
    Weak<Button> btn_skill2;
    Weak<Button> btn_skill3;
    /// The combo window is open: the next press advances the combo. Opened and closed by clips.
    bool canNextAtk = false;

    /// Registers the animation events and the button operations by name.
    HeroAttack();

    /// Fills GameManager2D::currentHeroAttack, takes the own components and hooks up the buttons
    /// found (a missing one is logged and left out).
    void Awake() override;
    /// Keys J, U, I, O on the frame they go down.
    void Update() override;
    /// "state" (layer-0 state name), "atk" (combo step asked for), "canNextAtk", "reach".
    void OnProbe(Json& out) override;

    /// Starts or advances the combo: from "idle" or "Run" the first step; in "atk0" or "atk1" with
    /// the window open the next one. Only while the battle or the tutorial runs.
    void BtnPressAttack();
    /// Casts skill 1, 2 or 3 when its shortcut button accepts (mana, cooldown, control); the mana
    /// is taken here, once per cast. Only while the battle or the tutorial runs.
    void BtnPressSkill1();
    void BtnPressSkill2();
    void BtnPressSkill3();
    /// Adds `method` to the click listeners of `btn`.
    void AddClickEvent(Button* btn, std::function<void()> method);

    /// Combo clips: open the window (taking a press kept for it); close it and ask for no step
    /// ("atk" 0).
    void CanNextAtk();
    void ResetAtk();
    /// First step's blow.
    void Event_Atk0();
    /// Second step's lunge, then its blow (which stops the lunge).
    void Event_Atk1_0();
    void Event_Atk1();
    /// Third step's leap, then its blow: one unit more reach, knocks down.
    void Event_Atk2();
    void Event_Atk2_0();

    /// Skill clips. 1: the projectile. 2: the slash, knocking down everything in reach. 3: the
    /// opening (no control), the hiding under the veil, the full-screen waves, the return.
    void Event_Skill1_0();
    void Event_Skill2_0();
    void Event_Skill3_0();
    void Event_Skill3_1();
    void Event_Skill3_2();
    void Event_Skill3_3();
    /// Three waves 0.3 s apart on every enemy on screen: two ordinary blows, then a knock-down.
    Routine Event_FullScreenAtk();

    /// Every enemy in reach gets `_atkPoint` (knocked down with `isBigDamage`), and at most one cask
    /// in front breaks.
    void FindTargetAndAtk(int32_t _atkPoint, bool isBigDamage);
    /// One enemy within dis_atk_min: in the air from a big hit it is juggled (a boss one time in
    /// three); on the floor only within dis_atk_min_y in depth.
    void MakeAtk(GameObject* _enemy, int32_t _atkPoint, bool isBigDamage);

private:
    /// The combo step a press asks for now, if any; true when one was asked for.
    bool AdvanceCombo();
    bool CanPress() const;
    bool InState(const char* name) const;
    bool CastSkill(int32_t id, int32_t cost);
    GameObject* SpawnHeroEffect(size_t index, Vector2 position, float rotation);
    // The missing skill buttons are said once per battle, not at every press.
    bool warnedNoSkillButtons_ = false;

    float bufferedAttack_ = 0;  // seconds a press made before the combo window opens is kept
};
