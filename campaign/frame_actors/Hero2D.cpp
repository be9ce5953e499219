/*
 * Runs the frame-animated hero from input to blows, hits and skills. Update gathers stick and keys
 * into button flags; FixedUpdate plays the current state's step, lets Controls turn the flags into
 * movement, attacks and skills, and then settles height and camera distance. Action flags such as
 * isAtk or isDamage outlive a single step and decide the next state, while heroState only names
 * the step to play. Foes call TakeDamage or TakeBigDamage, which end in CheckHP; knock-downs and
 * the first skill leave the ground and come back through Flight.
 */
#include "campaign/frame_actors/Hero2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "campaign/battle/Casks.h"
#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/battle/Map.h"
#include "campaign/battle/Tips.h"
#include "campaign/frame_actors/AnimaController.h"
#include "campaign/frame_actors/AnimaSprites.h"
#include "campaign/frame_actors/Boss.h"
#include "campaign/frame_actors/EnemyAI2D.h"
#include "campaign/hero/HeroControl2D.h"
#include "campaign/hero/JoystackCc.h"
#include "campaign/hero/SkillEffect01.h"
#include "campaign/menus/HeroInfoManager2D.h"
#include "campaign/menus/SkillManager2D.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "foundation/Tags.h"

namespace {
// Skill records of the three skills.
constexpr int32_t kSkillIds[] = {2001, 2002, 2003};
// Skill damage as a multiple of the profile's attack.
constexpr float kSkillAtkFactor[] = {3, 4, 5};
// Stick thresholds: beyond this the vertical input switches (stick units).
constexpr float kStickVertical = 0.3f;
// Frames per second of the idle, run, hurt, knock-down, combo and skill sets.
constexpr float kIdleFps = 8, kRunFps = 10, kHurtFps = 10, kDieFps = 10, kSkillFps = 15;
// Rays: length and where they start above the feet, world units.
constexpr float kRayLength = 0.1f;
constexpr float kRayHeight = 0.3f;
constexpr float kSideRayStart = 0.5f;
constexpr float kStrikeHeight = 0.8f;
// Reach of the combo's blows and of skill 3's final blow, world units.
constexpr float kComboReach = 1.5f;
constexpr float kSkill3Reach = 3;
// The combo's forward steps of its second and third blows, world units.
constexpr float kStep1 = 0.3f, kStep2 = 0.5f;
// A small hit pushes the hero back this much per physics step while its first frame shows.
constexpr float kHurtPush = 0.01f;
// The hero keeps within this distance of the camera's x, world units.
constexpr float kCameraLeash = 4;
// Skill 1 leaps straight up at this speed, world units per second.
constexpr float kSkill1Leap = 8;
// Seconds a knock-down lies before getting up; the map stays dark this long.
constexpr float kGetUpDelay = 0.5f;
constexpr float kTintSeconds = 2;
// Where a revive puts the hero: this far left of the camera, on this row.
constexpr float kReliveBehindCamera = 3, kReliveY = -1.45f;
// Tips rise from this height above the feet, world units.
constexpr float kTipHeight = 0.5f;
constexpr Color kGreen{0.2f, 0.9f, 0.3f, 1};

// Without a player the answer is -1, which matches none of the frame numbers tested in the skill
// steps.
int Frame(const AnimaController* a) { return a ? a->index : -1; }
}  // namespace

Hero2D::Hero2D() {
    Register("GetUp", &Hero2D::GetUp);
    Register("OnAtkClick", &Hero2D::OnAtkClick);
    Register("TakeDamage", &Hero2D::TakeDamage);
    RegisterMethod("TakeBigDamage", std::function<void(int)>([this](int v) { TakeBigDamage(v); }));
    Register("OnRelive", &Hero2D::OnRelive);
}

void Hero2D::Awake() {
    share = this;
    if (!animator) animator = gameObject->GetComponent<AnimaController>();
    if (!animaSprtes) animaSprtes = gameObject->GetComponent<AnimaSprites>();
    if (!_rigidbody) _rigidbody = gameObject->GetComponent<Rigidbody2D>();
    if (!_audioSource) _audioSource = gameObject->GetComponent<AudioSource>();
}

