/*
 * Runs the hero's attacks in two halves: a press asks for an animation through an animator
 * parameter, and the damage comes later, when the clip calls an Event_ method by name. Combo
 * presses go through AdvanceCombo; skills go through CastSkill, which asks HeroControl2D and takes
 * the mana. The blows then reach enemies through FindTargetAndAtk and MakeAtk, a projectile or the
 * full-screen waves. Both halves share canNextAtk and bufferedAttack_ for the combo window. The
 * four events of skill 3 must come in order, since the last gives back what the first two take
 * away.
 */
#include "campaign/hero/HeroAttack.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "campaign/battle/AnimParams.h"
#include "campaign/battle/BattleFeel.h"
#include "campaign/battle/Casks.h"
#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/HitStop.h"
#include "campaign/battle/ItemManager.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/enemies/EnemyDamage.h"
#include "campaign/enemies/EnemyId.h"
#include "campaign/hero/HeroControl2D.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroEffect.h"
#include "campaign/hero/HeroMove.h"
#include "campaign/hero/SkillEffect01.h"
#include "campaign/hero/SkillEffect02.h"
#include "campaign/hero/SkillId.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "foundation/GameSetting.h"

namespace {
// Enemies this close along x are hit whichever way the hero faces (world units).
constexpr float kOverlapX = 1;
// The second step's lunge (an impulse) and the third step's leap (impulse, gravity, turn height).
constexpr float kLunge = 4;
constexpr float kLeapH = 5, kLeapV = 6, kLeapGravity = 6, kLeapHeight = 0.5f;
// The third step reaches this much further than the others.
constexpr float kLeapReach = 1;
// A boss in the air takes one juggling hit in this many.
constexpr int kBossJuggleChance = 3;
// Skill 3's full-screen attack: waves and the wait after each (seconds of game time).
constexpr int kScreenWaves = 3;
constexpr float kWaveWait = 0.3f;

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Effects turn half a turn when the hero looks left.
float FacingRotation(const HeroMove* move) { return move && !move->isRight ? 180.0f : 0.0f; }

// Full-screen effects stand where the camera looks.
Vector2 CameraPos() {
    const MainCamera* camera = MainCamera::share();
    return camera ? camera->currentPos() : Vector2{};
}

// The tutorial's manager (CourseManager) completes a step; outside the tutorial nothing answers.
void TellTutorial(Scene& scene, const char* step) { scene.Broadcast(step); }
}  // namespace

// These strings are the names that clips and buttons call, so a changed string fails at run time,
// not when compiling. Event_FullScreenAtk is not registered: Event_Skill3_2 starts it directly.
HeroAttack::HeroAttack() {
    Register("BtnPressAttack", &HeroAttack::BtnPressAttack);
    Register("BtnPressSkill1", &HeroAttack::BtnPressSkill1);
    Register("BtnPressSkill2", &HeroAttack::BtnPressSkill2);
    Register("BtnPressSkill3", &HeroAttack::BtnPressSkill3);
    Register("CanNextAtk", &HeroAttack::CanNextAtk);
    Register("ResetAtk", &HeroAttack::ResetAtk);
    Register("Event_Atk0", &HeroAttack::Event_Atk0);
    Register("Event_Atk1_0", &HeroAttack::Event_Atk1_0);
    Register("Event_Atk1", &HeroAttack::Event_Atk1);
    Register("Event_Atk2", &HeroAttack::Event_Atk2);
    Register("Event_Atk2_0", &HeroAttack::Event_Atk2_0);
    Register("Event_Skill1_0", &HeroAttack::Event_Skill1_0);
    Register("Event_Skill2_0", &HeroAttack::Event_Skill2_0);
    Register("Event_Skill3_0", &HeroAttack::Event_Skill3_0);
    Register("Event_Skill3_1", &HeroAttack::Event_Skill3_1);
    Register("Event_Skill3_2", &HeroAttack::Event_Skill3_2);
    Register("Event_Skill3_3", &HeroAttack::Event_Skill3_3);
}

