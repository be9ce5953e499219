#include "campaign/enemies/Enemy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "campaign/battle/AnimParams.h"
#include "campaign/battle/BarFollow.h"
#include "campaign/battle/BattleFeel.h"
#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/CheckOrder.h"
#include "campaign/battle/EnemyManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/HitStop.h"
#include "campaign/battle/ItemManager.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/battle/Tips.h"
#include "campaign/enemies/EnemyDamage.h"
#include "campaign/enemies/EnemyId.h"
#include "campaign/enemies/mBossBar.h"
#include "campaign/hero/HeroMove.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SaturatingMath.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameSetting.h"
#include "foundation/MyShadow.h"

namespace {
// How far past the camera's right limit an enemy may stand (CheckOrder keeps it there too).
constexpr float kBandLeftX = -4;
constexpr float kBandRightBeyondCamera = 4;
// A thrown enemy bounces once on landing (impulse back, impulse up, fall's gravity scale, height
// where the fall starts).
constexpr float kBounceBack = 2, kBounceUp = 3, kBounceGravity = 2, kBounceHeight = 0.5f;
// A push stops this long after it started (seconds).
constexpr float kMoveTime = 0.2f;
// A boss's death slows the game to this time scale for this long (seconds of scaled time).
constexpr float kBossDeathSlowScale = 0.2f, kBossDeathSlowTime = 0.2f;
// A dead enemy goes this long after it lands (seconds).
constexpr float kRemoveAfterDeath = 0.2f;
// Waiting aside while others attack: how far up and down the band the waiting spot drifts (and
// the margin beyond the waiting distance within which a place is asked for), world units; the
// waiting walk's pace, a fraction of the walking speed; how close counts as there, world units;
// how many different rhythms the waiting enemies drift to.
constexpr float kWaitRingDepth = 0.4f;
constexpr float kWaitPace = 0.6f;
constexpr float kWaitArrived = 0.1f;
constexpr uint64_t kWaitRhythms = 7;
}  // namespace

Enemy::Enemy() {
    Register("StopMove", &Enemy::StopMove);
    Register("GetUp", &Enemy::GetUp);
    Register("SetCanControl", &Enemy::SetCanControl);
}

void Enemy::SetEnemyInfo(const EnemySpawnData& data) {
    enemyId = data.enemyId;
    hp = data.hp;
    atkPoint = data.atk;
    thinkTime = data.thinkTime;
    addMoney = data.addMoney;
    mStartHP = hp;
    if (EnemyId::IsBoss(enemyId)) {
        if (mBossBar* bar = mBossBar::share.Get()) bar->InitInfo(enemyId);
    }

    // A record placed where the hero can never come within waking distance (even at the
    // top of a hop) would never wake and the battle could never be won: it stands on the nearest
    // point of the level band instead. Anything nearer is left for the waking and CheckOrder.
    const Vector2 at = transform->position();
    const float wake = EnemyManager::wakeDistance;
    const MainCamera* cam = MainCamera::share();
    const float right = cam ? cam->rightPoint.x + kBandRightBeyondCamera : at.x;
    const bool farInY = at.y <= GameSetting::BottomPosY - wake || at.y >= GameSetting::UpMaxPos + wake;
    const bool farInX = cam && (at.x <= kBandLeftX - wake || at.x >= right + wake);
    if (farInY || farInX) {
        const Vector2 clamped{cam ? Mathf::Clamp(at.x, kBandLeftX, right) : at.x,
                              Mathf::Clamp(at.y, GameSetting::BottomPosY, GameSetting::UpPosY)};
        Log::Warn("Enemy " + std::to_string(enemyId) + " placed at (" + std::to_string(at.x) + ", " +
                  std::to_string(at.y) + ") where the hero can never wake it; moved to (" +
                  std::to_string(clamped.x) + ", " + std::to_string(clamped.y) + ")");
        transform->SetPosition(clamped);
    }
}