void Hero2D::Start() {
    player_ = animator.Get();
    sets_ = animaSprtes.Get();
    // It starts standing where the scene put it.
    originalPosY = transform->localPosition().y;
    isGround = originalPosY <= GameSetting::MaxGroundHeight;
    if (sets_) curSprites = &sets_->anima_atk1;
    // heroInfo must be set by the end of this line, from the profile or beforehand, because the
    // lines below read it without a check.
    if (HeroInfoManager2D* profile = HeroInfoManager2D::share.Get()) heroInfo = profile->GetHeroInfo();
    // Current values come before SetStartInfo, which draws the bars from them.
    _hp = heroInfo->hp;
    _mp = heroInfo->mp;
    SetStartInfo(heroInfo);
    if (SkillManager2D* skills = SkillManager2D::share.Get()) {
        // A skill without a record keeps the cost it already has.
        int32_t* costs[] = {&skill1CostMp, &skill2CostMp, &skill3CostMp};
        for (size_t i = 0; i < 3; ++i)
            if (const SkillInfo2D* info = skills->GetSkillInfoById(kSkillIds[i])) *costs[i] = info->CMV;
    }
    UpdateInfo();
    casksLayer = LayerMask::GetMask({"Casks"});
    enemyLayer = LayerMask::GetMask({"People"});
    if (CharacterManager* registry = CharacterManager::share()) {
        registry->AddCharacter(gameObject);
        registry->AddHero(this);
        registry->currentHero = gameObject;
    }
}

// Takes the maxima and skill damage from a profile and leaves the current health and mana alone.
// An attack of 20 gives skill damages of 60, 80 and 100; fractions are cut off.
void Hero2D::SetStartInfo(std::shared_ptr<HeroInfo> info) {
    heroInfo = std::move(info);
    startHp = heroInfo->hp;
    startMp = heroInfo->mp;
    int32_t* skills[] = {&skill1Atk, &skill2Atk, &skill3Atk};
    for (size_t i = 0; i < 3; ++i) *skills[i] = static_cast<int32_t>(heroInfo->atk * kSkillAtkFactor[i]);
    UpdateInfo();
}

// Must follow a change of health or mana, since bars, numbers and skill buttons are refreshed
// here. A maximum of 0 gives an empty bar instead of a division by zero, and the numbers drop
// their fractions, so 12.7 shows as 12.
void Hero2D::UpdateInfo() {
    if (Image* bar = hp_bar.Get()) bar->fillAmount = startHp > 0 ? _hp / startHp : 0;
    if (Image* bar = mp_bar.Get()) bar->fillAmount = startMp > 0 ? _mp / startMp : 0;
    auto number = [](float v) { return std::to_string(static_cast<int32_t>(v)); };
    if (Text* t = hp_text.Get()) t->text = number(_hp) + "/" + number(startHp);
    if (Text* t = mp_text.Get()) t->text = number(_mp) + "/" + number(startMp);
    if (HeroControl2D* controls = HeroControl2D::share.Get()) controls->RefreshSkillButton();
}

// ---- inputs, every frame ----

void Hero2D::Update() {
    // The stick is read before the keys because a resting stick clears the direction flags; held
    // keys then set them again in the same frame.
    ReadJoystick();
    ReadKeys();
    isLeftDrict = transform->localScale().x < 0;
    horizonDistance = isLeftDrict ? 5.0f : -5.0f;
}

void Hero2D::ReadJoystick() {
    const JoystackCc* stick = myJoystick.Get();
    if (!stick) return;
    const Vector2 d = stick->MovePosiNorm2D;
    btnRightPressed = d.x > 0;
    btnLeftPressed = d.x < 0;
    // Between 0 and the threshold the last vertical choice is kept, so a shaking stick does not
    // flicker. A push to 0.4 sets up, easing back to 0.2 keeps it, and 0 clears it.
    if (d.y > kStickVertical) {
        btnUpPressed = true;
        btnDownPressed = false;
    } else if (d.y < -kStickVertical) {
        btnDownPressed = true;
        btnUpPressed = false;
    } else if (d.y == 0) {
        btnUpPressed = btnDownPressed = false;
    }
}

