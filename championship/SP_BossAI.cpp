/*
 * Drives one arena boss. Each frame Update chooses an action from mood, distance and a think
 * timer, and OnAttack or OnSkill starts it by setting an animator integer; the methods registered
 * by name then land the blows and reset those integers. Hits come in through TakeDamage and
 * TakeBigDamage, and both pay through CostHP. A knock-down runs from Jump through FixedUpdate,
 * Fall and Land until GetUp or GoDead. The bars trail the real values in coroutines.
 */
#include "championship/SP_BossAI.h"

#include <algorithm>

#include "championship/SP_BossEffect.h"
#include "championship/SP_BossManager.h"
#include "championship/SP_CharacterManager.h"
#include "championship/SP_GameManager.h"
#include "championship/SP_ItemManager.h"
#include "championship/SP_MainCamera.h"
#include "championship/SP_MapManager.h"
#include "championship/SP_PlayerDamage.h"
#include "championship/SP_PlayerData.h"
#include "championship/SP_SpawnManager.h"
#include "championship/SP_Tips.h"
#include "championship/SP_UI.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MyShadow.h"
#include "foundation/Orlin.h"
#include "foundation/SP_GameSetting.h"

namespace {
// The bar moves one unit this often, seconds.
constexpr float kBarStep = 0.02f;
// Knock-down: the throw, the throw again when it stalls, and the bounce after the first landing
// (impulse, gravity scale, height in world units).
constexpr float kThrowH = 3, kThrowV = 8, kThrowGravity = 3, kThrowHeight = 1;
// The negative push sends this throw forward: Jump gives a right-facing boss -h, so -2 becomes +2,
// while the first throw's 3 becomes -3, backward.
constexpr float kRethrowH = -2, kRethrowV = 6, kRethrowGravity = 2, kRethrowHeight = 1;
constexpr float kBounceH = 1, kBounceV = 3, kBounceGravity = 2, kBounceHeight = 0.5f;
// Shrugging a knock-down off: a draw from 0..kResistDraws-1 above the limit resists.
constexpr int kResistDraws = 10;
// Calm, the draws 6 to 9 resist, 4 in 10. Angry, only 9 does, 1 in 10.
constexpr int kResistLimitCalm = 5, kResistLimitAngry = 8;
// The boss's fall: the game at a fifth of its speed for 0.2 s of scaled time, the stage black for
// a second.
constexpr float kDeathSlowSpeed = 0.2f, kDeathSlowTime = 0.2f, kDeathTintTime = 1;
// Decisions: a draw from 0..kThinkDraws-1 in reach; while walking in, a fresh stride choice this
// often (seconds) from 0..kWalkDraws-1; in the near band (this much beyond the reach, world units)
// a 1 in kNearDraws chance to act.
constexpr int kThinkDraws = 3, kWalkDraws = 5, kNearDraws = 3;
constexpr float kWalkThink = 0.2f;
constexpr float kNearBand = 1;
// Lining up in depth aims within this of the fighter's line, world units.
constexpr float kLineUpJitter = 0.2f;
// Flight: 3 or 4 units away, within x 0..10, arrived within 0.1 (world units).
constexpr float kFleeNear = 3, kFleeFar = 4, kFleeMinX = 0, kFleeMaxX = 10, kArrived = 0.1f;
// The forward hop of a blow (vertical impulse, gravity scale, height) and a slide's length (s).
constexpr float kForwardHopV = 3, kForwardHopGravity = 10, kForwardHopHeight = 0.6f;
constexpr float kSlideTime = 0.2f;
// Boss 3006's effects leave this far below its atkPos, world units.
constexpr float kEffect1Drop = -0.5f, kEffect2Drop = -0.3f;
// Mana the fighter gains for every blow that costs the boss health.
constexpr int32_t kFighterManaPerHit = 2;
// Floating numbers leave this far above the boss's feet, world units.
constexpr float kTipHeight = 1.2f;

// `shown` is the trailing value, not the real one: 30 of 120 fills a quarter. A full value of 0
// gives an empty bar instead of a division by zero.
void FillBar(const Weak<Image>& bar, int32_t shown, int32_t full) {
    if (Image* b = bar.Get())
        b->fillAmount = full > 0 ? static_cast<float>(shown) / static_cast<float>(full) : 0;
}
}  // namespace

