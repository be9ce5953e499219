/*
 * Runs the boss as a state machine in the physics step. FixedUpdate performs the current state,
 * keeps the position within the ground bounds, then lets Think choose a state, so a decision is
 * acted on in the following step. Hits lower the health at once and set flags, which Think turns
 * into the Die and Damage states ahead of any attack. A throw starts in Fly, is moved on by Flight
 * and ends in GetUp. Start has to cache the frame player and the sprite sets before a step does
 * anything.
 */
#include "campaign/frame_actors/Boss.h"

#include <cmath>
#include <string>

#include "campaign/battle/BarFollow.h"
#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/battle/Map.h"
#include "campaign/battle/Tips.h"
#include "campaign/enemies/BossEffect.h"
#include "campaign/enemies/mBossBar.h"
#include "campaign/frame_actors/AnimaController.h"
#include "campaign/frame_actors/AnimaSprites.h"
#include "campaign/frame_actors/FrameDepth.h"
#include "campaign/frame_actors/Hero2D.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/GameSetting.h"

namespace {
constexpr float kFps = 10;
// Beyond this distance from the hero the boss runs to it, world units.
constexpr float kFarDistance = 8;
// A new state is drawn this often at middle distance, seconds.
constexpr float kStateEvery = 1;
// A small hit slides the boss away from the hero, world units per second.
constexpr float kHurtSlide = 0.3f;
// Take-off velocity of a heavy blow or death, world units per second.
constexpr Vector2 kThrown{5, 15};
// Time on the ground between landing and GetUp, seconds.
constexpr float kGetUpDelay = 0.5f;
// Tips rise from this height above the feet, world units.
constexpr float kTipHeight = 0.5f;
// The death: slow motion, the dark map, then three fades to half alpha after 2 s each.
constexpr float kSlowScale = 0.2f, kSlowSeconds = 0.2f, kTintSeconds = 2;
constexpr float kFadeDelay = 2, kFadeAlpha = 0.5f, kFadeSeconds = 0.2f;
constexpr int kFadeTimes = 3;
// The boss bar goes this long after the last of its health, seconds.
constexpr float kBarGone = 1;
}  // namespace

Boss::Boss() {
    // Invoke looks methods up by these strings: Flight relies on "GetUp" and Think on
    // "OnResetRandAtk".
    Register("GetUp", &Boss::GetUp);
    Register("OnResetRandAtk", &Boss::OnResetRandAtk);
    Register("TakeDamage", &Boss::TakeDamage);
    Register("TakeBigDamage", &Boss::TakeBigDamage);
}

void Boss::Awake() {
    mTransform = transform;
    // References that are already set are kept; only empty ones are looked up on the boss's own
    // object.
    if (!animator) animator = gameObject->GetComponent<AnimaController>();
    if (!animaSprites) animaSprites = gameObject->GetComponent<AnimaSprites>();
    if (!_rigidbody2D) _rigidbody2D = gameObject->GetComponent<Rigidbody2D>();
    if (Transform* b = transform->Find("body")) body = b->gameObject->GetComponent<SpriteRenderer>();
    if (Transform* s = transform->Find("shadow")) mShadow = s->gameObject;
    effectPos = transform->Find("effectPos");
}

void Boss::Start() {
    player_ = animator.Get();
    sets_ = animaSprites.Get();
    if (Hero2D* hero = Hero2D::share.Get()) target = hero->gameObject;
    // The health held now counts as full. The bar is set up with the present enemyId, so
    // SetEnemyInfo must run before Start for the bar to get that enemy's id.
    mStartHP = hp;
    if (mBossBar* bar = mBossBar::share.Get()) bar->InitInfo(enemyId);
}

void Boss::SetEnemyInfo(const EnemySpawnData& data) {
    enemyId = data.enemyId;
    hp = mStartHP = static_cast<float>(data.hp);
    atkPoint = static_cast<float>(data.atk);
    thinkTime = data.thinkTime;
    addMoney = data.addMoney;
}

void Boss::FixedUpdate() {
    if (!player_ || !sets_) return;
    FrameDepth::Sort(*transform, body.Get());
    switch (state) {
        case BossState::Idle:
            IdleStep();
            break;
        case BossState::Run:
            OnRun();
            break;
        case BossState::Atk:
            OnAtk();
            break;
        case BossState::Damage:
            OnDamage();
            break;
        case BossState::Skill:
            OnSkill();
            break;
        case BossState::Die:
            DieStep();
            break;
    }
    // Only flight may rise above the upper bound; the lower one holds in the air too.
    Vector2 p = transform->localPosition();
    if (!isFly && p.y > GameSetting::MaxGroundHeight) p.y = GameSetting::MaxGroundHeight;
    if (p.y < GameSetting::MinGroundHeight) p.y = GameSetting::MinGroundHeight;
    transform->SetLocalPosition(p);
    // While no battle runs, the state returns to Idle each step and Think is skipped, which also
    // halts Flight.
    if (!GameSetting::isGame) {
        state = BossState::Idle;
        return;
    }
    ShowBarOnce();
    Think();
}