void HeroAttack::Awake() {
    GameManager2D::currentHeroAttack = this;
    mTransform = transform;
    _animator = gameObject->GetComponent<Animator>();
    _heroMove = gameObject->GetComponent<HeroMove>();
    _heroDate = gameObject->GetComponent<HeroDate>();
    _spriteRenderer = gameObject->GetComponent<SpriteRenderer>();

    // One row per button: its place in the scene, the member that keeps it and the method a click
    // runs.
    struct Hook {
        const char* path;
        Weak<Button>* slot;
        void (HeroAttack::*press)();
    };
    const Hook hooks[] = {
        {"Canvas/HeroControl/btn_attack", &btn_attack, &HeroAttack::BtnPressAttack},
        {"Canvas/HeroControl/ShortCut1", &btn_skill1, &HeroAttack::BtnPressSkill1},
        {"Canvas/HeroControl/ShortCut2", &btn_skill2, &HeroAttack::BtnPressSkill2},
        {"Canvas/HeroControl/ShortCut3", &btn_skill3, &HeroAttack::BtnPressSkill3},
    };
    for (const Hook& hook : hooks) {
        GameObject* go = scene().Find(hook.path);
        Button* button = go ? go->GetComponent<Button>() : nullptr;
        if (!button) {
            Log::Warn(std::string("HeroAttack: no button at \"") + hook.path + "\"; only its key works");
            continue;
        }
        *hook.slot = button;
        // The listener belongs to the button and can outlive this component, so it holds a weak
        // reference and does nothing once the hero is gone.
        Weak<HeroAttack> self = this;
        // Copied out of the row because the table is a local array that ends with Awake, before a
        // click can come.
        auto press = hook.press;
        AddClickEvent(button, [self, press] {
            if (HeroAttack* attack = self.Get()) (attack->*press)();
        });
    }
}

void HeroAttack::Update() {
    // Counted down before the keys are read, so a press kept in this frame starts with its full
    // time.
    if (bufferedAttack_ > 0) bufferedAttack_ -= Time::deltaTime;
    if (Input::GetKeyDown(KeyCode::J)) BtnPressAttack();
    if (Input::GetKeyDown(KeyCode::U)) BtnPressSkill1();
    if (Input::GetKeyDown(KeyCode::I)) BtnPressSkill2();
    if (Input::GetKeyDown(KeyCode::O)) BtnPressSkill3();
}

void HeroAttack::OnProbe(Json& out) {
    const Animator* animator = _animator.Get();
    out["state"] = animator ? animator->GetCurrentAnimatorStateInfo(0).name : std::string();
    out["atk"] = animator ? animator->GetInteger(AnimParams::atk) : 0;
    out["canNextAtk"] = canNextAtk;
    const HeroDate* date = _heroDate.Get();
    out["reach"] = date ? date->dis_atk_min : 0.0f;
}

void HeroAttack::AddClickEvent(Button* btn, std::function<void()> method) {
    if (btn) btn->onClick.AddListener(std::move(method));
}

bool HeroAttack::CanPress() const {
    const GameManager2D* manager = GameManager2D::share.Get();
    return GameSetting::isGame || (manager && manager->isCourse);
}

bool HeroAttack::InState(const char* name) const {
    const Animator* animator = _animator.Get();
    return animator && animator->currentStateName() == name;
}

// AdvanceCombo gets the press first. If it refuses in "atk0" or "atk1" because the window is shut,
// the press is stored and CanNextAtk uses it if the window opens in time. A press during the third
// step is dropped.
void HeroAttack::BtnPressAttack() {
    if (!CanPress()) return;
    // A press in a combo step before its window opens is kept a moment for the window (BattleFeel).
    if (!AdvanceCombo() && BattleFeel::on() && !canNextAtk && (InState("atk0") || InState("atk1")))
        bufferedAttack_ = BattleFeel::inputBuffer;
    TellTutorial(scene(), "Compele_Atk");
}

// The parameter runs one ahead of the state names: "idle" asks for 1, the first step, and "atk0"
// asks for 2. The first step needs no open window. canNextAtk is left as it is, so a second press
// in the same state asks for the same step again.
bool HeroAttack::AdvanceCombo() {
    Animator* animator = _animator.Get();
    if (!animator) return false;
    if (InState("idle") || InState("Run")) {
        animator->SetInteger(AnimParams::atk, 1);
    } else if (InState("atk0") && canNextAtk) {
        animator->SetInteger(AnimParams::atk, 2);
    } else if (InState("atk1") && canNextAtk) {
        animator->SetInteger(AnimParams::atk, 3);
    } else {
        return false;
    }
    return true;
}