void Hero2D::ReadKeys() {
    struct Hold {
        KeyCode key, arrow;
        bool Hero2D::*flag;
    };
    static constexpr Hold kHolds[] = {{KeyCode::D, KeyCode::RightArrow, &Hero2D::btnRightPressed},
                                      {KeyCode::A, KeyCode::LeftArrow, &Hero2D::btnLeftPressed},
                                      {KeyCode::W, KeyCode::UpArrow, &Hero2D::btnUpPressed},
                                      {KeyCode::S, KeyCode::DownArrow, &Hero2D::btnDownPressed}};
    for (const Hold& h : kHolds) {
        if (Input::GetKey(h.key) || Input::GetKey(h.arrow)) this->*h.flag = true;
        // Letting go of one key of a pair clears the flag even if the other is held, but the next
        // frame's GetKey sets it again.
        if (Input::GetKeyUp(h.key) || Input::GetKeyUp(h.arrow)) this->*h.flag = false;
    }
    // A key press is seen in one frame only, and a physics step may not fall into it, so the press
    // is stored until it is used.
    if (Input::GetKeyDown(KeyCode::J)) btnAtkPressed = true;
    if (Input::GetKeyDown(KeyCode::U)) btnSkill1Pressed = true;
    if (Input::GetKeyDown(KeyCode::I)) btnSkill2Pressed = true;
    if (Input::GetKeyDown(KeyCode::O)) btnSkill3Pressed = true;
    // Deals the current health as a blow, which defence still lowers: 100 health with a defence of
    // 25 loses 75.
    if (Input::GetKeyDown(KeyCode::R)) CheckHP(_hp);
}

// ---- the physics step ----

void Hero2D::FixedUpdate() {
    if (!sets_ || !player_) return;
    // JUMP has no step here. A living hero in the air keeps that state, and after landing the
    // flags that are still set bring back the interrupted skill or knock-down.
    switch (heroState) {
        case HeroState::IDLE:
            player_->Play(sets_->anima_idle, kIdleFps);
            break;
        case HeroState::WALK:
            player_->Play(sets_->anima_run, kRunFps);
            break;
        case HeroState::Atk:
            ComboStep();
            break;
        case HeroState::DAMAGE:
            DamageStep();
            break;
        case HeroState::BOSSDAMAGE:
        case HeroState::DIE:
            KnockDownStep();
            break;
        case HeroState::SKILL1:
            Skill1Step();
            break;
        case HeroState::SKILL2:
            Skill2Step();
            break;
        case HeroState::SKILL3:
            Skill3Step();
            break;
        default:
            break;
    }
    if (!GameSetting::isGame && !canControl) heroState = HeroState::IDLE;
    if (isDie) {
        heroState = HeroState::DIE;
    } else if (isGround) {
        // Controls runs first and may choose walking or idling; the flags then overrule it. A
        // flinch comes before a knock-down, and both come before attacks and skills.
        Controls();
        if (isDamage)
            heroState = HeroState::DAMAGE;
        else if (isBossDamage)
            heroState = HeroState::BOSSDAMAGE;
        else if (isAtk)
            heroState = HeroState::Atk;
        else if (isSkill1)
            heroState = HeroState::SKILL1;
        else if (isSkill2)
            heroState = HeroState::SKILL2;
        else if (isSkill3)
            heroState = HeroState::SKILL3;
    }
    Vector2 p = transform->localPosition();
    // The hero is held to the ground strip before Flight, so a landing is judged from a corrected
    // position. The upper edge does not apply during a leap.
    if (p.y > GameSetting::MaxGroundHeight && !isFly) p.y = GameSetting::MaxGroundHeight;
    if (p.y < GameSetting::MinGroundHeight) p.y = GameSetting::MinGroundHeight;
    transform->SetLocalPosition(p);
    if (!isGround) Flight();
    p = transform->localPosition();
    if (p.y <= GameSetting::MaxGroundHeight && !isFly) {
        isGround = true;
    } else if (isFly) {
        isGround = false;
    } else {
        p.y = GameSetting::MaxGroundHeight;
    }
    if (MainCamera* camera = MainCamera::share()) {
        const float cx = camera->currentPos().x;
        // With the camera at x = 10 the hero stays between 6 and 14, also when a knock-down throws
        // him.
        p.x = std::clamp(p.x, cx - kCameraLeash, cx + kCameraLeash);
    }
    transform->SetLocalPosition(p);
}

