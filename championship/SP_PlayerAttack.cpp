/*
 * Turns presses into animator ints and animation calls into damage. Buttons and keys share the
 * same BtnPress methods, which test CanAct and the animator's state tag before they set "atk" or
 * "skill". The animation then calls back by registered name: CanNextAtk opens the window for the
 * next blow, OnAttack hurts the bosses in reach, the spawn calls produce sound and projectile, and
 * the reset calls put the ints back to 0. Mana is paid at the press, not at the hit.
 */
#include "championship/SP_PlayerAttack.h"

#include <cmath>

#include "championship/SP_BossAI.h"
#include "championship/SP_CharacterManager.h"
#include "championship/SP_GameManager.h"
#include "championship/SP_PlayerButton.h"
#include "championship/SP_PlayerData.h"
#include "championship/SP_PlayerMove.h"
#include "championship/SP_PlayerSuond.h"
#include "championship/SP_SkillEffect.h"
#include "championship/SP_SpawnManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "foundation/Orlin.h"

namespace {
// Fighter effects by index (SP_SpawnManager::heroEffects).
constexpr int32_t kSkill3Projectile = 1, kHitSpark = 2, kBigHitSpark = 3;
// A boss this far behind the fighter's centre is still hit, world units.
constexpr float kBehindReach = 1;
// Sparks appear this high above a boss's feet, and the projectile this far below atkPos.
constexpr Vector2 kSparkOffset{0, 1};
constexpr Vector2 kProjectileOffset{0, -1};
// The third skill's projectile hits this many times as hard as a blow.
constexpr int32_t kProjectileDamageFactor = 4;
}  // namespace

SP_PlayerAttack::SP_PlayerAttack() {
    // The animation clips call these strings, so a changed string needs the same change in the
    // clips.
    Register("CanNextAtk", &SP_PlayerAttack::CanNextAtk);
    Register("ResetAtk", &SP_PlayerAttack::ResetAtk);
    Register("ResetSkill", &SP_PlayerAttack::ResetSkill);
    Register("OnAttack", &SP_PlayerAttack::OnAttack);
    Register("PlaySkill1Sound", &SP_PlayerAttack::PlaySkill1Sound);
    Register("SpawnSkill1Effect_A", &SP_PlayerAttack::SpawnSkill1Effect_A);
    Register("SpawnSkill3Effect_A", &SP_PlayerAttack::SpawnSkill3Effect_A);
}

void SP_PlayerAttack::Awake() {
    mTransform = transform;
    // Stays null without that child; the projectile then leaves from the fighter's own position.
    if (Transform* pos = transform->Find("atkPos")) atkPos = pos;
}

void SP_PlayerAttack::Start() {
    playerMove = gameObject->GetComponent<SP_PlayerMove>();
    playerData = gameObject->GetComponent<SP_PlayerData>();
    playerSound = gameObject->GetComponent<SP_PlayerSuond>();
    // An animator already set is kept; the lookup only fills an empty one.
    if (!_animator) _animator = gameObject->GetComponent<Animator>();
    if (SP_PlayerButton* buttons = SP_PlayerButton::share.Get()) {
        // The listeners hold a weak reference, so a press after the fighter is gone does nothing
        // instead of using a dead object.
        Weak<SP_PlayerAttack> self = this;
        buttons->SetAttackMethod([self] {
            if (SP_PlayerAttack* a = self.Get()) a->BtnPressAtk();
        });
        buttons->SetSkill1Method([self] {
            if (SP_PlayerAttack* a = self.Get()) a->BtnPressSkill1();
        });
        buttons->SetSkill2Method([self] {
            if (SP_PlayerAttack* a = self.Get()) a->BtnPressSkill2();
        });
        buttons->SetSkill3Method([self] {
            if (SP_PlayerAttack* a = self.Get()) a->BtnPressSkill3();
        });
    }
}