SP_BossAI::SP_BossAI() {
    // ForwardMove invokes this one by the same string, so the two must stay equal.
    Register("StopMove", &SP_BossAI::StopMove);
    Register("JumpForward", &SP_BossAI::JumpForward);
    Register("ForwardMove", &SP_BossAI::ForwardMove);
    Register("BackMove", &SP_BossAI::BackMove);
    Register("RandAttackAgain", &SP_BossAI::RandAttackAgain);
    Register("MakeAtk", &SP_BossAI::MakeAtk);
    Register("ResetAtk", &SP_BossAI::ResetAtk);
    Register("ResetSkill", &SP_BossAI::ResetSkill);
    Register("DontDoSomeThingWhenDamage", &SP_BossAI::DontDoSomeThingWhenDamage);
    Register("Boss3002_Atk", &SP_BossAI::Boss3002_Atk);
    Register("Boss3002_Skill2", &SP_BossAI::Boss3002_Skill2);
    Register("Boss3003_Skill1_Atk", &SP_BossAI::Boss3003_Skill1_Atk);
    Register("Boss3003_Skill2_Atk", &SP_BossAI::Boss3003_Skill2_Atk);
    Register("Boss3003_Skill3_Atk", &SP_BossAI::Boss3003_Skill3_Atk);
    Register("Boss3006_SkillEffect_1", &SP_BossAI::Boss3006_SkillEffect_1);
    Register("Boss3006_SkillEffect_2", &SP_BossAI::Boss3006_SkillEffect_2);
    Register("GetUp", &SP_BossAI::GetUp);
    Register("IgnorePlayerAtk", &SP_BossAI::IgnorePlayerAtk);
    Register("UnIgnorePlayerAtk", &SP_BossAI::UnIgnorePlayerAtk);
    Register("TakeDamage", &SP_BossAI::TakeDamage);
    Register("TakeBigDamage", &SP_BossAI::TakeBigDamage);
    Register("AddHP", &SP_BossAI::AddHP);
    Register("AddMP", &SP_BossAI::AddMP);
}

void SP_BossAI::Awake() {
    mTransform = transform;
    // References that are already set are kept; only empty ones are looked up on the boss's own
    // object.
    if (!_rigidbody2D) _rigidbody2D = gameObject->GetComponent<Rigidbody2D>();
    if (!_animator) _animator = gameObject->GetComponent<Animator>();
    if (!_audioSource) _audioSource = gameObject->GetComponent<AudioSource>();
    target = scene().Find("Player");
    if (Transform* shadow = transform->Find("shadow"))
        myShadow = shadow->gameObject->GetComponent<MyShadow>();
    if (Transform* pos = transform->Find("atkPos")) atkPos = pos;
    // A missing object or component leaves the handle empty, and the code that draws the bars and
    // texts tests for that.
    auto image = [this](const char* path) -> Weak<Image> {
        GameObject* go = scene().Find(path);
        return go ? go->GetComponent<Image>() : nullptr;
    };
    auto text = [this](const char* path) -> Weak<Text> {
        GameObject* go = scene().Find(path);
        return go ? go->GetComponent<Text>() : nullptr;
    };
    icon = image("Canvas/UI/BossBar/icon");
    hpBar = image("Canvas/UI/BossBar/hp");
    mpBar = image("Canvas/UI/BossBar/mp");
    hp_text = text("Canvas/UI/BossBar/hp_text");
    mp_text = text("Canvas/UI/BossBar/mp_text");
}

// Relies on Awake having found the fighter. Without one the damage and data handles stay empty,
// and the strikes do nothing.
void SP_BossAI::Start() {
    if (GameObject* fighter = target.Get()) {
        playerData = fighter->GetComponent<SP_PlayerData>();
        playerDamage = fighter->GetComponent<SP_PlayerDamage>();
    }
    if (SP_CharacterManager* registry = SP_CharacterManager::share.Get()) registry->AddCharacter(gameObject);
    if (SP_MainCamera* camera = SP_MainCamera::share.Get()) camera->AddTarget(transform);
    if (SP_SpawnManager* spawner = SP_SpawnManager::share()) spawner->Init(effects);
    const SP_BossManager* roster = SP_BossManager::share.Get();
    // A negative icon wraps to a huge index here, so the test below checks the sign as well as the
    // size before i is used.
    const size_t i = static_cast<size_t>(enemyData.icon);
    if (Image* portrait = icon.Get();
        portrait && roster && enemyData.icon >= 0 && i < roster->bossIcons.size())
        portrait->sprite = roster->bossIcons[i];
}