// Pulls the hero down and lands him on the row he left. The shadow is held on that row in the air
// and returned to his feet on landing.
void Hero2D::Flight() {
    Rigidbody2D* body = _rigidbody.Get();
    if (!body) return;
    if (GameObject* s = shadow.Get()) s->transform.SetPosition({transform->position().x, shadowOrignalPos.y});
    TrunDiction();
    Vector2 v = body->velocity();
    v.y -= _gravity * Time::fixedDeltaTime;
    // A knock-down keeps a constant sideways speed, set by Update to 5 units per second against
    // the facing direction.
    if (isBossDamage) v.x = horizonDistance;
    body->SetVelocity(v);
    Vector2 p = transform->localPosition();
    // The test for falling matters at take-off, when the height still equals originalPosY.
    if (p.y <= originalPosY && v.y < 0) {
        p.y = originalPosY;
        transform->SetLocalPosition(p);
        if (GameObject* s = shadow.Get()) s->transform.SetLocalPosition({0, 0});
        isFly = false;
        isAtk = false;
        body->SetVelocity({0, 0});
    }
}

// Reads the stored buttons while the hero stands on the ground. During a skill nothing is read;
// during a combo he cannot walk, but a new attack press still counts. With right and left both
// held, right wins, and vertical movement is added on top.
void Hero2D::Controls() {
    const bool skillRuns = isSkill1 || isSkill2 || isSkill3;
    if (skillRuns) return;
    if (!isAtk && canControl) {
        if (btnRightPressed) {
            Face(false);
            Walk({kSideRayStart, kRayHeight}, {1, 0}, {walkSpeed * Time::fixedDeltaTime, 0});
        } else if (btnLeftPressed) {
            Face(true);
            Walk({-kSideRayStart, kRayHeight}, {-1, 0}, {-walkSpeed * Time::fixedDeltaTime, 0});
        } else {
            heroState = HeroState::IDLE;
        }
        if (btnUpPressed) Walk({0, kRayHeight}, {0, 1}, {0, walkSpeed_v * Time::fixedDeltaTime});
        if (btnDownPressed) Walk({0, kRayHeight}, {0, -1}, {0, -walkSpeed_v * Time::fixedDeltaTime});
    }
    if (btnAtkPressed) {
        isMakeAtk = isSound = isEffect = false;
        btnAtkPressed = false;
        isAtk = true;
        // EndCombo leaves the idle set in curSprites as a sign that no combo runs, so the next
        // press begins with the first blow.
        if (sets_ && (curSprites == &sets_->anima_idle || !curSprites)) {
            curSprites = &sets_->anima_atk1;
            atkIndex = 0;
        }
        // A press moves the combo on only after ComboStep has opened canNextAtk. An earlier press
        // is used up without effect on the order, and after the third blow there is nothing
        // further to reach.
        if (canNextAtk && sets_ && atkIndex < 2) {
            atkIndex += 1;
            curSprites = atkIndex == 1 ? &sets_->anima_atk2 : &sets_->anima_atk3;
            canNextAtk = false;
            timerAtk = 0;
        }
    }
    struct Press {
        bool Hero2D::*button;
        bool Hero2D::*flag;
        int32_t Hero2D::*cost;
    };
    static constexpr Press kPresses[] = {
        {&Hero2D::btnSkill1Pressed, &Hero2D::isSkill1, &Hero2D::skill1CostMp},
        {&Hero2D::btnSkill2Pressed, &Hero2D::isSkill2, &Hero2D::skill2CostMp},
        {&Hero2D::btnSkill3Pressed, &Hero2D::isSkill3, &Hero2D::skill3CostMp}};
    for (const Press& p : kPresses) {
        // One skill may run at a time, and with several buttons pressed the lowest number goes
        // first. This loop clears a button only when its skill starts.
        if (!(this->*p.button) || isSkill1 || isSkill2 || isSkill3 || !canSkill(this->*p.cost)) continue;
        this->*p.flag = true;
        this->*p.button = false;
        isMakeAtk = isSound = isEffect = false;
        // Mana is paid at the start, so a skill cut short is not refunded.
        _mp = std::max(_mp - static_cast<float>(this->*p.cost), 0.0f);
        UpdateInfo();
    }
}