void SP_PlayerAttack::Update() {
    if (Input::GetKeyDown(KeyCode::J)) BtnPressAtk();
    if (Input::GetKeyDown(KeyCode::U)) BtnPressSkill1();
    if (Input::GetKeyDown(KeyCode::I)) BtnPressSkill2();
    if (Input::GetKeyDown(KeyCode::O)) BtnPressSkill3();
}

// False without an animator, so an attack press then starts no combo step.
bool SP_PlayerAttack::InTag(const char* tag) const {
    const Animator* animator = _animator.Get();
    return animator && animator->currentStateTag() == tag;
}

// Presses count only while the fighter has control, which a knock-down takes away, and the match
// is running. A missing move component or manager also means no.
bool SP_PlayerAttack::CanAct() const {
    const SP_PlayerMove* move = playerMove.Get();
    const SP_GameManager* manager = SP_GameManager::share.Get();
    return move && move->canControl && manager && manager->isGame;
}

void SP_PlayerAttack::BtnPressAtk() {
    if (!CanAct()) return;
    // From "idle" a press asks for step 1. In "atk1" a press before CanNextAtk matches no case and
    // leaves the step at 1; after it, the step becomes 2, and likewise 3 from "atk2" and 4 from
    // "atk3". There is no case for a fourth blow, so the combo ends there.
    if (InTag("idle") || InTag("move"))
        atkCount = 1;
    else if (InTag("atk1") && canNextAtk)
        atkCount = 2;
    else if (InTag("atk2") && canNextAtk)
        atkCount = 3;
    else if (InTag("atk3") && canNextAtk)
        atkCount = 4;
    // Reached by a press that matched no case too; it only sends the current step again.
    if (Animator* animator = _animator.Get()) animator->SetInteger("atk", atkCount);
}

void SP_PlayerAttack::BtnPressSkill1() { PressSkill(1); }
void SP_PlayerAttack::BtnPressSkill2() { PressSkill(2); }
void SP_PlayerAttack::BtnPressSkill3() { PressSkill(3); }

void SP_PlayerAttack::PressSkill(int32_t skill) {
    // A running skill can't be interrupted by another one or by itself.
    if (!CanAct() || InTag("skill")) return;
    SP_PlayerData* data = playerData.Get();
    SP_PlayerButton* buttons = SP_PlayerButton::share.Get();
    if (!data) return;
    const int32_t cd = skill == 1 ? data->skill1CD : skill == 2 ? data->skill2CD : data->skill3CD;
    const int32_t price = skill == 1   ? data->skill1CostMp
                          : skill == 2 ? data->skill2CostMp
                                       : data->skill3CostMp;
    bool started = false;
    // The button owns the cool-down and decides whether the skill may start, so the keys need the
    // button object as well: without it `started` stays false.
    if (buttons) {
        started = skill == 1   ? buttons->OnClickSkill1(cd)
                  : skill == 2 ? buttons->OnClickSkill2(cd)
                               : buttons->OnClickSkill3(cd);
    }
    if (started && data->mp >= price) {
        if (Animator* animator = _animator.Get()) animator->SetInteger("skill", skill);
        // The old value is kept as the bar's starting point before the price comes off: with 50
        // mana and a price of 20, the bar counts from 50 down to 30.
        data->lastMpValue = data->mp;
        data->mp -= price;
        data->UpdateInfo();
    }
    // Done whether or not the skill started, so the buttons reflect the mana as it is now.
    if (buttons) buttons->ResfreshSkillButton(data->mp);
}

void SP_PlayerAttack::CanNextAtk() { canNextAtk = true; }

// Clears the step, the window and the animator's int together, so the next combo begins again at
// the first blow.
void SP_PlayerAttack::ResetAtk() {
    atkCount = 0;
    canNextAtk = false;
    if (Animator* animator = _animator.Get()) animator->SetInteger("atk", 0);
}

void SP_PlayerAttack::ResetSkill() {
    if (Animator* animator = _animator.Get()) animator->SetInteger("skill", 0);
}