void SP_BossAI::SetEnemyData(const SP_EnemyData& data) {
    enemyData = data;
    enemyId = data.enemyId;
    // Health starts full, and lastHPValue equals hp, so the bar has nothing to count.
    hp = lastHPValue = startHP = data.HP;
    mp = lastMPValue = startMP = data.MP;
    thinkTime = data.thinkTime;
    atkPoint = data.atkPoint;
    skill1Point = data.skill1Point;
    skill2Point = data.skill2Point;
    skill1CostMP = data.skill1CostMP;
    skill2CostMP = data.skill2CostMP;
    atkRate = data.atkRate;
    addHP = data.addHP;
    skillRate = data.skillRate;
    anglyValue = data.anglyValue;
    anxiousValue = data.anxiousValue;
    moveSpeed = data.moveSpeed;
    dis_atk_min = data.dis_min;
    dis_atk_min_y = data.dis_min_y;
    // Three skills share two prices: the third costs as much as the second. Entry 0 belongs to
    // animator value 1, because OnSkill sets index + 1.
    skillCostMPList = {skill1CostMP, skill2CostMP, skill2CostMP};
    FillBar(hpBar, hp, startHP);
    FillBar(mpBar, mp, startMP);
    WriteBarTexts();
}

void SP_BossAI::SetMove(bool on) {
    if (Animator* animator = _animator.Get()) animator->SetBool("move", on);
}

// The tests run from the most urgent down: no game, anxious, in reach, far off, and last the
// narrow band just outside the reach. Each branch returns, so one frame takes one action.
void SP_BossAI::Update() {
    const SP_GameManager* manager = SP_GameManager::share.Get();
    const GameObject* fighter = target.Get();
    if (!manager || !manager->isGame || !fighter) {
        SetMove(false);
        return;
    }
    const Vector2 me = mTransform->position(), them = fighter->transform.position();
    distance = Vector2::Distance(me, them);
    const float dt = Time::deltaTime;
    // Comes before any distance test, so an anxious boss flees or seeks supplies even with the
    // fighter in reach.
    if (isAnxious()) {
        const SP_ItemManager* items = SP_ItemManager::share.Get();
        if (!items || items->isSuppliesNull()) {
            action_ = "flee";
            RunAway();
        } else {
            action_ = "supply";
            LookSuppliesMove();
        }
        return;
    }
    if (distance <= dis_atk_min) {
        // In reach as the crow flies may still be off in depth; the boss lines up first, because
        // StrikeReaches tests depth too.
        distance_y = Orlin::GetDisY(me, them);
        if (distance_y >= dis_atk_min_y) {
            action_ = "lineUp";
            LookTargetMove_y();
            return;
        }
        const SP_PlayerData* data = playerData.Get();
        // With the fighter's health gone the boss falls through to standing still.
        if (data && data->hp > 0) {
            timerThink += dt;
            if (timerThink > thinkTime) {
                // Calm: two strikes for one cast; angry: two casts for one strike.
                const bool middle = Random::Range(0, kThinkDraws) == 1;
                // A calm boss casts when middle is true, 1 draw in 3. An angry one casts when it
                // is false, 2 draws in 3.
                if (middle != isAngly()) {
                    action_ = "cast";
                    OnSkill();
                } else {
                    action_ = "strike";
                    OnAttack();
                }
                // The decision is spent even if OnAttack or OnSkill turned it down, so in reach
                // the next one comes a full thinkTime later.
                timerThink = 0;
                return;
            }
        }
        SetMove(false);
        return;
    }
    // The same timer counts toward thinkTime in reach and kWalkThink outside it, so time gathered
    // in one carries over into the other.
    timerThink += dt;
    // With a reach of 2 the near band runs from 2 to 3, and hunting starts beyond 3.
    if (distance > dis_atk_min + kNearBand) {
        if (timerThink > kWalkThink) {
            // About one time in five the boss pauses.
            SetMove(Random::Range(0, kWalkDraws) >= 1);
            timerThink = 0;
        }
        action_ = "hunt";
        // Called every frame here, but it moves the boss only in a "move" state; a pause works by
        // clearing the animator flag.
        LookTargetMove();
        return;
    }
    if (timerThink > kWalkThink) {
        // Two draws together: 1 in 6 casts, 1 in 6 strikes, and 4 in 6 let the moment pass.
        if (Random::Range(0, kNearDraws) == 0) {
            if (Random::Range(0, 2) == 0) {
                action_ = "cast";
                OnSkill();
            } else {
                action_ = "strike";
                OnAttack();
            }
        }
        timerThink = 0;
        return;
    }
    SetMove(false);
}

