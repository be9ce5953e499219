#include "championship/SP_BossAI.h"

#include <algorithm>

#include "championship/SP_BossManager.h"
#include "championship/SP_CharacterManager.h"
#include "championship/SP_GameManager.h"
#include "championship/SP_PlayerDamage.h"
#include "championship/SP_PlayerData.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MyShadow.h"
#include "foundation/SP_GameSetting.h"

namespace {
// The bar moves one unit this often, seconds.
constexpr float kBarStep = 0.02f;
// Knock-down: the throw, the throw again when it stalls, and the bounce after the first landing
// (impulse, gravity scale, height in world units).
constexpr float kThrowH = 3, kThrowV = 8, kThrowGravity = 3, kThrowHeight = 1;
constexpr float kRethrowH = -2, kRethrowV = 6, kRethrowGravity = 2, kRethrowHeight = 1;
constexpr float kBounceH = 1, kBounceV = 3, kBounceGravity = 2, kBounceHeight = 0.5f;
// Shrugging a knock-down off: a draw from 0..kResistDraws-1 above the limit resists.
constexpr int kResistDraws = 10;
constexpr int kResistLimitCalm = 5, kResistLimitAngry = 8;
// Mana the fighter gains for every blow that costs the boss health.
constexpr int32_t kFighterManaPerHit = 2;

void FillBar(const Weak<Image>& bar, int32_t shown, int32_t full) {
    if (Image* b = bar.Get())
        b->fillAmount = full > 0 ? static_cast<float>(shown) / static_cast<float>(full) : 0;
}
}  // namespace

SP_BossAI::SP_BossAI() {
    Register("StopMove", &SP_BossAI::StopMove);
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
    if (!_rigidbody2D) _rigidbody2D = gameObject->GetComponent<Rigidbody2D>();
    if (!_animator) _animator = gameObject->GetComponent<Animator>();
    if (!_audioSource) _audioSource = gameObject->GetComponent<AudioSource>();
    target = scene().Find("Player");
    if (Transform* shadow = transform->Find("shadow"))
        myShadow = shadow->gameObject->GetComponent<MyShadow>();
    if (Transform* pos = transform->Find("atkPos")) atkPos = pos;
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

void SP_BossAI::Start() {
    if (GameObject* fighter = target.Get()) {
        playerData = fighter->GetComponent<SP_PlayerData>();
        playerDamage = fighter->GetComponent<SP_PlayerDamage>();
    }
    if (SP_CharacterManager* registry = SP_CharacterManager::share.Get()) registry->AddCharacter(gameObject);
    const SP_BossManager* roster = SP_BossManager::share.Get();
    const size_t i = static_cast<size_t>(enemyData.icon);
    if (Image* portrait = icon.Get();
        portrait && roster && enemyData.icon >= 0 && i < roster->bossIcons.size())
        portrait->sprite = roster->bossIcons[i];
}

void SP_BossAI::SetEnemyData(const SP_EnemyData& data) {
    enemyData = data;
    enemyId = data.enemyId;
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
    skillCostMPList = {skill1CostMP, skill2CostMP, skill2CostMP};
    FillBar(hpBar, hp, startHP);
    FillBar(mpBar, mp, startMP);
    WriteBarTexts();
}

void SP_BossAI::Update() {
    const SP_GameManager* manager = SP_GameManager::share.Get();
    if (!manager || !manager->isGame) {
        if (Animator* animator = _animator.Get()) animator->SetBool("move", false);
    }
}

void SP_BossAI::SetDriction() {
    const GameObject* fighter = target.Get();
    if (!fighter || IsCurAnimaWhitTag("skill")) return;
    mTransform->SetLocalScale({mTransform->position().x < fighter->transform.position().x ? 1.0f : -1.0f, 1});
}

bool SP_BossAI::isRight() const { return mTransform->localScale().x == 1; }

void SP_BossAI::Jump(float h, float v, float g, float maxH) {
    _fallCount = 0;
    if (Animator* animator = _animator.Get()) animator->SetInteger("fallCount", 0);
    jumpMaxHeight = maxH;
    gravity = g;
    if (!isJump) {
        OrgPos = mTransform->position();
        isJump = true;
    }
    StopMove();
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->AddForce({isRight() ? -h : h, v}, ForceMode2D::Impulse);
}

void SP_BossAI::FixedUpdate() {
    if (isJump) Fall();
}

void SP_BossAI::Fall() {
    const Vector2 pos = mTransform->position();
    if (MyShadow* shadow = myShadow.Get()) shadow->SetPos(pos.x, OrgPos.y);
    Rigidbody2D* body = _rigidbody2D.Get();
    if (!isMaxHeighted) {
        const Vector2 velocity = body ? body->velocity() : Vector2{};
        // A rise that stopped short turns to falling too, or the boss would hang in the air.
        if (pos.y >= OrgPos.y + jumpMaxHeight || (!isBigDamage && velocity.y <= 0)) {
            isMaxHeighted = true;
            if (body) body->SetGravityScale(gravity);
        } else if (isBigDamage && velocity.x == 0 && velocity.y == 0) {
            Jump(kRethrowH, kRethrowV, kRethrowGravity, kRethrowHeight);
        }
        return;
    }
    if (pos.y <= OrgPos.y) Land();
}

void SP_BossAI::Land() {
    StopMove();
    mTransform->SetPosition({mTransform->position().x, OrgPos.y});
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetGravityScale(0);
    isJump = false;
    isMaxHeighted = false;
    if (isBigDamage) {
        if (_fallCount == 0) {
            Jump(kBounceH, kBounceV, kBounceGravity, kBounceHeight);
            _fallCount = 1;
        } else if (_fallCount == 1) {
            _fallCount = 2;
            if (isDead())
                GoDead();
            else
                GetUp();
        }
        if (Animator* animator = _animator.Get()) animator->SetInteger("fallCount", _fallCount);
    }
    if (MyShadow* shadow = myShadow.Get()) shadow->ResetPos();
}

void SP_BossAI::StopMove() {
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({0, 0});
    isDamage = false;
}

void SP_BossAI::GetUp() {
    if (Animator* animator = _animator.Get()) animator->SetBool("bigDamage", false);
    isBigDamage = false;
}

void SP_BossAI::GoDead() {
    if (SP_CharacterManager* registry = SP_CharacterManager::share.Get()) registry->RemoveBoss(gameObject);
    scene().Destroy(gameObject);
    if (SP_GameManager* manager = SP_GameManager::share.Get()) manager->OnGameResult();
}

void SP_BossAI::TakeDamage(int32_t val) {
    if (isIgnorePlayerAtk) return;
    if (isBigDamage) {
        TakeBigDamage(val);
        return;
    }
    if (Animator* animator = _animator.Get()) animator->SetTrigger("damage");
    CostHP(val);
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
        TakeDamage(val > 1 ? Random::Range(1, val) : 1);
        return;
    }
    if (isDamage) return;
    if (Animator* animator = _animator.Get()) animator->SetBool("bigDamage", true);
    CostHP(val);
    Jump(kThrowH, kThrowV, kThrowGravity, kThrowHeight);
    isBigDamage = true;
}