// The shortcut button decides first, through UseSkill, and mana is taken after it agrees, so a
// refused cast costs nothing. The bars and buttons are redrawn at once because the cost may leave
// too little mana for another skill.
bool HeroAttack::CastSkill(int32_t id, int32_t cost) {
    HeroControl2D* hub = HeroControl2D::share.Get();
    if (!hub) {
        if (!warnedNoSkillButtons_)
            Log::Warn("HeroAttack: no skill buttons (HeroControl2D); skills cannot start (said once)");
        warnedNoSkillButtons_ = true;
        return false;
    }
    if (!hub->UseSkill(id)) return false;
    if (HeroDate* date = _heroDate.Get()) {
        // With 50 mana and a cost of 30 this leaves 20; a cost above the mana left gives 0, not a
        // negative amount.
        date->_mp = std::max(date->_mp - static_cast<float>(cost), 0.0f);
        date->UpdateBarShow();
    }
    hub->RefreshSkillButton();
    return true;
}

void HeroAttack::BtnPressSkill1() {
    if (!CanPress()) return;
    const HeroDate* date = _heroDate.Get();
    Animator* animator = _animator.Get();
    // The data and the animator are checked before CastSkill because it spends the mana; the other
    // way round a cast could be paid for and not shown.
    if (date && animator && CastSkill(SkillId::kSkill1, date->skill1CostMp))
        animator->SetTrigger(AnimParams::skill1);
    TellTutorial(scene(), "Compele_Skill");
}

void HeroAttack::BtnPressSkill2() {
    if (!CanPress()) return;
    const HeroDate* date = _heroDate.Get();
    Animator* animator = _animator.Get();
    if (date && animator && CastSkill(SkillId::kSkill2, date->skill2CostMp))
        animator->SetTrigger(AnimParams::skill2);
}

// Skill 3 is asked for with a bool instead of a trigger: it stays set through the whole skill
// until Event_Skill3_3 clears it.
void HeroAttack::BtnPressSkill3() {
    if (!CanPress()) return;
    const HeroDate* date = _heroDate.Get();
    Animator* animator = _animator.Get();
    if (date && animator && CastSkill(SkillId::kSkill3, date->skill3CostMp))
        animator->SetBool(AnimParams::skill3, true);
}

// If a press was kept 0.1 s ago and the buffer is longer than that, bufferedAttack_ is still above
// zero and the next step is asked for here without another press. CanPress is asked again because
// the battle may have ended since.
void HeroAttack::CanNextAtk() {
    canNextAtk = true;
    if (bufferedAttack_ > 0 && CanPress()) {
        bufferedAttack_ = 0;
        AdvanceCombo();
    }
}

// The kept press is dropped along with the step, so a press from the old combo cannot advance the
// next one.
void HeroAttack::ResetAtk() {
    canNextAtk = false;
    bufferedAttack_ = 0;
    if (Animator* animator = _animator.Get()) animator->SetInteger(AnimParams::atk, 0);
}

// The reach is set from org_dis_atk_min before the blow, since a third step leaves dis_atk_min
// widened.
void HeroAttack::Event_Atk0() {
    HeroDate* date = _heroDate.Get();
    if (!date) return;
    date->dis_atk_min = date->org_dis_atk_min;
    FindTargetAndAtk(date->atkPoint, false);
    date->PlayAttackSound();
}

// The lunge starts here and Event_Atk1 stops it, so a clip with this event needs the other one
// after it.
void HeroAttack::Event_Atk1_0() {
    if (HeroMove* move = _heroMove.Get()) move->Move(kLunge);
    if (HeroDate* date = _heroDate.Get()) date->PlayAttackSound();
}

void HeroAttack::Event_Atk1() {
    if (HeroDate* date = _heroDate.Get()) {
        date->dis_atk_min = date->org_dis_atk_min;
        FindTargetAndAtk(date->atkPoint, false);
    }
    if (HeroMove* move = _heroMove.Get()) move->StopMove();
}

void HeroAttack::Event_Atk2() {
    if (HeroDate* date = _heroDate.Get()) date->PlayJiliSound();
    if (HeroMove* move = _heroMove.Get()) move->Jump(kLeapH, kLeapV, kLeapGravity, kLeapHeight);
}