void Boss::Think() {
    const Hero2D* hero = Hero2D::share.Get();
    if (isDie) {
        state = BossState::Die;
    } else if (hero) {
        dis_target = Vector2::Distance(transform->position(), hero->transform->position());
        // With anglyValue 0.25 and full health 100, a health of 26 is calm and 25 is not. This is
        // separate from isAngly, which CheckHP sets at half health.
        const bool calm = hp > anglyValue * mStartHP;
        if (isDamage || isBigDamage) {
            state = BossState::Damage;
        } else if (dis_target < dis_atk) {
            if (hero->heroState == HeroState::DIE) {
                state = BossState::Idle;
                return;
            }
            // A skill under way is left alone here and at middle distance, but beyond kFarDistance
            // the Run branch replaces it.
            if (state == BossState::Skill) return;
            timerAtk += Time::fixedDeltaTime;
            // timerAtk keeps growing past thinkTime until FinishCloseAtk clears it, so isRandAtk
            // is what stops the next steps from drawing again.
            if (timerAtk > thinkTime && !isRandAtk) {
                if (calm) {
                    if (Random::Range(0, 5) > 0)
                        state = BossState::Atk;
                    else
                        SkillIfAllowed();
                } else if (Random::Range(0, 3) == 1) {
                    state = BossState::Atk;
                } else {
                    // This choice bypasses SkillIfAllowed, so skillRate does not hold it back.
                    state = BossState::Skill;
                }
                Invoke("OnResetRandAtk", thinkTime);
                isRandAtk = true;
            }
        } else if (dis_target > kFarDistance) {
            state = BossState::Run;
        } else {
            if (state == BossState::Skill) return;
            timerRandState += Time::fixedDeltaTime;
            if (timerRandState > kStateEvery) {
                // A first draw of 1 runs and a second draw of 1 idles; only when both miss can a
                // boss that is no longer calm try its skill.
                if (Random::Range(0, 2) == 1)
                    state = BossState::Run;
                else if (Random::Range(0, 2) == 1)
                    state = BossState::Idle;
                else if (calm)
                    state = BossState::Idle;
                else
                    SkillIfAllowed();
                timerRandState = 0;
            }
        }
    }
    // During a throw isDie or isBigDamage is set, so none of the early returns above keeps Flight
    // from running.
    if (isFly) Flight();
}

// The lock is timed from the start of the skill, not its end. While it holds, the state stays as
// it was.
void Boss::SkillIfAllowed() {
    if (!canSkill) return;
    state = BossState::Skill;
    canSkill = false;
    StartCoroutine(AllowSkillAfter(skillRate));
}

Routine Boss::AllowSkillAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    canSkill = true;
}

void Boss::Flight() {
    Rigidbody2D* rb = _rigidbody2D.Get();
    if (!rb) return;
    player_->ShowLast(sets_->anima_die);
    // The shadow follows in x but stays at its take-off height, so it remains on the ground.
    if (GameObject* s = mShadow.Get())
        s->transform.SetPosition({transform->position().x, mShadowOriginalPos.y});
    Vector2 v = rb->velocity();
    Vector2 p = transform->localPosition();
    // The speed test keeps take-off from counting as landing, since the boss is then still at
    // originalPos.y but moving up. isFalled is set in the air and cleared on touchdown, so the
    // landing is handled once per throw.
    if (p.y <= originalPos.y && v.y <= 0) {
        p.y = originalPos.y;
        transform->SetLocalPosition(p);
        if (isFalled) {
            // A dead boss stays down; FadeOut removes it.
            if (!isDie) Invoke("GetUp", kGetUpDelay);
            isFalled = false;
            v = {0, 0};
        }
    } else {
        isFalled = true;
        // By this term alone, the default 40 uses up the take-off speed of 15 in 15 / 40 = 0.375
        // s.
        v.y -= _gravity * Time::fixedDeltaTime;
    }
    rb->SetVelocity(v);
}