void SP_BossAI::LookTargetMove() {
    const GameObject* fighter = target.Get();
    if (!fighter || !IsCurAnimaWhitTag("move")) return;
    // Normalized, so the walking speed is moveSpeed at any distance.
    const Vector2 way = (fighter->transform.position() - mTransform->position()).Normalized();
    mTransform->Translate(way * (Time::deltaTime * moveSpeed));
    SetDriction();
}

// Changes depth only; x stays as it is. The animator flag is set first because the step waits for
// a "move" state to be playing.
void SP_BossAI::LookTargetMove_y() {
    SetMove(true);
    const GameObject* fighter = target.Get();
    if (!fighter || !IsCurAnimaWhitTag("move")) return;
    const Vector2 pos = mTransform->position();
    const Vector2 aim{pos.x, fighter->transform.position().y + Random::Range(-kLineUpJitter, kLineUpJitter)};
    // Covers a share of the remaining gap each frame, so the approach slows near the line: at 0.02
    // s and a moveSpeed of 2 the share is 4 percent.
    mTransform->SetPosition(Vector2::Lerp(pos, aim, Time::deltaTime * moveSpeed));
    SetDriction();
}

// Only walks toward the supply and faces it; the pick-up is not handled here.
void SP_BossAI::LookSuppliesMove() {
    SetMove(true);
    const SP_ItemManager* items = SP_ItemManager::share.Get();
    const GameObject* supply = items ? items->GetFirstSupplies() : nullptr;
    if (!supply || !IsCurAnimaWhitTag("move")) return;
    const Vector2 at = supply->transform.position();
    mTransform->Translate((at - mTransform->position()).Normalized() * (Time::deltaTime * moveSpeed));
    LookTarget(at);
}

// One flight spans many frames: the first call picks a target and returns, later calls walk there,
// and the call that finds the boss arrived may cast and then drops the target. isRandRunAwayTarget
// tells these stages apart.
void SP_BossAI::RunAway() {
    const Vector2 pos = mTransform->position();
    if (!isRandRunAwayTarget) {
        float x = pos.x + (Random::Range(0, 2) == 0 ? kFleeNear : kFleeFar);
        if (Random::Range(0, 2) != 1) x = -x;
        x = Orlin::Clamp(x, kFleeMinX, kFleeMaxX);
        runAway_targetPos = {x, Random::Range(SP_GameSetting::BottomPosY, SP_GameSetting::UpPosY)};
        isRandRunAwayTarget = true;
        return;
    }
    if (Vector2::Distance(pos, runAway_targetPos) <= kArrived) {
        // Two arrivals in three turn to the fighter and try a skill, which OnSkill may still
        // refuse.
        if (Random::Range(0, 3) != 0) {
            if (const GameObject* fighter = target.Get()) LookTarget(fighter->transform.position());
            OnSkill();
        }
        // The next call picks a new spot, so an anxious boss keeps running from place to place.
        isRandRunAwayTarget = false;
        SetMove(false);
        return;
    }
    SetMove(true);
    if (!IsCurAnimaWhitTag("move")) return;
    runAway_driction = (runAway_targetPos - pos).Normalized();
    LookTarget(runAway_targetPos);
    mTransform->Translate(runAway_driction * (Time::deltaTime * moveSpeed));
}

// Faces the fighter through the sign of the x scale, which isRight reads back. A playing skill
// keeps its direction, so the boss does not turn in the middle of a cast.
void SP_BossAI::SetDriction() {
    const GameObject* fighter = target.Get();
    if (!fighter || IsCurAnimaWhitTag("skill")) return;
    mTransform->SetLocalScale({mTransform->position().x < fighter->transform.position().x ? 1.0f : -1.0f, 1});
}

// Has no test for a playing skill, unlike SetDriction.
void SP_BossAI::LookTarget(Vector2 point) {
    mTransform->SetLocalScale({point.x > mTransform->position().x ? 1.0f : -1.0f, 1});
}

// The exact comparison works because SetDriction and LookTarget write exactly 1 or -1.
bool SP_BossAI::isRight() const { return mTransform->localScale().x == 1; }

// True when the boss stands to the right of the fighter.
bool SP_BossAI::OnPlayerRight() const {
    const GameObject* fighter = target.Get();
    return fighter && mTransform->position().x > fighter->transform.position().x;
}