void HeroAttack::Event_Atk2_0() {
    HeroDate* date = _heroDate.Get();
    if (!date) return;
    date->dis_atk_min = date->org_dis_atk_min + kLeapReach;
    FindTargetAndAtk(date->atkPoint, true);
    date->PlayBigAttackSound();
}

GameObject* HeroAttack::SpawnHeroEffect(size_t index, Vector2 position, float rotation) {
    SpawnManager* front = SpawnManager::share();
    if (!front || index >= front->heroEffects.size()) {
        Log::Warn("HeroAttack: no hero effect " + std::to_string(index) + " on the spawning front");
        return nullptr;
    }
    return front->SpawnOne(front->heroEffects[index], position, rotation);
}

void HeroAttack::Event_Skill1_0() {
    const Vector2 at = hitPos ? hitPos->position() : mTransform->position();
    GameObject* effect = SpawnHeroEffect(HeroEffect::kSkill1, at, FacingRotation(_heroMove.Get()));
    SkillEffect01* projectile = effect ? effect->GetComponent<SkillEffect01>() : nullptr;
    const HeroDate* date = _heroDate.Get();
    if (projectile && date) projectile->atkPoint = date->skill1Atk;
}

void HeroAttack::Event_Skill2_0() {
    const Vector2 at = hitPos ? hitPos->position() : mTransform->position();
    SpawnHeroEffect(HeroEffect::kSkill2, at, FacingRotation(_heroMove.Get()));
    if (const HeroDate* date = _heroDate.Get()) FindTargetAndAtk(date->skill2Atk, true);
}

// Event_Skill3_3 is the place in this class that returns control, so the clip has to reach it.
void HeroAttack::Event_Skill3_0() {
    if (HeroMove* move = _heroMove.Get()) move->canControll = false;
    SpawnHeroEffect(HeroEffect::kSkill3Open, mTransform->position(), 0);
    SpawnHeroEffect(HeroEffect::kSkill3Open, mTransform->position(), 0);
    if (HeroDate* date = _heroDate.Get()) date->PlaySkill3_AirSound();
}