void SP_PlayerAttack::OnAttack(int32_t val) {
    SP_PlayerSuond* sound = playerSound.Get();
    // Sounds before any target is looked for, so a blow that hits nobody is heard too.
    if (sound) sound->PlaySound(val != 0 ? sound->atk_big : sound->atk, true);
    SP_CharacterManager* registry = SP_CharacterManager::share.Get();
    const SP_PlayerMove* move = playerMove.Get();
    if (!registry) return;
    // Without a move component the fighter counts as facing right.
    const bool facingRight = !move || move->isRight;
    const Vector2 me = mTransform->position();
    // A copy: a blow may end the boss, and its death leaves the list.
    const std::vector<Weak<GameObject>> bosses = registry->GetBossList();
    for (const Weak<GameObject>& entry : bosses) {
        GameObject* boss = entry.Get();
        if (!boss) continue;
        const Vector2 at = boss->transform.position();
        // A fighter at x = 5 facing right reaches bosses beyond x = 4: one at 4.5 counts as in
        // front, one at exactly 4 doesn't.
        const bool inFront = facingRight ? at.x > me.x - kBehindReach : at.x < me.x + kBehindReach;
        // Each limit is exclusive. With the defaults, a boss at distance 2 is missed, and so is
        // one at distance 1.5 whose depth differs by 0.9. Each boss that passes takes the blow,
        // not just the nearest.
        if (Vector2::Distance(me, at) >= dis_atk_min || Orlin::GetDisY(me, at) >= dis_atk_min_y || !inFront)
            continue;
        SP_BossAI* ai = boss->GetComponent<SP_BossAI>();
        if (!ai) continue;
        if (val != 0) {
            ai->TakeBigDamage(atkPoint);
            SpawnAtkEffect(kBigHitSpark, at + kSparkOffset);
        } else {
            ai->TakeDamage(atkPoint);
            SpawnAtkEffect(kHitSpark, at + kSparkOffset);
        }
    }
}

void SP_PlayerAttack::SpawnAtkEffect(int32_t _index, Vector2 pos) {
    SP_SpawnManager* spawner = SP_SpawnManager::share();
    // An index outside the effect list is ignored, so a scene with fewer effects loses the spark
    // but not the damage.
    if (!spawner || _index < 0 || _index >= static_cast<int32_t>(spawner->heroEffects.size())) return;
    GameObject* effect = spawner->SpawnOne(spawner->heroEffects[static_cast<size_t>(_index)], pos);
    const SP_PlayerMove* move = playerMove.Get();
    // The scale is set in both directions, since the x sign alone carries the facing.
    if (effect) effect->transform.SetLocalScale({move && !move->isRight ? -1.0f : 1.0f, 1});
}

void SP_PlayerAttack::PlaySkill1Sound() {
    if (SP_PlayerSuond* sound = playerSound.Get()) sound->PlaySound(sound->skill1, false);
}

void SP_PlayerAttack::SpawnSkill1Effect_A() { PlaySkill1Sound(); }

void SP_PlayerAttack::SpawnSkill3Effect_A() {
    SP_SpawnManager* spawner = SP_SpawnManager::share();
    // The projectile has index 1, so the list needs at least two entries.
    if (!spawner || static_cast<int32_t>(spawner->heroEffects.size()) <= kSkill3Projectile) return;
    const Vector2 from = (atkPos ? atkPos->position() : mTransform->position()) + kProjectileOffset;
    GameObject* shot = spawner->SpawnOne(spawner->heroEffects[kSkill3Projectile], from);
    if (!shot) return;
    const SP_PlayerMove* move = playerMove.Get();
    if (SP_SkillEffect* effect = shot->GetComponent<SP_SkillEffect>()) {
        // Taken from atkPoint at the moment of the shot: the default 20 gives 80. The third
        // skill's own points from the data aren't used here.
        effect->atkPoint = kProjectileDamageFactor * atkPoint;
        // Direction is fixed at launch from the fighter's facing; turning afterwards doesn't reach
        // the projectile through this code.
        effect->SetLeft(move && !move->isRight);
    }
}

void SP_PlayerAttack::OnProbe(Json& out) {
    out["atkCount"] = atkCount;
    out["canNextAtk"] = canNextAtk;
}