// OnDamage and DieStep call this every step; isFly lets only the first call launch, so a boss
// killed in mid-air finishes the throw it is in. The launch goes against the facing: x is 5 when
// facing left, otherwise -5.
void Boss::Fly() {
    canMove = false;
    if (isFly) return;
    originalPos = transform->localPosition();
    if (GameObject* s = mShadow.Get()) mShadowOriginalPos = s->transform.position();
    isFly = true;
    if (Rigidbody2D* rb = _rigidbody2D.Get())
        rb->SetVelocity(isLeftDriction ? kThrown : Vector2{-kThrown.x, kThrown.y});
}

void Boss::IdleStep() {
    // Flight places the shadow apart from the boss, so idling puts it back at the feet.
    if (GameObject* s = mShadow.Get()) s->transform.SetLocalPosition({0, 0});
    player_->Play(sets_->anima_idle, kFps);
    timerIdle += Time::fixedDeltaTime;
    if (timerIdle > thinkTime) {
        timerIdle = 0;
        if (dis_target > dis_atk) state = BossState::Run;
    }
}

void Boss::OnRun() {
    // dis_target was measured by Think in an earlier step.
    if (dis_target < dis_atk) {
        state = BossState::Idle;
        return;
    }
    player_->Play(sets_->anima_walk, kFps);
    if (const Hero2D* hero = Hero2D::share.Get()) {
        const Vector2 to = (hero->transform->position() - transform->position()).Normalized();
        transform->Translate(to * (Time::fixedDeltaTime * runSpeed));
    }
    FaceHero();
}

// Overwrites the whole local scale, so any other size set on this transform is lost.
// isLeftDriction must change with it, because Fly, OnDamage and SpawnEffect take their direction
// from it.
void Boss::SetDrict(int i) {
    transform->SetLocalScale({static_cast<float>(i), 1});
    z_rotation = i == -1 ? 0.0f : 180.0f;
    isLeftDriction = i == -1;
}

void Boss::FaceHero() {
    if (const Hero2D* hero = Hero2D::share.Get())
        SetDrict(hero->transform->position().x < transform->position().x ? -1 : 1);
}

// With no hero the result is 1e9, far outside any usual depth tolerance.
float Boss::DepthToHero() const {
    const Hero2D* hero = Hero2D::share.Get();
    return hero ? std::fabs(hero->transform->position().y - transform->position().y) : 1e9f;
}

void Boss::HitHero() {
    if (Hero2D* hero = Hero2D::share.Get()) hero->TakeDamage(atkPoint);
}

void Boss::OnDamage() {
    // isSound limits the sound to once per reaction rather than once per step.
    if (!isSound) {
        isSound = true;
        PlaySound(damageSound);
    }
    // A heavy blow takes precedence over a small one. Its reaction ends in GetUp, which also
    // resumes the player stopped here.
    if (isBigDamage) {
        player_->Play(sets_->anima_die, kFps);
        if (player_->AtLastFrame()) player_->Stop();
        Fly();
        return;
    }
    player_->Play(sets_->anima_damage, kFps);
    // Facing the hero first matters: the slide runs against the facing, and so away from the hero.
    FaceHero();
    transform->Translate({(isLeftDriction ? 1.0f : -1.0f) * kHurtSlide * Time::fixedDeltaTime, 0});
    if (player_->AtLastFrame()) {
        isDamage = false;
        isSound = false;
        state = BossState::Idle;
    }
}

// The throw begins at once, but the rest waits for the last frame of anima_die. dying_ then makes
// sound, slow motion, tint and fade start only once.
void Boss::DieStep() {
    Fly();
    if (dying_) return;
    player_->Play(sets_->anima_die, kFps);
    if (!player_->AtLastFrame()) return;
    player_->Stop();
    dying_ = true;
    PlaySound(dieSound);
    player_->ShowLast(sets_->anima_die);
    if (MainCamera* camera = MainCamera::share()) camera->SlowMotion(kSlowScale, kSlowSeconds);
    if (Map* map = Map::share()) map->SetBgColor({0, 0, 0, 1}, kTintSeconds);
    StartCoroutine(FadeOut());
}

// Three rounds of 2 s waiting and 0.2 s fading take about 6.6 s. Each fade starts again from full
// alpha; at t = 0.1 it is 1 - 0.5 * 0.5 = 0.75.
Routine Boss::FadeOut() {
    for (int i = 0; i < kFadeTimes; ++i) {
        co_await WaitForSeconds{kFadeDelay};
        for (float t = 0; t < kFadeSeconds; t += Time::deltaTime) {
            if (SpriteRenderer* b = body.Get()) b->color.a = 1 - (1 - kFadeAlpha) * (t / kFadeSeconds);
            co_await NextFrame{};
        }
    }
    // Bar and registry entry are dropped while the object still exists, so Destroy comes last.
    if (BarFollow* bar = gameObject->GetComponent<BarFollow>()) bar->DestroyThis();
    if (CharacterManager* registry = CharacterManager::share()) registry->RemoveCharacter(gameObject);
    scene().Destroy(gameObject);
}

