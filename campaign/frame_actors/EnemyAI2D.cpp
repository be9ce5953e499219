/*
 * Drives one ordinary foe from the physics step by a state number and a set of flags. FixedUpdate
 * first plays the step of the state chosen last time, then moves a thrown body, then picks the
 * next state from the flags, the distance to the hero and the timers. Hits from outside raise
 * isDamage or isBigDamage and go through CheckHP, and the next choice of state acts on them. A
 * heavy hit or a death goes through Fly and FlightStep, which end in GetUp for the living and in
 * GoDie for the dead.
 */
#include "campaign/frame_actors/EnemyAI2D.h"

#include <cmath>
#include <string>

#include "campaign/battle/BarFollow.h"
#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/ItemManager.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/frame_actors/AnimaController.h"
#include "campaign/frame_actors/AnimaSprites.h"
#include "campaign/frame_actors/EnemyEffect.h"
#include "campaign/frame_actors/FrameDepth.h"
#include "campaign/frame_actors/Hero2D.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameSetting.h"

namespace {
// Sets play at this many frames per second.
constexpr float kFps = 10;
// Beyond this distance from the hero a foe walks toward it, world units.
constexpr float kFarDistance = 8;
// A new state is drawn this often while the hero is between reach and far, seconds.
constexpr float kStateEvery = 1;
// The blow lands only within this depth difference, world units.
constexpr float kBlowDepth = 0.4f;
// A small hit slides the foe this far away from the hero per physics step, world units.
constexpr float kHurtSlide = 0.03f;
// Take-off velocity of a heavy blow or death, world units per second (thrown backward and up).
constexpr Vector2 kThrown{5, 15};
// The look ahead before walking: a ray this long, this far above the feet, world units.
constexpr float kLookAhead = 0.1f, kLookHeight = 0.1f, kLookGap = 0.2f;
// Seconds before getting up from a fall.
constexpr float kGetUpDelay = 0.5f;
// The death fade: after this delay, to this alpha over this time, this many times.
constexpr float kFadeDelay = 1, kFadeAlpha = 0.5f, kFadeSeconds = 0.2f;
// Three rounds of a 1 s wait and a 0.2 s fade keep a body for about 3.6 s after it lands.
constexpr int kFadeTimes = 3;
// One death in this many drops an item: a draw of kDropHit from [0, kDropOutOf).
constexpr int kDropOutOf = 10, kDropHit = 5;
}  // namespace

// Invoke finds GetUp by this registered name, so the string here and the one in FlightStep must
// stay the same.
EnemyAI2D::EnemyAI2D() {
    Register("GetUp", &EnemyAI2D::GetUp);
    Register("TakeDamage", &EnemyAI2D::TakeDamage);
    Register("TakeBigDamage", &EnemyAI2D::TakeBigDamage);
}

// Links set in the scene win; a component is looked up only where its link is empty. The children
// are found by name, and later code checks both for null, so a foe without a shadow still works.
void EnemyAI2D::Awake() {
    if (!animator) animator = gameObject->GetComponent<AnimaController>();
    if (!animaSprites) animaSprites = gameObject->GetComponent<AnimaSprites>();
    if (!_rigidbody2D) _rigidbody2D = gameObject->GetComponent<Rigidbody2D>();
    if (!_collider2D) _collider2D = gameObject->GetComponent<BoxCollider2D>();
    if (Transform* b = transform->Find("body")) body = b->gameObject->GetComponent<SpriteRenderer>();
    if (Transform* s = transform->Find("shadow")) mShadow = s->gameObject;
}

void EnemyAI2D::Start() {
    player_ = animator.Get();
    sets_ = animaSprites.Get();
    peopleLayer = LayerMask::GetMask({"People"});
    if (Hero2D* hero = Hero2D::share.Get()) target = hero->gameObject;
}