// Moves by the whole step or not at all. The state becomes WALK even when a cask blocks the way,
// so the hero runs on the spot.
void Hero2D::Walk(Vector2 rayOffset, Vector2 direction, Vector2 move) {
    heroState = HeroState::WALK;
    if (Physics2D::Raycast(transform->position() + rayOffset, direction, kRayLength, casksLayer)) return;
    transform->SetLocalPosition(transform->localPosition() + move);
}

// Keeps the size of the scale and changes only its sign. isLeftDrict is set here too, because
// Update refreshes it once per frame and the same physics step may already need it.
void Hero2D::Face(bool left) {
    const Vector2 s = transform->localScale();
    transform->SetLocalScale({left ? -std::fabs(s.x) : std::fabs(s.x), s.y});
    isLeftDrict = left;
}

void Hero2D::TrunDiction() {
    if (btnRightPressed) Face(false);
    if (btnLeftPressed) Face(true);
}

// ---- combo ----

void Hero2D::ComboStep() {
    if (isBossDamage) heroState = HeroState::BOSSDAMAGE;
    if (!curSprites || curSprites->empty()) {
        EndCombo();
        return;
    }
    // The window for the next blow opens at frame 4 and lasts until the last frame, where EndCombo
    // closes it.
    if (atkIndex < 2 && player_->index >= 4) canNextAtk = true;
    player_->Play(*curSprites, anima_speed);
    timerAtk += Time::fixedDeltaTime;
    const int frame = player_->index;
    // Frame 0 readies the blow and frame 2 lands it, so each set of the combo strikes once
    // although a frame lasts for several steps.
    if (frame == 0) isMakeAtk = false;
    if (frame == 2 && !isMakeAtk) {
        isMakeAtk = true;
        // f runs against the facing direction, so the spark appears half a unit in front: facing
        // right gives f = -1 and an offset of +0.5.
        const float f = isLeftDrict ? 1.0f : -1.0f;
        const Vector2 spark =
            (hitPos ? hitPos->position() : transform->position()) + Vector2{-0.5f * f, -0.7f};
        if (atkIndex == 0) {
            PlaySound(sound_qingji);
            OnMakeAtk(kComboReach);
            PlaySound(sound_jili1);
            SpawnEffect(5, spark, 0);
        } else if (atkIndex == 1) {
            PlaySound(sound_qingji);
            PlaySound(sound_jili1);
            // The second blow steps before it strikes and gains 0.3 units of ground; the third
            // strikes first and steps afterwards.
            transform->Translate({kStep1 * Facing(), 0});
            SpawnEffect(5, spark, 0);
            OnMakeAtk(kComboReach);
        } else {
            OnMakeAtk(kComboReach);
            PlaySound(sound_zhongji);
            PlaySound(sound_jili2);
            transform->Translate({kStep2 * Facing(), 0});
        }
    }
    if (player_->AtLastFrame()) EndCombo();
    TrunDiction();
}

void Hero2D::EndCombo() {
    isAtk = false;
    heroState = HeroState::IDLE;
    if (sets_) curSprites = &sets_->anima_idle;
    canNextAtk = false;
    atkIndex = 0;
}

// Sends one ray at casks and one at foes, so a single blow can break a cask and hurt a foe behind
// it. The second ray starts half a unit ahead, and with a reach of 1.5 it covers 0.5 to 2 units in
// front. atkIndex picks the kind of hit: below 2 a small one, at 2 a heavy one.
void Hero2D::OnMakeAtk(float reach) {
    const Vector2 dir{Facing(), 0};
    const Vector2 at = transform->position();
    if (RaycastHit2D cask = Physics2D::Raycast(at + Vector2{0, kRayHeight}, dir, reach, casksLayer))
        if (Casks* c = cask.gameObject->GetComponentInParent<Casks>()) c->Breake();
    RaycastHit2D hit =
        Physics2D::Raycast(at + Vector2{0.5f * Facing(), kStrikeHeight}, dir, reach, enemyLayer);
    if (!hit || !hit.gameObject->CompareTag(Tags::Enemy)) return;
    GameObject* target = hit.gameObject;
    // The ray ignores depth within a tall collider, so the rows of hero and foe are compared as
    // well.
    if (std::fabs(target->transform.position().y - at.y) > atk_disY) return;
    const float atk = heroInfo->atk;
    if (EnemyAI2D* enemy = target->GetComponentInParent<EnemyAI2D>()) {
        // The flag is raised before CheckHP, as in the foe's own TakeDamage. A foe already
        // flinching returns below without damage and without adding to the hit count.
        if (atkIndex < 2 && !enemy->isDamage) {
            enemy->isDamage = true;
            enemy->CheckHP(static_cast<int32_t>(atk));
        } else if (atkIndex == 2 && !enemy->isDie && !enemy->isBigDamage) {
            enemy->isBigDamage = true;
            enemy->CheckHP(static_cast<int32_t>(atk));
        } else {
            return;
        }
    } else if (Boss* boss = target->GetComponentInParent<Boss>()) {
        if (atkIndex < 2)
            boss->TakeDamage(static_cast<int32_t>(atk));
        else
            boss->TakeBigDamage(static_cast<int32_t>(atk));
    } else {
        return;
    }
    if (GameManager2D* battle = GameManager2D::share.Get()) battle->AddHitCount();
}