void Enemy::Awake() {
    mTransform = transform;
    _animator = gameObject->GetComponent<Animator>();
    _rigidbody2D = gameObject->GetComponent<Rigidbody2D>();
    _spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    _audioSource = gameObject->GetComponent<AudioSource>();
    enemyDamage = gameObject->GetComponent<EnemyDamage>();
    myBar = gameObject->GetComponent<BarFollow>();
    hitStop_ = gameObject->GetComponent<HitStop>();
    if (Transform* shadow = transform->Find("shadow"))
        myshadow = shadow->gameObject->GetComponent<MyShadow>();
    if (CheckOrder* order = gameObject->GetComponent<CheckOrder>()) order->SetCarrier(this, &isJump);
}

void Enemy::Start() {
    if (CharacterManager* registry = CharacterManager::share()) {
        target = registry->currentHero;
        // The enemy's place in the battle's order of arrival picks its rhythm, so a battle plays
        // the same however many objects the process made before it.
        const auto& enemies = registry->GetEnemyList();
        const auto here = std::find(enemies.begin(), enemies.end(), gameObject);
        waitRhythm_ = static_cast<uint64_t>(here - enemies.begin()) % kWaitRhythms;
    }

    dis_atk_min = Random::Range(dis_atk_min - 0.2f, dis_atk_min + 0.2f);
    dis_atk_min_y = Random::Range(0.2f, 0.8f);

    const bool man = _sex == Sex::Man;
    sound_damages = AudioClip::LoadFolder(man ? "Sound/enemy/damage/man" : "Sound/enemy/damage/woman");
    sound_deads = AudioClip::LoadFolder(man ? "Sound/enemy/dead/man" : "Sound/enemy/dead/woman");

    if (SpawnManager* spawner = SpawnManager::share())
        spawner->SpawnOne(spawner->enemySpawnFog, mTransform->position() - Vector2{0, 0.1f}, 0);
    Invoke("SetCanControl", 1);
}

void Enemy::Update() {
    Animator* animator = _animator.Get();
    if (!GameSetting::isGame || !canControl) {
        if (animator) animator->SetBool(AnimParams::walk, false);
        return;
    }
    const GameObject* hero = target.Get();
    if (!hero) {
        if (CharacterManager* registry = CharacterManager::share()) target = registry->currentHero;
        return;
    }
    if (HitStop::Holds(hitStop_)) return;
    distance_target = Vector2::Distance(mTransform->position(), hero->transform.position());
    EnemyAI();
}

void Enemy::EnemyAI() {
    if (BattleFeel::on() && !MayEngage()) {
        WaitAside();
        return;
    }
    if (distance_target <= dis_atk_min)
        OnAttack();
    else
        LookTargetMove();
}

bool Enemy::MayEngage() {
    CharacterManager* registry = CharacterManager::share();
    if (!registry) return true;
    // Far off, knocked down or dying, an enemy has no place to hold and does what it always does.
    if (isDead || isBigDamage || distance_target > BattleFeel::waitDistance + kWaitRingDepth) {
        registry->LeaveAttackSlot(gameObject);
        return true;
    }
    return registry->TakeAttackSlot(gameObject);
}

void Enemy::WaitAside() {
    Animator* animator = _animator.Get();
    isDamage = false;
    if (animator) animator->SetInteger(AnimParams::atk, 0);
    const Vector2 here = mTransform->position();
    const Vector2 hero = TargetPos();
    // A spot on the enemy's own side of the hero, drifting up and down the band, each enemy to
    // its own rhythm.
    const float side = here.x >= hero.x ? 1.0f : -1.0f;
    const float phase = static_cast<float>(Time::timeSinceLevelLoad) * BattleFeel::waitDrift +
                        static_cast<float>(waitRhythm_);
    const Vector2 spot{hero.x + side * BattleFeel::waitDistance,
                       Mathf::Clamp(hero.y + kWaitRingDepth * std::sin(phase), GameSetting::BottomPosY,
                                    GameSetting::UpPosY)};
    const Vector2 way = spot - here;
    const float step = walkSpeed * kWaitPace * Time::deltaTime;
    const bool walking = way.Magnitude() > kWaitArrived && !isJump && StateHasTag("walk");
    if (animator) animator->SetBool(AnimParams::walk, walking);
    if (walking) mTransform->SetPosition(here + way.Normalized() * std::min(step, way.Magnitude()));
    SetDrict();
}