void SP_BossAI::JumpForward(float distance) {
    // Jump pushes backward for a positive h, hence the minus: a distance of 2 gives a right-facing
    // boss a push of +2.
    Jump(-distance, kForwardHopV, kForwardHopGravity, kForwardHopHeight);
}

void SP_BossAI::ForwardMove(float distance) {
    if (Rigidbody2D* body = _rigidbody2D.Get())
        body->AddForce({isRight() ? distance : -distance, 0}, ForceMode2D::Impulse);
    // Ends the slide. StopMove also clears isDamage, so a stagger ends with it.
    Invoke("StopMove", kSlideTime);
}

// Schedules no StopMove of its own, unlike ForwardMove.
void SP_BossAI::BackMove(float distance) {
    if (IsCurAnimaWhitTag("skill")) return;
    if (Rigidbody2D* body = _rigidbody2D.Get())
        body->AddForce({isRight() ? -distance : distance, 0}, ForceMode2D::Impulse);
}

// Opens or continues the combo, depending on the state that is playing. The second blow needs
// canNextAtk and an AttackCount of at least 2, the third an AttackCount of at least 3. In any
// other state the call does nothing.
void SP_BossAI::OnAttack() {
    if (!canAtk) return;
    Animator* animator = _animator.Get();
    if (!animator) return;
    if (IsCurAnimaWhitTag("idle") || IsCurAnimaWhitTag("move"))
        animator->SetInteger("atk", 1);
    else if (IsCurAnimaWhitTag("atk1") && canNextAtk && AttackCount >= 2)
        animator->SetInteger("atk", 2);
    else if (IsCurAnimaWhitTag("atk2") && canNextAtk && AttackCount > 2)
        animator->SetInteger("atk", 3);
}

void SP_BossAI::OnSkill() {
    if (skillCostMPList.empty() || SkillCount <= 0) return;
    // The smaller of the two counts keeps the index inside the price list: with a SkillCount of 2
    // the third skill is never drawn.
    const int count = std::min(SkillCount, static_cast<int32_t>(skillCostMPList.size()));
    const int index = Random::Range(0, count);
    if (!_canSkill) return;
    const int32_t price = skillCostMPList[static_cast<size_t>(index)];
    // Too little mana ends the attempt; no cheaper skill is tried in its place.
    if (!CanSkillWhitMP(price)) return;
    if (Animator* animator = _animator.Get()) animator->SetInteger("skill", index + 1);
    CostMP(price);
}

// Clears the animator's blow, then either chains or rests. Without canNextAtk the boss waits
// atkRate seconds; with it, OnAttack tries the next blow at once and the permission is used up.
void SP_BossAI::ResetAtk() {
    if (Animator* animator = _animator.Get()) animator->SetInteger("atk", 0);
    if (!canNextAtk) {
        StartCoroutine(WaitCanAtk());
        return;
    }
    // Must run before the flag is cleared, because OnAttack reads canNextAtk to allow the second
    // and third blow.
    OnAttack();
    canNextAtk = false;
}

void SP_BossAI::ResetSkill() {
    if (Animator* animator = _animator.Get()) animator->SetInteger("skill", 0);
    // The skill's rest is counted from here, not from the moment OnSkill started the cast.
    StartCoroutine(WaitCanSkill());
}

Routine SP_BossAI::WaitCanAtk() {
    canAtk = false;
    co_await WaitForSeconds{atkRate};
    canAtk = true;
}

Routine SP_BossAI::WaitCanSkill() {
    _canSkill = false;
    co_await WaitForSeconds{skillRate};
    _canSkill = true;
}

// Gives leave for another blow: certain for Hard, 1 in 2 for Meduim, 1 in 3 for Easy. Leave
// already given is not taken back by a failed draw.
void SP_BossAI::RandAttackAgain() {
    switch (EnemyLevel) {
        case BossType::Hard:
            canNextAtk = true;
            break;
        case BossType::Meduim:
            canNextAtk = canNextAtk || Random::Range(0, 2) == 0;
            break;
        case BossType::Easy:
            canNextAtk = canNextAtk || Random::Range(0, 3) == 0;
            break;
    }
}

// Uses the distance Update last measured, but takes depth and side afresh. A fighter at exactly
// the same x counts as in front only of a right-facing boss.
bool SP_BossAI::StrikeReaches() const {
    const GameObject* fighter = target.Get();
    if (!fighter) return false;
    const Vector2 me = mTransform->position(), them = fighter->transform.position();
    const bool inFront = isRight() ? them.x >= me.x : them.x < me.x;
    return distance < dis_atk_min && Orlin::GetDisY(me, them) < dis_atk_min_y && inFront;
}