// Current and starting health get the same value, since the bar is drawn from mHP against
// mStartHP. A later call would heal the foe fully.
void EnemyAI2D::SetEnemyInfo(const EnemySpawnData& data) {
    enemyId = data.enemyId;
    mHP = mStartHP = static_cast<float>(data.hp);
    mAtk = data.atk;
    mThinkTime = data.thinkTime;
    mAddMoney = data.addMoney;
}

void EnemyAI2D::FixedUpdate() {
    if (!player_ || !sets_) return;
    FrameDepth::Sort(*transform, body.Get());
    switch (state) {
        case EnemyAIState::IDLE:
            IdleStep();
            break;
        case EnemyAIState::WALK:
            WalkStep();
            break;
        case EnemyAIState::ATK:
            AtkStep();
            break;
        case EnemyAIState::FATK:
            FatkStep();
            break;
        case EnemyAIState::DAMAGE:
            DamageStep();
            break;
        case EnemyAIState::DIE:
            DieStep();
            break;
        default:
            break;
    }
    if (isFly) FlightStep();
    // Outside the battle the foe idles, but its step and flight have already run above, so a body
    // in the air still comes down.
    if (!GameSetting::isGame) {
        state = EnemyAIState::IDLE;
        return;
    }
    const Hero2D* hero = Hero2D::share.Get();
    // Death outranks a hit, and a hit outranks reach. canMove is false from the throw until GetUp,
    // so a living foe keeps its state while it flies or lies.
    if (isDie) {
        state = EnemyAIState::DIE;
    } else if (canMove && hero) {
        const Vector2 me = transform->position(), him = hero->transform->position();
        dis_target = Vector2::Distance(me, him);
        dis_target_y = std::fabs(me.y - him.y);
        if (isDamage || isBigDamage) {
            state = EnemyAIState::DAMAGE;
        } else if (dis_target <= atk_dis) {
            if (hero->heroState == HeroState::DIE || sets_->anima_atk1.empty()) {
                state = EnemyAIState::IDLE;
            } else if (!isAtk) {
                // Within reach the foe idles until timer_think passes mThinkTime, 1.5 s by
                // default. isAtk then stops this branch from choosing again, which lets the attack
                // run until its last frame clears the flag.
                timer_think += Time::fixedDeltaTime;
                if (timer_think > mThinkTime) {
                    timer_think = 0;
                    state = _enemyType == EnemyType::FATK ? EnemyAIState::FATK : EnemyAIState::ATK;
                    isAtk = true;
                } else {
                    state = EnemyAIState::IDLE;
                }
            }
        } else if (dis_target > kFarDistance) {
            state = EnemyAIState::WALK;
        } else {
            // Between reach and kFarDistance the attack is called off and the thinking time starts
            // over, so the foe must wait again after it has closed in.
            isAtk = false;
            timer_think = 0;
            timer_state += Time::fixedDeltaTime;
            if (timer_state > kStateEvery) {
                RandState();
                timer_state = 0;
            }
        }
    }
    isLeftDrict = transform->localScale().x < 0;
    Vector2 p = transform->localPosition();
    // The upper limit is lifted in flight, or the throw would be cut off at the ground's far edge.
    // The lower limit holds in the air too.
    if (!isFly && p.y > GameSetting::MaxGroundHeight) p.y = GameSetting::MaxGroundHeight;
    if (p.y < GameSetting::MinGroundHeight) p.y = GameSetting::MinGroundHeight;
    transform->SetLocalPosition(p);
}