void Enemy::LookTargetMove() {
    Animator* animator = _animator.Get();
    timer_randState += Time::deltaTime;
    isDamage = false;
    // An attack wanted on the last frame within reach must not outlive it: the enemy would strike
    // the air over and over and hardly move between strikes.
    if (animator) animator->SetInteger(AnimParams::atk, 0);
    if (timer_randState > 1) {
        if (animator) animator->SetBool(AnimParams::walk, true);
        timer_randState = 0;
    }
    if (isDead || isJump || isBigDamage) return;
    if (!StateHasTag("walk")) return;
    const Vector2 here = mTransform->position();
    const Vector2 direction = (TargetPos() - here).Normalized();
    mTransform->SetPosition(here + direction * (walkSpeed * Time::deltaTime));
    SetDrict();
}

void Enemy::OnAttack() {
    Animator* animator = _animator.Get();
    if (HeroIsDead()) {
        if (animator) animator->SetBool(AnimParams::walk, false);
        return;
    }
    const Vector2 here = mTransform->position();
    const Vector2 hero = TargetPos();
    if (std::fabs(here.y - hero.y) >= dis_atk_min_y) {
        if (animator) animator->SetBool(AnimParams::walk, true);
        if (StateHasTag("walk")) {
            // Aim a little inside the tolerance, on the side the enemy comes from.
            const float aimY =
                here.y >= hero.y ? hero.y + (0.3f - dis_atk_min_y) : hero.y + (dis_atk_min_y - 0.3f);
            const float t = Mathf::EaseFactor(walkSpeed, Time::deltaTime);
            mTransform->SetPosition(Vector2::Lerp(here, {here.x, aimY}, t));
        }
        SetDrict();
        return;
    }
    timer_atk += Time::deltaTime;
    if (timer_atk > thinkTime) {
        if (animator) animator->SetInteger(AnimParams::atk, 1);
        // The time lined up past the think time counts toward the next blow, so enemies strike as
        // often at any frame rate.
        timer_atk -= thinkTime;
        return;
    }
    if (animator) {
        animator->SetInteger(AnimParams::atk, 0);
        animator->SetBool(AnimParams::walk, false);
    }
}

void Enemy::SetDrict() {
    if (StateHasTag("skill")) return;
    const GameObject* hero = target.Get();
    if (!hero) return;
    const float x = mTransform->position().x;
    const float heroX = hero->transform.position().x;
    if (x < heroX) {
        mTransform->SetLocalScale({1, 1});
        isRight = true;
    } else if (x > heroX) {
        mTransform->SetLocalScale({-1, 1});
        isRight = false;
    }
}

bool Enemy::OnHeroRight() const {
    const GameObject* hero = target.Get();
    return hero && mTransform->position().x - hero->transform.position().x > 0;
}

void Enemy::Jump(float h, float v, float gravity, float maxHeight) {
    fallCount = 0;
    maxJumpHeight = maxHeight;
    gravityScale = gravity;
    if (!isJump) orgPosOnJump = mTransform->position();
    StopMove();
    const float back = mTransform->localScale().x == 1 ? -h : h;
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->AddForce({back, v}, ForceMode2D::Impulse);
    isJump = true;
}

void Enemy::FixedUpdate() {
    if (isDead) timer_dying += Time::fixedDeltaTime;
    if (!isJump || HitStop::Holds(hitStop_)) return;
    Rigidbody2D* body = _rigidbody2D.Get();
    const Vector2 here = mTransform->position();
    if (MyShadow* shadow = myshadow.Get()) shadow->SetPos(here.x, orgPosOnJump.y);
    // Gravity comes on at the top of the rise, or as soon as the rise stops short of it (a
    // knock-back's delayed stop can zero the velocity mid-rise; the enemy would hang there).
    if (body && (here.y > orgPosOnJump.y + maxJumpHeight || body->velocity().y <= 0))
        body->SetGravityScale(gravityScale);
    if (here.y >= orgPosOnJump.y) return;

    if (body) {
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
    }
    mTransform->SetPosition({here.x, orgPosOnJump.y});
    if (MyShadow* shadow = myshadow.Get()) shadow->ResetPos();
    orgPosOnJump = {0, 0};
    isJump = false;
    if (isBigDamage || isDead) {
        if (fallCount == 0) {
            Jump(kBounceBack, kBounceUp, kBounceGravity, kBounceHeight);
            fallCount = 1;
        } else if (fallCount == 1) {
            fallCount = 2;
            islineGround = true;
            if (isDead)
                OnDead();
            else
                Invoke("GetUp", EnemyId::IsBoss(enemyId) ? bossGetUpDelay : getUpDelay);
        }
    }
    if (Animator* animator = _animator.Get()) animator->SetInteger(AnimParams::fallCount, fallCount);
}