// ---- hits ----

void Hero2D::DamageStep() {
    if (!sets_) return;
    player_->Play(sets_->anima_damage, kHurtFps);
    if (player_->index == 1) transform->Translate({-kHurtPush * Facing(), 0});
    if (player_->AtLastFrame()) {
        isDamage = false;
        heroState = HeroState::IDLE;
    }
}

// Works in three parts: it plays up to frame 1 and throws the hero, waits for the landing, then
// shows the last frame and stops. Stopping the player makes the first line return from then on, so
// OnHeroDie or the call to GetUp happens once per fall.
void Hero2D::KnockDownStep() {
    if (player_->isStop) return;  // lying until "GetUp" or the revive
    player_->Play(sets_->anima_die, kDieFps);
    Rigidbody2D* body = _rigidbody.Get();
    if (player_->index == 1 && !isFly && !launched_ && body) {
        launched_ = true;
        // Old speed is cleared so that the impulse alone sets the throw. launched_ stops a second
        // throw if frame 1 is still showing after the landing.
        body->SetVelocity({0, 0});
        body->AddForce({horizonDistance, jumpSpeed + 4}, ForceMode2D::Impulse);
        isFly = true;
        isGround = false;
        originalPosY = transform->localPosition().y;
        if (GameObject* s = shadow.Get()) shadowOrignalPos = s->transform.position();
        heroState = HeroState::JUMP;
        return;
    }
    if (!player_->AtLastFrame() || isFly) return;
    player_->ShowLast(sets_->anima_die);
    if (GameObject* weapon = spear.Get()) weapon->SetActive(true);
    if (Tweener* t = spearTween.Get()) t->PlayForward();
    player_->Stop();
    canControl = false;
    if (isDie) {
        if (MainCamera* camera = MainCamera::share()) camera->SlowMotion(0.2f, 0.2f);
        if (GameManager2D* battle = GameManager2D::share.Get()) battle->OnHeroDie();
    } else {
        Invoke("GetUp", kGetUpDelay);
    }
}

// Running skills make the hero immune, and a flinch shields him from further small hits. Fractions
// are cut, so 7.9 counts as 7 before defence.
void Hero2D::TakeDamage(float value) {
    if (isSkill1 || isSkill2 || isSkill3 || isDamage) return;
    isDamage = true;
    CheckHP(std::trunc(value));
}

void Hero2D::TakeBigDamage(int32_t value) {
    if (isSkill1 || isSkill2 || isSkill3 || isBossDamage) return;
    isBossDamage = true;
    CheckHP(static_cast<float>(value));
}

// Defence is a percentage: a blow of 40 against a defence of 25 takes 30. From 100 on the loss is
// 0 and the tip reads "Miss", though the hit sound still plays. At zero health it returns at once,
// so the death sound is not repeated.
void Hero2D::CheckHP(float value) {
    if (_hp <= 0) return;
    const int32_t d = std::max(static_cast<int32_t>(value * (1 - heroInfo->defend * 0.01f)), 0);
    _hp = std::max(_hp - static_cast<float>(d), 0.0f);
    UpdateInfo();
    const Vector2 tipAt = transform->position() + Vector2{0, kTipHeight};
    if (d > 0)
        Tips::DrawTextForHero("-" + std::to_string(d), tipAt, TweenType::ToJump);
    else
        Tips::DrawTextForHero("Miss", tipAt, TweenType::ToJump, kGreen);
    GameManager2D::PlaySound(sound_damage);
    if (_hp <= 0) {
        isDie = true;
        GameManager2D::PlaySound(sound_die);
    }
}