void SP_BossAI::MakeAtk(int32_t isBig) {
    // Played before the reach test, so a miss is heard too.
    PlaySound(sound_atk);
    MakeAtk_atkPoint(atkPoint, isBig != 0);
}

void SP_BossAI::MakeAtk_atkPoint(int32_t, bool isBig) {
    if (StrikeReaches()) MakeAtkToPlayer(isBig);
}

void SP_BossAI::MakeAtkToPlayer(bool isBig) {
    SP_PlayerDamage* damage = playerDamage.Get();
    if (!damage) return;
    if (isBig)
        damage->TakeBigDamage(atkPoint);
    else
        damage->TakeDamage(atkPoint);
}

void SP_BossAI::Boss3002_Atk() {
    specialStrike_ = "Boss3002_Atk";
    PlaySound(sound_atk);
    MakeAtk_atkPoint(atkPoint, atkPoint != 0);
}

// Skips StrikeReaches: it hits at any distance, depth or side.
void SP_BossAI::Boss3002_Skill2() {
    specialStrike_ = "Boss3002_Skill2";
    MakeAtkToPlayer(true);
}

void SP_BossAI::Boss3003_Skill1_Atk() {
    specialStrike_ = "Boss3003_Skill1_Atk";
    MakeAtk_atkPoint(atkPoint, true);
}

void SP_BossAI::Boss3003_Skill2_Atk() {
    specialStrike_ = "Boss3003_Skill2_Atk";
    MakeAtk_atkPoint(atkPoint, true);
}

// Passes false, so this blow ends in TakeDamage, where the boss's first two skills end in
// TakeBigDamage.
void SP_BossAI::Boss3003_Skill3_Atk() {
    specialStrike_ = "Boss3003_Skill3_Atk";
    MakeAtk_atkPoint(atkPoint, false);
}

void SP_BossAI::Boss3006_SkillEffect_1() {
    specialStrike_ = "Boss3006_SkillEffect_1";
    SpawnEffect(0, {0, kEffect1Drop}, skill1Point);
}

void SP_BossAI::Boss3006_SkillEffect_2() {
    specialStrike_ = "Boss3006_SkillEffect_2";
    SpawnEffect(1, {0, kEffect2Drop}, skill2Point);
}

void SP_BossAI::SpawnEffect(size_t index, Vector2 offset, int32_t damage) {
    SP_SpawnManager* spawner = SP_SpawnManager::share();
    // An index past the list spawns nothing, so a boss set up with fewer effects is tolerated.
    if (!spawner || index >= effects.size()) return;
    const Vector2 from = (atkPos ? atkPos->position() : mTransform->position()) + offset;
    GameObject* effect = spawner->SpawnOne(effects[index], from);
    // An effect without this component still appears, but gets neither damage nor direction.
    if (SP_BossEffect* e = effect ? effect->GetComponent<SP_BossEffect>() : nullptr) {
        e->atkPoint = damage;
        e->isLeft = mTransform->localScale().x == -1;
    }
}

// A positive h pushes the boss backward, a negative one forward. The height and gravity are only
// stored here; Fall applies them once the boss is high enough or its rise has ended.
void SP_BossAI::Jump(float h, float v, float g, float maxH) {
    _fallCount = 0;
    if (Animator* animator = _animator.Get()) animator->SetInteger("fallCount", 0);
    jumpMaxHeight = maxH;
    gravity = g;
    // A second throw in mid-air keeps the first ground line; taking the current height instead
    // would make the boss land in the air.
    if (!isJump) {
        OrgPos = mTransform->position();
        isJump = true;
    }
    // Clears the old velocity so the impulse does not add to it.
    StopMove();
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->AddForce({isRight() ? -h : h, v}, ForceMode2D::Impulse);
}

void SP_BossAI::FixedUpdate() {
    if (isJump) Fall();
}

// Works in two phases: while rising it waits for the top and then switches gravity on, and
// afterwards it waits for the boss to come back to its ground line.
void SP_BossAI::Fall() {
    const Vector2 pos = mTransform->position();
    // Follows the boss in x but stays on the ground line while the body is in the air.
    if (MyShadow* shadow = myShadow.Get()) shadow->SetPos(pos.x, OrgPos.y);
    Rigidbody2D* body = _rigidbody2D.Get();
    if (!isMaxHeighted) {
        const Vector2 velocity = body ? body->velocity() : Vector2{};
        // A rise that stopped short turns to falling too, or the boss would hang in the air.
        if (pos.y >= OrgPos.y + jumpMaxHeight || (!isBigDamage && velocity.y <= 0)) {
            isMaxHeighted = true;
            if (body) body->SetGravityScale(gravity);
        } else if (isBigDamage && velocity.x == 0 && velocity.y == 0) {
            // A knocked-down boss that has stalled completely below the height is thrown again.
            // isJump is still set, so the ground line is kept.
            Jump(kRethrowH, kRethrowV, kRethrowGravity, kRethrowHeight);
        }
        return;
    }
    if (pos.y <= OrgPos.y) Land();
}