void Enemy::GetUp() {
    isBigDamage = false;
    fallCount = 0;
    if (Animator* animator = _animator.Get()) animator->SetTrigger(AnimParams::getUp);
    islineGround = false;
}

void Enemy::Move(float distance) {
    if (Rigidbody2D* body = _rigidbody2D.Get())
        body->AddForce({OnHeroRight() ? distance : -distance, 0}, ForceMode2D::Impulse);
    Invoke("StopMove", kMoveTime);
}

void Enemy::StopMove() {
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({0, 0});
    HitStop::Stopped(gameObject);
}

void Enemy::SetCanControl() { canControl = true; }

void Enemy::CostHP(int32_t value) {
    hp = std::max(SaturatingMath::Subtract(hp, value), 0);
    if (BarFollow* bar = myBar.Get()) bar->SetBarValue(static_cast<float>(hp), static_cast<float>(mStartHP));
    Tips::DrawDamage(value, mTransform->position() + Vector2{0, 0.5f}, TweenType::ToUp, isBigDamage);
    if (GameManager2D* battle = GameManager2D::share.Get()) battle->AddHitCount();
    if (MainCamera* cam = MainCamera::share()) cam->ShakeZoom();
    if (hp <= 0) isDead = true;
}

void Enemy::OnDead() {
    const Vector2 here = mTransform->position();
    if (EnemyId::IsBoss(enemyId)) {
        if (MainCamera* cam = MainCamera::share()) cam->SlowMotion(kBossDeathSlowScale, kBossDeathSlowTime);
    }
    if (SpawnManager* spawner = SpawnManager::share()) spawner->SpawnOne(spawner->enemy_fog, here, 0);
    const float shift = static_cast<float>(Random::Range(-1, 1));
    if (ItemManager* items = ItemManager::share.Get()) items->SpawnCoin(here + Vector2{shift, 0}, addMoney);
    scene().Destroy(gameObject, kRemoveAfterDeath);
    if (BarFollow* bar = myBar.Get()) bar->DestroyThis();
    if (CharacterManager* registry = CharacterManager::share()) registry->RemoveCharacter(gameObject);
}

void Enemy::PlaySound(AudioClip* clip, bool isStopPreSound) {
    AudioSource* source = _audioSource.Get();
    if (!GameSetting::isSound || !source || !clip) return;
    if (!source->isPlaying()) {
        source->clip = clip;
        source->Play();
    }
    if (isStopPreSound && source->isPlaying()) {
        source->Stop();
        source->clip = clip;
        source->Play();
    }
}

bool Enemy::StateHasTag(std::string_view tag) const {
    const Animator* animator = _animator.Get();
    return animator && animator->currentStateTag() == tag;
}

Vector2 Enemy::TargetPos() const {
    const GameObject* hero = target.Get();
    return hero ? hero->transform.position() : mTransform->position();
}

bool Enemy::HeroIsDead() const {
    const HeroMove* heroMove = GameManager2D::currentHeroMove.Get();
    return heroMove && heroMove->isDead;
}

void Enemy::OnProbe(Json& out) {
    const Animator* animator = _animator.Get();
    const AnimatorStateInfo state = animator ? animator->GetCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
    out["enemyId"] = enemyId;
    out["hp"] = hp;
    out["state"] = state.tag;
    out["stateName"] = state.name;
    out["isDead"] = isDead;
    out["isBigDamage"] = isBigDamage;
    out["fallCount"] = fallCount;
    out["isJump"] = isJump;
    out["canControl"] = canControl;
    out["x"] = mTransform->position().x;
    out["y"] = mTransform->position().y;
}