// Undoes the end of KnockDownStep in the same places: spear, control and player. Without clearing
// launched_ the next knock-down would not leave the ground.
void Hero2D::GetUp() {
    if (Tweener* t = spearTween.Get()) t->PlayBackward();
    if (GameObject* weapon = spear.Get()) weapon->SetActive(false);
    canControl = true;
    if (player_) player_->OnStart();
    isBossDamage = false;
    launched_ = false;
}

// Fills health and mana and drops the flags and buttons left from the time of death; isDie above
// all, since FixedUpdate would otherwise choose DIE again. The new place, 3 units left of the
// camera, lies within the leash of 4.
void Hero2D::OnRelive() {
    const float cx = MainCamera::share() ? MainCamera::share()->currentPos().x : transform->position().x;
    transform->SetLocalPosition({cx - kReliveBehindCamera, kReliveY});
    _hp = startHp;
    _mp = startMp;
    UpdateInfo();
    isDie = isDamage = isBossDamage = false;
    ClearSkills();
    btnRightPressed = btnLeftPressed = btnUpPressed = btnDownPressed = false;
    btnAtkPressed = btnSkill1Pressed = btnSkill2Pressed = btnSkill3Pressed = false;
    canControl = true;
    heroState = HeroState::IDLE;
    launched_ = false;
    if (player_) player_->OnStart();
    if (GameObject* weapon = spear.Get()) weapon->SetActive(false);
}

// Health is capped but the tip shows the full amount: at 95 of 100, a gift of 20 shows "+20" and
// ends at 100.
void Hero2D::AddHP(int32_t v) {
    _hp = std::min(_hp + static_cast<float>(v), startHp);
    Tips::DrawTextForHero("+" + std::to_string(v), transform->position(), TweenType::ToUp, kGreen);
    UpdateInfo();
}

void Hero2D::AddMP(int32_t v) {
    _mp = std::min(_mp + static_cast<float>(v), startMp);
    Tips::DrawTextForHero("+" + std::to_string(v), transform->position(), TweenType::ToUp, Color::White());
    UpdateInfo();
}

void Hero2D::CostHP(int32_t v) {
    _hp = std::max(_hp - static_cast<float>(v), 0.0f);
    UpdateInfo();
}

void Hero2D::CostMP(int32_t v) {
    _mp = std::max(_mp - static_cast<float>(v), 0.0f);
    UpdateInfo();
}

// ---- skills ----

void Hero2D::ClearSkills() {
    isSkill1 = isSkill2 = isSkill3 = false;
    isEffect = isSound = isMakeAtk = false;
}

// Leaps at frame 1 and strikes at frame 7. Fly changes the state to JUMP, so this step pauses in
// the air and goes on after the landing, while isSkill1 stays set.
void Hero2D::Skill1Step() {
    TrunDiction();
    // Attack presses made during the skill are thrown away, so no combo starts by itself
    // afterwards.
    btnAtkPressed = false;
    player_->Play(sets_->anima_skill1, kSkillFps);
    const int frame = Frame(player_);
    if (frame == 1 && !isSound) {
        isSound = true;
        PlaySound(sound_jili2);
        Fly(0, kSkill1Leap);
    }
    if (frame == 7 && !isEffect) {
        isEffect = true;
        const Vector2 from = hitPos ? hitPos->position() : transform->position();
        // One effect carries the damage; the other is given 0.
        SpawnEffect(4, from + Vector2{0, -1.4f}, skill1Atk);
        SpawnEffect(0, from + Vector2{0, -1}, 0);
    }
    if (player_->AtLastFrame()) ClearSkills();
}

void Hero2D::Skill2Step() {
    btnAtkPressed = false;
    player_->Play(sets_->anima_skill2, kSkillFps);
    if (Frame(player_) == 1 && !isSound) {
        isSound = true;
        if (Map* map = Map::share()) map->SetBgColor({0, 0, 0, 1}, kTintSeconds);
        PlaySound(sound_jili2);
        SpawnEffect(1, transform->position() + Vector2{0.5f * Facing(), 0}, skill2Atk);
    }
    if (player_->AtLastFrame()) {
        isSkill1 = isSkill2 = isSkill3 = false;
        isSound = false;
        if (Map* map = Map::share()) map->SetBgColor(Color::White(), kTintSeconds);
    }
}