// Counts the landings of a knock-down. The first bounces and leaves _fallCount at 1; the second
// makes it 2 and ends in GetUp or, with no health left, GoDead. A plain hop lands once and is
// over.
void SP_BossAI::Land() {
    StopMove();
    // A physics step can carry the boss below the line, so it is put back exactly on it.
    mTransform->SetPosition({mTransform->position().x, OrgPos.y});
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetGravityScale(0);
    // Cleared before the bounce below, whose Jump sets it again; clearing it afterwards would stop
    // FixedUpdate from following the bounce.
    isJump = false;
    isMaxHeighted = false;
    if (isBigDamage) {
        if (_fallCount == 0) {
            Jump(kBounceH, kBounceV, kBounceGravity, kBounceHeight);
            // Set after Jump, which puts the count back to 0.
            _fallCount = 1;
        } else if (_fallCount == 1) {
            _fallCount = 2;
            if (isDead())
                GoDead();
            else
                GetUp();
        }
        // Also after Jump, which has just written 0 to the animator.
        if (Animator* animator = _animator.Get()) animator->SetInteger("fallCount", _fallCount);
    }
    if (MyShadow* shadow = myShadow.Get()) shadow->ResetPos();
}

void SP_BossAI::StopMove() {
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({0, 0});
    // Ends the stagger of a plain hit, so every caller that stops the body also makes the boss
    // open to a knock-down again.
    isDamage = false;
}

void SP_BossAI::GetUp() {
    if (Animator* animator = _animator.Get()) animator->SetBool("bigDamage", false);
    isBigDamage = false;
}

// Called when a knock-down's second landing finds no health left, so the boss finishes its fall
// before it is removed and the result is asked for.
void SP_BossAI::GoDead() {
    if (SP_CharacterManager* registry = SP_CharacterManager::share.Get()) registry->RemoveBoss(gameObject);
    scene().Destroy(gameObject);
    if (SP_GameManager* manager = SP_GameManager::share.Get()) manager->OnGameResult();
}

void SP_BossAI::TakeDamage(int32_t val) {
    if (isIgnorePlayerAtk) return;
    // A hit breaks off the current blow.
    ResetAtk();
    // A boss already thrown takes any further hit as a knock-down blow.
    if (isBigDamage) {
        TakeBigDamage(val);
        return;
    }
    if (Animator* animator = _animator.Get()) animator->SetTrigger("damage");
    CostHP(val);
    // An emptied health bar is passed on to TakeBigDamage, because the way to GoDead leads through
    // a knock-down's landing.
    if (hp <= 0)
        TakeBigDamage(val);
    else
        isDamage = true;
    SetDriction();
}

void SP_BossAI::TakeBigDamage(int32_t val) {
    if (isIgnorePlayerAtk) return;
    const int limit = isAngly() ? kResistLimitAngry : kResistLimitCalm;
    if (Random::Range(0, kResistDraws) > limit) {
        // A resisted blow turns into a weaker plain hit: 20 becomes 1 to 19, and 1 or less becomes
        // 1, which avoids an empty range.
        TakeDamage(val > 1 ? Random::Range(1, val) : 1);
        return;
    }
    if (isDamage) return;
    if (Animator* animator = _animator.Get()) animator->SetBool("bigDamage", true);
    CostHP(val);
    Jump(kThrowH, kThrowV, kThrowGravity, kThrowHeight);
    isBigDamage = true;
    ResetAtk();
}