void Boss::GetUp() {
    state = BossState::Idle;
    canMove = true;
    isSound = false;
    if (player_) player_->OnStart();
    // Clearing isFly restores the upper ground bound and permits another throw; clearing the
    // damage flags lets new hits count.
    isBigDamage = isDamage = isFly = false;
}

void Boss::FinishCloseAtk() {
    timerAtk = 0;
    state = BossState::Idle;
}

// A small hit is dropped entirely, health included, during a skill or while an earlier one is
// still being shown. Heavy blows have their own flag, so one can land during a small reaction.
void Boss::TakeDamage(int32_t v) {
    if (state == BossState::Skill || isDamage) return;
    isDamage = true;
    CheckHP(v);
}

void Boss::TakeBigDamage(int32_t v) {
    if (state == BossState::Skill || isBigDamage) return;
    // Set before CheckHP, which passes the flag on to the damage tip.
    isBigDamage = true;
    CheckHP(v);
}

void Boss::CheckHP(int32_t v) {
    // Hits after death do nothing, so the reward is paid once.
    if (hp > 0) {
        hp -= static_cast<float>(v);
        Tips::DrawDamage(v, transform->position() + Vector2{0, kTipHeight}, TweenType::ToJump, isBigDamage);
        if (BarFollow* bar = gameObject->GetComponent<BarFollow>())
            bar->SetBarValue(std::max(hp, 0.0f), mStartHP);
        if (mBossBar* bar = mBossBar::share.Get()) {
            if (hp > mStartHP / 2) {
                // hp1 stands for the upper half of the health: 75 of 100 gives 0.75 * 2 - 1 = 0.5,
                // and 50 already takes the other branch.
                if (Image* fill = bar->hp1.Get()) fill->fillAmount = hp / mStartHP * 2 - 1;
            } else if (!isAngly) {
                bar->IsAngly();
                isAngly = true;
                if (Image* fill = bar->hp1.Get()) fill->gameObject->SetActive(false);
            }
            if (hp <= 0) scene().Destroy(bar->gameObject, kBarGone);
        }
        if (hp <= 0) {
            isDie = true;
            if (GameManager2D* battle = GameManager2D::share.Get()) battle->AddMoney(addMoney);
        }
    }
}

void Boss::ShowBarOnce() {
    if (barShown_) return;
    const MainCamera* camera = MainCamera::share();
    // Nothing is latched until the camera shows the boss, so the next step tries again.
    if (!camera || !camera->isCameraShot(transform)) return;
    barShown_ = true;
    if (mBossBar* bar = mBossBar::share.Get()) bar->ShowBar();
    if (GameManager2D* battle = GameManager2D::share.Get()) battle->ShowBossWarn();
}

GameObject* Boss::SpawnEffect(size_t index, Vector2 offset, float rotation) {
    // Callers must expect nullptr, both for an index outside the list and for a template without a
    // build.
    if (index >= effects.size() || !effects[index].build) return nullptr;
    const Vector2 from = (effectPos ? effectPos->position() : transform->position()) + offset;
    GameObject* effect = scene().Instantiate(effects[index], from, rotation);
    if (!effect) return nullptr;
    if (BossEffect* hit = effect->GetComponent<BossEffect>()) {
        hit->isLeft = isLeftDriction;
        hit->atkPoint = atkPoint * 2;
        // The sign of x is replaced, not multiplied: a scale of -1.5 becomes 1.5 when the boss
        // faces right.
        const Vector2 s = effect->transform.localScale();
        effect->transform.SetLocalScale({std::fabs(s.x) * (isLeftDriction ? -1.0f : 1.0f), s.y});
    }
    return effect;
}

// Unlike FinishCloseAtk, this leaves timerAtk as it is, so the wait near the hero does not start
// afresh.
void Boss::EndMove() {
    state = BossState::Idle;
    isSound = isEffect = isMakeAtk = false;
}

void Boss::PlaySound(AudioClip* clip) { GameManager2D::PlaySound(clip); }

void Boss::OnProbe(Json& out) {
    out["enemyId"] = enemyId;
    out["state"] = static_cast<int>(state);
    out["bossHP"] = hp;
    out["isAngly"] = isAngly;
    out["canSkill"] = canSkill;
    // Reads -1 until Start has cached the player.
    out["frame"] = player_ ? player_->index : -1;
    out["x"] = transform->position().x;
    out["y"] = transform->position().y;
}