// Carries a thrown body along its arc while the shadow keeps the row it had at take-off. From a
// take-off of 15 up and the default _gravity of 40 the body rises about 15 * 15 / 80 = 2.8 units
// and is back after about 0.75 s, some 3.75 units further on.
void EnemyAI2D::FlightStep() {
    Rigidbody2D* rb = _rigidbody2D.Get();
    if (!rb) return;
    if (GameObject* s = mShadow.Get())
        s->transform.SetPosition({transform->position().x, mShadowOriginalPos.y});
    player_->ShowLast(sets_->anima_die);
    Vector2 v = rb->velocity();
    Vector2 p = transform->localPosition();
    // Take-off happens at this same height, so the test of v.y keeps the first step from counting
    // as a landing.
    if (p.y <= originalPos.y && v.y <= 0) {
        p.y = originalPos.y;
        transform->SetLocalPosition(p);
        if (GameObject* s = mShadow.Get())
            s->transform.SetPosition({transform->position().x, mShadowOriginalPos.y});
        // isFalled is true only after a step in the air. Clearing it below makes the landing
        // happen once; otherwise GetUp would be scheduled again in each step while the foe lies.
        if (isFalled) {
            v = {0, 0};
            if (isDie) {
                if (!fading_) StartCoroutine(GoDie());
            } else {
                Invoke("GetUp", kGetUpDelay);
            }
        }
        isFalled = false;
    } else {
        isFalled = true;
        v.y -= _gravity * Time::fixedDeltaTime;
    }
    rb->SetVelocity(v);
}

// One draw in three idles. The others walk if the foe is on camera and the ray ahead finds nobody;
// off camera the state stays as it was.
void EnemyAI2D::RandState() {
    if (Random::Range(0, 3) == 1) {
        state = EnemyAIState::IDLE;
        return;
    }
    const MainCamera* camera = MainCamera::share();
    if (!camera || !camera->isCameraShot(transform)) return;
    const BoxCollider2D* box = _collider2D.Get();
    // The ray starts a full collider width plus kLookGap to the facing side, 1.2 units out for a
    // width of 1, which keeps it clear of the foe's own box.
    const float width = box ? box->size().x : 0;
    const float side = isLeftDrict ? -1.0f : 1.0f;
    const Vector2 from = transform->position() + Vector2{side * (width + kLookGap), kLookHeight};
    state =
        Physics2D::Raycast(from, {-1, 0}, kLookAhead, peopleLayer) ? EnemyAIState::IDLE : EnemyAIState::WALK;
}

void EnemyAI2D::IdleStep() {
    player_->Play(sets_->anima_idle, kFps);
    timer_idle += Time::fixedDeltaTime;
    // This wish to walk lasts only if the choice later in the same step leaves it alone: within
    // reach of the hero FixedUpdate sets the state again. timer_idle is reset only here, so idling
    // adds up over several short rests.
    if (timer_idle > mThinkTime) {
        state = EnemyAIState::WALK;
        timer_idle = 0;
    }
}

void EnemyAI2D::FaceHero() {
    const Hero2D* hero = Hero2D::share.Get();
    if (!hero) return;
    const float hx = hero->transform->position().x, x = transform->position().x;
    if (x < hx) transform->SetLocalScale({1, 1});
    if (x > hx) transform->SetLocalScale({-1, 1});
}

void EnemyAI2D::WalkStep() {
    player_->Play(sets_->anima_walk, kFps);
    const Hero2D* hero = Hero2D::share.Get();
    if (!hero) return;
    // dis_target was measured at the end of an earlier step. The foe heads straight for the hero
    // in both axes and stops at reach, but still turns to face.
    if (dis_target > atk_dis) {
        const Vector2 to = (hero->transform->position() - transform->position()).Normalized();
        transform->Translate(to * (walkSpeed * Time::fixedDeltaTime));
    }
    FaceHero();
}