void SP_BossAI::CostHP(int32_t val) {
    if (SP_UI* counter = SP_UI::share.Get()) counter->AddHitCount();
    // The bar starts from the health before this hit. From 50, a hit of 12 counts down to 38 in 12
    // steps, about 0.24 s; a count still running jumps to 50 first.
    lastHPValue = hp;
    // Health stops at 0, while the floating number below shows the full blow: 20 against 5 left
    // still reads "-20".
    hp = std::max(hp - val, 0);
    if (hp == 0) {
        if (SP_MainCamera* camera = SP_MainCamera::share.Get())
            camera->SlowMotion(kDeathSlowSpeed, kDeathSlowTime);
        if (SP_MapManager* map = SP_MapManager::share.Get()) map->SetColor(Color::Black(), kDeathTintTime);
        PlaySound(sound_dead);
    }
    StartCoroutine(LerpHPValue());
    SP_Tips::DrawText("-" + std::to_string(val), mTransform->position() + Vector2{0, kTipHeight},
                      TweenType::ToUp);
    if (SP_MainCamera* camera = SP_MainCamera::share.Get()) camera->ShakeZoom();
    if (SP_PlayerData* fighter = playerData.Get()) fighter->AddMP(kFighterManaPerHit);
}

void SP_BossAI::CostMP(int32_t val) {
    lastMPValue = mp;
    // OnSkill has checked the price already; the floor keeps any other caller from pushing mana
    // below 0.
    mp = std::max(mp - val, 0);
    StartCoroutine(LerpMPValue());
}

void SP_BossAI::AddHP(int32_t val) {
    lastHPValue = hp;
    // Capped at the starting health: 95 of 100 plus 10 gives 100, though the floating text says
    // "+10".
    hp = std::min(hp + val, startHP);
    StartCoroutine(LerpHPValue());
    SP_Tips::DrawTextForHero("+" + std::to_string(val), mTransform->position() + Vector2{0, kTipHeight},
                             TweenType::ToUp);
}

void SP_BossAI::AddMP(int32_t val) {
    lastMPValue = mp;
    mp = std::min(mp + val, startMP);
    StartCoroutine(LerpMPValue());
}

Routine SP_BossAI::LerpHPValue() {
    // Compares with the current hp at each step, so a change during the count is followed, upward
    // after healing and downward after a hit.
    while (lastHPValue != hp) {
        lastHPValue += lastHPValue < hp ? 1 : -1;
        FillBar(hpBar, lastHPValue, startHP);
        UpdateShowBar();
        co_await WaitForSeconds{kBarStep};
    }
}

Routine SP_BossAI::LerpMPValue() {
    while (lastMPValue != mp) {
        lastMPValue += lastMPValue < mp ? 1 : -1;
        FillBar(mpBar, lastMPValue, startMP);
        UpdateShowBar();
        co_await WaitForSeconds{kBarStep};
    }
}

void SP_BossAI::UpdateShowBar() {
    // The numbers show only once the boss is angry: a calm boss keeps its bar's texts.
    if (isAngly()) WriteBarTexts();
}

// Writes the real values, not the trailing ones, so the numbers run ahead of the bar. SetEnemyData
// calls it directly to give a calm boss its starting texts.
void SP_BossAI::WriteBarTexts() {
    if (Text* t = hp_text.Get()) t->text = std::to_string(hp) + "/" + std::to_string(startHP);
    if (Text* t = mp_text.Get()) t->text = std::to_string(mp) + "/" + std::to_string(startMP);
}

void SP_BossAI::PlaySound(AudioClip* _sound) {
    AudioSource* source = _audioSource.Get();
    // A clip that is playing is not cut off; the new one is dropped.
    if (!SP_GameSetting::isSound || !source || !_sound || source->isPlaying()) return;
    source->clip = _sound;
    source->loop = false;
    source->Play();
}

bool SP_BossAI::IsCurAnimaWhitTag(std::string_view tag) const {
    const Animator* animator = _animator.Get();
    return animator && animator->currentStateTag() == tag;
}

void SP_BossAI::OnProbe(Json& out) {
    const Vector2 pos = mTransform->position();
    out["enemyId"] = enemyId;
    out["hp"] = hp;
    out["mp"] = mp;
    out["startHP"] = startHP;
    out["x"] = pos.x;
    out["y"] = pos.y;
    // Anxious is tested first, as in Update, so a boss that is both reports the mood that decides
    // its action.
    out["mood"] = isAnxious() ? "anxious" : isAngly() ? "angry" : "calm";
    out["action"] = action_;
    out["specialStrike"] = specialStrike_;
    out["canAtk"] = canAtk;
    out["canSkill"] = _canSkill;
    out["isBigDamage"] = isBigDamage;
    out["isJump"] = isJump;
    out["fallCount"] = _fallCount;
    if (const Animator* animator = _animator.Get())
        out["state"] = animator->GetCurrentAnimatorStateInfo(0).name;
}