// Plays five light blows and a heavy finish at frame 23. skill3Atk travels with effect 2, made
// once at frame 3, while the finish deals the plain attack through OnMakeAtk.
void Hero2D::Skill3Step() {
    btnAtkPressed = false;
    player_->Play(sets_->anima_skill3, kSkillFps);
    const int frame = Frame(player_);
    const bool blowFrame = frame == 3 || frame == 7 || frame == 11 || frame == 14 || frame == 18;
    if (blowFrame && !isSound) {
        isSound = true;
        PlaySound(sound_skill3_qinji);
    }
    if (frame == 3 && !isEffect) {
        isEffect = true;
        SpawnEffect(2, transform->position() + Vector2{0.5f * Facing(), 1}, skill3Atk);
        SpawnEffect(3, transform->position(), 0);
    }
    if (frame == 23 && !isMakeAtk) {
        isMakeAtk = true;
        PlaySound(sound_skill3_zhongji);
        // OnMakeAtk reads the kind of hit from atkIndex, so it is set to the heavy value for this
        // call and put back to 0 for the next combo.
        atkIndex = 2;
        OnMakeAtk(kSkill3Reach);
        atkIndex = 0;
        if (MainCamera* camera = MainCamera::share()) camera->Shake();
    }
    // The frames between two blows ready the sound again, so each of the frames 3, 7, 11, 14 and
    // 18 can play it once.
    if (!blowFrame && frame != 23) isSound = false;
    if (player_->AtLastFrame()) ClearSkills();
}

// Records the landing row and the shadow's place at take-off. Without the early return a second
// call in the air would take the current height as the ground.
void Hero2D::Fly(float vx, float vy) {
    if (isFly) return;
    if (Rigidbody2D* body = _rigidbody.Get()) body->SetVelocity({vx, vy});
    originalPosY = transform->localPosition().y;
    if (GameObject* s = shadow.Get()) shadowOrignalPos = s->transform.position();
    heroState = HeroState::JUMP;
    isFly = true;
    isGround = false;
}

// Returns null when the slot or its template is empty, so the scene may leave effects out. Plain
// effects are mirrored by their scale.
GameObject* Hero2D::SpawnEffect(size_t index, Vector2 position, int32_t damage) {
    if (index >= hitEffects.size() || !hitEffects[index].build) return nullptr;
    GameObject* effect = scene().Instantiate(hitEffects[index], position);
    if (!effect) return nullptr;
    const Vector2 s = effect->transform.localScale();
    effect->transform.SetLocalScale({isLeftDrict ? -std::fabs(s.x) : std::fabs(s.x), s.y});
    if (SkillEffect01* wave = effect->GetComponent<SkillEffect01>()) {
        wave->atkPoint = damage;
        wave->isLeftDrict = isLeftDrict;
        // A SkillEffect01 gets its direction through isLeftDrict, so the mirroring from above is
        // taken back.
        effect->transform.SetLocalScale({std::fabs(s.x), s.y});
    }
    return effect;
}

void Hero2D::PlaySound(AudioClip* clip) {
    if (!GameSetting::isSound || !clip) return;
    if (AudioSource* source = _audioSource.Get()) source->PlayOneShot(clip);
}

void Hero2D::OnProbe(Json& out) {
    out["heroState"] = static_cast<int>(heroState);
    out["hp"] = _hp;
    out["mp"] = _mp;
    out["isDie"] = isDie;
    out["isFly"] = isFly;
    out["canControl"] = canControl;
    out["atkIndex"] = atkIndex;
    out["isAtk"] = isAtk;
    out["comboFrames"] = curSprites ? static_cast<int>(curSprites->size()) : 0;
    out["isDamage"] = isDamage;
    out["isBossDamage"] = isBossDamage;
    out["x"] = transform->position().x;
    out["y"] = transform->position().y;
    out["left"] = isLeftDrict;
    const GameObject* weapon = spear.Get();
    out["spear"] = weapon != nullptr && weapon->activeSelf();
}