void EnemyAI2D::AtkStep() {
    Hero2D* hero = Hero2D::share.Get();
    if (!hero) return;
    const Vector2 me = transform->position(), him = hero->transform->position();
    // The foe lines up in depth before it swings. Its speed equals the gap, so it slows as it
    // comes near: a gap of 1 closes at 1 unit per second, a gap of 0.6 at 0.6. The attack set does
    // not play until the gap is within atk_disY.
    if (std::fabs(him.y - me.y) > atk_disY) {
        transform->Translate({0, (him.y - me.y) * Time::fixedDeltaTime});
        player_->Play(sets_->anima_walk, kFps);
        return;
    }
    player_->Play(sets_->anima_atk1, kFps);
    // A frame lasts for several physics steps, so isMakeAtk limits a swing to one blow. Lining up
    // is looser than hitting: at a gap of 0.45 the foe swings (limit 0.5) but misses (limit 0.4).
    if (player_->index == atk_index) {
        const bool inFront = isLeftDrict ? me.x > him.x : me.x < him.x;
        if (inFront && dis_target < atk_dis && std::fabs(him.y - me.y) <= kBlowDepth && !isMakeAtk) {
            hero->TakeDamage(static_cast<float>(mAtk));
            isMakeAtk = true;
        }
    }
    if (player_->AtLastFrame()) {
        state = EnemyAIState::IDLE;
        isAtk = isMakeAtk = false;
    }
}

// Throws from wherever the foe stands, without lining up. isEffect allows one shot per run of the
// set, and it is raised before the shot is made, so a failed Instantiate is not tried again until
// the next throw.
void EnemyAI2D::FatkStep() {
    player_->Play(sets_->anima_atk1, kFps);
    if (player_->index == atk_index && !isEffect && !effectObjects.empty() && effectObjects[0].build) {
        isEffect = true;
        const Vector2 offset{isLeftDrict ? -effectPosOffset.x : effectPosOffset.x, effectPosOffset.y};
        if (GameObject* shot = scene().Instantiate(effectObjects[0], transform->position() + offset)) {
            if (EnemyEffect* effect = shot->GetComponent<EnemyEffect>()) {
                // Damage and direction must be set before Aim, which mirrors the picture by isLeft
                // and acts only once.
                effect->atkPoint = mAtk;
                effect->isLeft = isLeftDrict;
                effect->Aim();
            }
        }
    }
    if (player_->AtLastFrame()) {
        state = EnemyAIState::IDLE;
        isAtk = isMakeAtk = isEffect = false;
    }
}

// A heavy hit wins over a small one. It leaves isBigDamage set, and GetUp clears it after the
// fall, while a small hit ends here with the last frame of its own set.
void EnemyAI2D::DamageStep() {
    if (isBigDamage) {
        player_->Play(sets_->anima_die, kFps);
        if (player_->AtLastFrame()) player_->Stop();
        Fly();
        return;
    }
    player_->Play(sets_->anima_damage, kFps);
    FaceHero();
    if (const Hero2D* hero = Hero2D::share.Get()) {
        // With both at the same x the foe slides to the right.
        const float away = transform->position().x < hero->transform->position().x ? -1.0f : 1.0f;
        transform->Translate({away * kHurtSlide, 0});
    }
    if (player_->AtLastFrame()) {
        isDamage = false;
        state = EnemyAIState::IDLE;
    }
}

// Fly returns early when the foe is already in the air, so a foe killed by a heavy blow keeps its
// arc. isSound plays the death sound once although frame 1 shows for several steps.
void EnemyAI2D::DieStep() {
    Fly();
    player_->Play(sets_->anima_die, kFps);
    if (player_->index == 1 && !isSound) {
        isSound = true;
        GameManager2D::PlaySound(dieSound);
    }
    if (player_->AtLastFrame()) player_->Stop();
}

// Marks where the body must land and where its shadow stays, so both are read before the velocity
// is set. A foe facing left has a negative x scale and is thrown to the right, away from where it
// looks.
void EnemyAI2D::Fly() {
    canMove = false;
    if (isFly) return;
    originalPos = transform->localPosition();
    if (GameObject* s = mShadow.Get()) mShadowOriginalPos = s->transform.position();
    isFly = true;
    if (Rigidbody2D* rb = _rigidbody2D.Get())
        rb->SetVelocity(transform->localScale().x < 0 ? kThrown : Vector2{-kThrown.x, kThrown.y});
}

// isFly stays true while the foe lies and ends here. isDamage is cleared as well, so a small hit
// taken during the fall does not cause a flinch after getting up.
void EnemyAI2D::GetUp() {
    state = EnemyAIState::IDLE;
    if (player_) player_->OnStart();
    canMove = true;
    isFly = isBigDamage = isDamage = false;
}