void SP_BossAI::CostHP(int32_t val) {
    lastHPValue = hp;
    hp = std::max(hp - val, 0);
    if (hp == 0) PlaySound(sound_dead);
    StartCoroutine(LerpHPValue());
    if (SP_PlayerData* fighter = playerData.Get()) fighter->AddMP(kFighterManaPerHit);
}

void SP_BossAI::CostMP(int32_t val) {
    lastMPValue = mp;
    mp = std::max(mp - val, 0);
    StartCoroutine(LerpMPValue());
}

void SP_BossAI::AddHP(int32_t val) {
    lastHPValue = hp;
    hp = std::min(hp + val, startHP);
    StartCoroutine(LerpHPValue());
}

void SP_BossAI::AddMP(int32_t val) {
    lastMPValue = mp;
    mp = std::min(mp + val, startMP);
    StartCoroutine(LerpMPValue());
}

Routine SP_BossAI::LerpHPValue() {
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

void SP_BossAI::WriteBarTexts() {
    if (Text* t = hp_text.Get()) t->text = std::to_string(hp) + "/" + std::to_string(startHP);
    if (Text* t = mp_text.Get()) t->text = std::to_string(mp) + "/" + std::to_string(startMP);
}

void SP_BossAI::PlaySound(AudioClip* _sound) {
    AudioSource* source = _audioSource.Get();
    if (!SP_GameSetting::isSound || !source || !_sound || source->isPlaying()) return;
    source->clip = _sound;
    source->loop = false;
    source->Play();
}

bool SP_BossAI::IsCurAnimaWhitTag(std::string_view tag) const {
    const Animator* animator = _animator.Get();
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

void SP_BossAI::OnProbe(Json& out) {
    const Vector2 pos = mTransform->position();
    out["enemyId"] = enemyId;
    out["hp"] = hp;
    out["mp"] = mp;
    out["startHP"] = startHP;
    out["x"] = pos.x;
    out["y"] = pos.y;
    out["isBigDamage"] = isBigDamage;
    out["isJump"] = isJump;
    out["fallCount"] = _fallCount;
    if (const Animator* animator = _animator.Get())
        out["state"] = animator->GetCurrentAnimatorStateInfo(0).name;
}