void HeroAttack::Event_Skill3_1() {
    if (const HeroDate* date = _heroDate.Get()) GameManager2D::PlaySound(date->sound_skill3_hide);
    if (SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetEnabled(false);
    GameObject* fog = SpawnHeroEffect(HeroEffect::kSkill3Fog, CameraPos(), 0);
    skill3Effect_fog = fog ? fog->GetComponent<SkillEffect02>() : nullptr;
}

void HeroAttack::Event_Skill3_2() {
    SpawnHeroEffect(HeroEffect::kSkill3Screen, CameraPos(), 0);
    StartCoroutine(Event_FullScreenAtk());
    if (HeroDate* date = _heroDate.Get()) date->PlaySkill3_SwordSound();
}

void HeroAttack::Event_Skill3_3() {
    if (const HeroDate* date = _heroDate.Get()) GameManager2D::PlaySound(date->sound_skill3_show);
    if (HeroMove* move = _heroMove.Get()) move->canControll = true;
    if (SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetEnabled(true);
    if (Animator* animator = _animator.Get()) animator->SetBool(AnimParams::skill3, false);
    if (SkillEffect02* fog = skill3Effect_fog.Get()) fog->SetBack();
}

// The blows fall at about 0, 0.3 and 0.6 s. Waves 0 and 1 are ordinary; wave 2, equal to
// kScreenWaves - 1, knocks down.
Routine HeroAttack::Event_FullScreenAtk() {
    for (int wave = 0; wave < kScreenWaves; ++wave) {
        // Looked up again in each wave, because any of the three can disappear during the wait. A
        // wave without one of them deals nothing but still takes its time.
        const HeroDate* date = _heroDate.Get();
        const MainCamera* camera = MainCamera::share();
        CharacterManager* registry = CharacterManager::share();
        if (date && camera && registry) {
            const int32_t damage = date->skill3Atk;
            // A copy: a hit may end an enemy, and the registry may grow meanwhile.
            const std::vector<Weak<GameObject>> enemies = registry->GetEnemyList();
            for (const Weak<GameObject>& entry : enemies) {
                GameObject* enemy = entry.Get();
                if (!enemy || !camera->isCameraShot(&enemy->transform)) continue;
                EnemyDamage* damageTaker = enemy->GetComponent<EnemyDamage>();
                if (!damageTaker) continue;
                if (wave < kScreenWaves - 1) {
                    damageTaker->TakeDamage(damage);
                } else {
                    damageTaker->TakeBigDamage(damage);
                }
            }
        }
        co_await WaitForSeconds{kWaveWait};
    }
}

void HeroAttack::FindTargetAndAtk(int32_t _atkPoint, bool isBigDamage) {
    const HeroMove* move = _heroMove.Get();
    const HeroDate* date = _heroDate.Get();
    if (!move || !date) {
        Log::Warn("HeroAttack: no hero movement or data; the blow lands nowhere");
        return;
    }
    const Vector2 hero = mTransform->position();
    if (CharacterManager* registry = CharacterManager::share()) {
        const std::vector<Weak<GameObject>> enemies = registry->GetEnemyList();
        for (const Weak<GameObject>& entry : enemies) {
            GameObject* enemy = entry.Get();
            if (!enemy) continue;
            const float x = enemy->transform.position().x;
            // For a hero at x 5 looking right, an enemy at 4.3 passes because it is 0.7 away,
            // while one at 3.8 is skipped as behind the hero. Passing this test only leads to
            // MakeAtk, which checks the reach.
            if (std::fabs(x - hero.x) < kOverlapX || (move->isRight && x >= hero.x) ||
                (!move->isRight && x <= hero.x))
                MakeAtk(enemy, _atkPoint, isBigDamage);
        }
    }
    if (const ItemManager* items = ItemManager::share.Get()) {
        const std::vector<Weak<Casks>> casks = items->GetCasksList();
        for (const Weak<Casks>& entry : casks) {
            Casks* cask = entry.Get();
            // The first cask in reach takes the blow even while it breaks: one blow, one cask.
            if (!cask) continue;
            const Vector2 at = cask->transform->position();
            // Casks get no overlap allowance as enemies do: one at exactly the hero's x is not in
            // front and does not break.
            const bool inFront = move->isRight ? at.x > hero.x : at.x < hero.x;
            if (inFront && Distance(at, hero) < date->dis_atk_min &&
                std::fabs(at.y - hero.y) < date->dis_atk_min_y) {
                cask->Breake();
                break;
            }
        }
    }
}

void HeroAttack::MakeAtk(GameObject* _enemy, int32_t _atkPoint, bool isBigDamage) {
    const HeroDate* date = _heroDate.Get();
    if (!_enemy || !date) return;
    const Vector2 hero = mTransform->position();
    const Vector2 at = _enemy->transform.position();
    // The distance counts both axes: with a reach of 1.5, an enemy 1.2 away in x and 1 in y is
    // about 1.56 off and escapes. One exactly at the reach is hit.
    if (Distance(hero, at) > date->dis_atk_min) return;
    const Enemy* enemy = _enemy->GetComponent<Enemy>();
    EnemyDamage* damageTaker = _enemy->GetComponent<EnemyDamage>();
    if (!enemy || !damageTaker) {
        Log::Warn("HeroAttack: '" + _enemy->name + "' has no Enemy and EnemyDamage; the blow is lost");
        return;
    }
    // Random::Range excludes its upper bound, so for a boss the draw is 0, 1 or 2 and the blow
    // goes through on 1.
    if (enemy->isBigDamage) {
        // Juggling: the depth reach does not apply in the air, but a boss rarely lets it happen.
        if (EnemyId::IsBoss(enemy->enemyId) && Random::Range(0, kBossJuggleChance) != 1) return;
        // In the air the blow is a big one even when the combo step asked for an ordinary one.
        damageTaker->TakeBigDamage(_atkPoint);
    } else {
        // Depth is tested on its own as well, so a target within the distance is still missed when
        // it stands too far up or down.
        if (std::fabs(at.y - hero.y) > date->dis_atk_min_y) return;
        if (isBigDamage) {
            damageTaker->TakeBigDamage(_atkPoint);
        } else {
            damageTaker->TakeDamage(_atkPoint);
        }
    }
    // The blow landed when it holds the enemy still: the hero holds with it.
    if (HitStop::IsHeld(_enemy)) HitStop::Freeze(gameObject, isBigDamage);
}