// While a flinch runs further small hits are ignored, so quick blows do not stack damage.
void EnemyAI2D::TakeDamage(int32_t v) {
    if (isDamage) return;
    isDamage = true;
    CheckHP(v);
}

void EnemyAI2D::TakeBigDamage(int32_t v) {
    if (isDie || isBigDamage) return;
    isBigDamage = true;
    CheckHP(v);
}

// Callers raise their hit flag first, since this method handles health and death only. The bar is
// given at least 0, while mHP itself may go below. isDie makes the death and its item draw happen
// once.
void EnemyAI2D::CheckHP(int32_t v) {
    if (mHP > 0) {
        mHP -= static_cast<float>(v);
        if (BarFollow* bar = gameObject->GetComponent<BarFollow>())
            bar->SetBarValue(std::max(mHP, 0.0f), mStartHP);
    }
    if (mHP <= 0 && !isDie) {
        isDie = true;
        // A falling body no longer stops the hero's blows meant for the living.
        if (BoxCollider2D* box = _collider2D.Get()) box->SetEnabled(false);
        if (Random::Range(0, kDropOutOf) == kDropHit) DropItem();
    }
}

// r picks the size and c one of two kinds, so the result is 0 or 3 for little, 1 or 4 for middle
// and 2 or 5 for the rest. With 50 and 30, a draw of 49 is little, 79 is middle and 80 is large.
int32_t EnemyAI2D::RandItem(int32_t little, int32_t middle) {
    const int r = Random::Range(0, 100);
    const int c = Random::Range(0, 2);
    if (r < little) return c == 1 ? 0 : 3;
    if (r < little + middle) return c == 1 ? 1 : 4;
    return c == 1 ? 2 : 5;
}

void EnemyAI2D::DropItem() {
    ItemManager* items = ItemManager::share.Get();
    const GameManager2D* battle = GameManager2D::share.Get();
    if (!items || !battle) return;
    // Levels up to 2, 3 to 5 and from 6 on drop ever larger pick-ups.
    const int32_t level = battle->curLevelId;
    // The remainder to 100 is the share of large items: 20 percent up to level 5 and 50 percent
    // from level 6 on.
    const int32_t little = level <= 2 ? 50 : level <= 5 ? 30 : 20;
    const int32_t middle = level <= 2 ? 30 : level <= 5 ? 50 : 30;
    items->SpwanItem(transform->position(), RandItem(little, middle));
}

// Blinks the body, then removes it. Alpha runs from 1 to 0.5 in each round, 0.75 at half time, and
// stays at 0.5 through the next wait before it jumps back to 1. fading_ keeps FlightStep from
// starting a second run.
Routine EnemyAI2D::GoDie() {
    fading_ = true;
    for (int i = 0; i < kFadeTimes; ++i) {
        co_await WaitForSeconds{kFadeDelay};
        for (float t = 0; t < kFadeSeconds; t += Time::deltaTime) {
            if (SpriteRenderer* b = body.Get()) b->color.a = 1 - (1 - kFadeAlpha) * (t / kFadeSeconds);
            co_await NextFrame{};
        }
        if (SpriteRenderer* b = body.Get()) b->color.a = kFadeAlpha;
    }
    if (BarFollow* bar = gameObject->GetComponent<BarFollow>()) bar->DestroyThis();
    // The faded body goes too: the battle is won when no foe is left under its enemy parent.
    if (CharacterManager* registry = CharacterManager::share()) registry->RemoveCharacter(gameObject);
    scene().Destroy(gameObject);
}

void EnemyAI2D::OnProbe(Json& out) {
    out["enemyId"] = enemyId;
    out["state"] = static_cast<int>(state);
    out["mHP"] = mHP;
    out["x"] = transform->position().x;
    out["y"] = transform->position().y;
    out["isDie"] = isDie;
}
