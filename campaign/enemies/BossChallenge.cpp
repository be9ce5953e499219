#include "campaign/enemies/BossChallenge.h"

#include <cmath>

#include "campaign/battle/AnimParams.h"
#include "campaign/battle/ChatWindow.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/MainCamera.h"
#include "campaign/hero/HeroMove.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/GameSetting.h"
#include "foundation/MyShadow.h"

namespace {
// Seconds near the hero before the skill.
constexpr float kWaitBeforeSkill = 1;
// Share of the skill animation after which the performance counts as done.
constexpr float kSkillDoneAt = 0.5f;
// Pauses of the leaving sequence: before the chat, after it, and after turning (seconds).
constexpr float kPauseBeforeChat = 1;
constexpr float kPauseAfterChat = 1;
constexpr float kPauseAfterTurn = 1;
// How often the leaving sequence looks whether the chat is closed, seconds.
constexpr float kChatCheckEvery = 0.2f;
// It is gone this far past the right edge of the screen, world units.
constexpr float kPastTheEdge = 1;
// Its object goes this long after it left the screen, seconds.
constexpr float kDestroyAfter = 2;
// The hop's impulse, forward and up (the body's mass is 1, so this is its velocity).
constexpr Vector2 kHop{3, 8};

const char* PhaseName(BossChallenge::Phase p) {
    switch (p) {
        case BossChallenge::Phase::Approach:
            return "approach";
        case BossChallenge::Phase::Wait:
            return "wait";
        case BossChallenge::Phase::Perform:
            return "perform";
        case BossChallenge::Phase::Talk:
            return "talk";
        case BossChallenge::Phase::Leave:
            return "leave";
        case BossChallenge::Phase::Gone:
            return "gone";
    }
    return "?";
}
}  // namespace

BossChallenge::BossChallenge() {
    Register("FinishSkill", &BossChallenge::FinishSkill);
    Register("Jump", &BossChallenge::Jump);
    Register("StopMove", &BossChallenge::StopMove);
    Register("Event_ShowSkill", &BossChallenge::Event_ShowSkill);
}

void BossChallenge::Awake() {
    mTransform = transform;
    _animator = gameObject->GetComponent<Animator>();
    _rigidbody2D = gameObject->GetComponent<Rigidbody2D>();
    if (Transform* shadow = transform->Find("shadow"))
        myshadow = shadow->gameObject->GetComponent<MyShadow>();
    // The battle may have been set running in this same creation; not one frame of it runs.
    GameSetting::isGame = false;
}

void BossChallenge::Start() {
    if (HeroMove* hero = GameManager2D::currentHeroMove.Get()) target = hero->gameObject;
}

void BossChallenge::Update() {
    if (phase_ == Phase::Gone) return;
    GameSetting::isGame = false;
    if (isChanlenge) {
        const MainCamera* camera = MainCamera::share();
        if (camera && mTransform->position().x >= camera->currentPosRightPointX() + kPastTheEdge) {
            phase_ = Phase::Gone;
            GameSetting::isGame = true;
            if (GameManager2D* manager = GameManager2D::share.Get()) manager->BUG_StartGame();
            scene().Destroy(gameObject, kDestroyAfter);
            return;
        }
        if (InState("walk"))
            mTransform->SetPosition(mTransform->position() + Vector2{walkSpeed * Time::deltaTime, 0});
        return;
    }

    const GameObject* hero = target.Get();
    if (!hero) return;
    const Vector2 toHero = hero->transform.position() - mTransform->position();
    const float d = std::hypot(toHero.x, toHero.y);
    if (d < dis_min) {
        phase_ = InState("skill") ? Phase::Perform : Phase::Wait;
        timer += Time::deltaTime;
        if (timer > kWaitBeforeSkill) {
            if (Animator* animator = _animator.Get()) animator->SetTrigger(AnimParams::skill);
            timer = 0;
        } else {
            SetWalk(false);
        }
        if (InState("skill", kSkillDoneAt)) FinishSkill();
        return;
    }
    phase_ = Phase::Approach;
    SetWalk(true);
    if (InState("walk") && d > 0)
        mTransform->SetPosition(mTransform->position() + toHero * (Time::deltaTime * walkSpeed / d));
}

void BossChallenge::FinishSkill() {
    // Both the skill's half-way point and its last frame end the performance; one talk follows.
    if (isChanlenge) return;
    isChanlenge = true;
    phase_ = Phase::Talk;
    StartCoroutine(Leaving());
}

Routine BossChallenge::Leaving() {
    co_await WaitForSeconds{kPauseBeforeChat};
    if (ChatWindow* chat = ChatWindow::share.Get()) chat->Show(chatContents);
    while (ChatWindow::share && ChatWindow::share.Get()->isChat) co_await WaitForSeconds{kChatCheckEvery};
    co_await WaitForSeconds{kPauseAfterChat};
    mTransform->SetLocalScale({1, 1});
    SetWalk(true);
    phase_ = Phase::Leave;
    co_await WaitForSeconds{kPauseAfterTurn};
}

void BossChallenge::Jump() {
    // A second hop called mid-air would take the air as its floor; the one in progress lands first.
    if (isJump) return;
    orgPosOnJump = mTransform->position();
    StopMove();
    const float forward = mTransform->localScale().x == 1 ? kHop.x : -kHop.x;
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->AddForce({forward, kHop.y}, ForceMode2D::Impulse);
    isJump = true;
}

void BossChallenge::StopMove() {
    if (Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({0, 0});
}

void BossChallenge::FixedUpdate() {
    if (!isJump) return;
    const Vector2 here = mTransform->position();
    if (MyShadow* shadow = myshadow.Get()) shadow->SetPos(here.x, orgPosOnJump.y);
    Rigidbody2D* body = _rigidbody2D.Get();
    if (body && here.y > orgPosOnJump.y + maxJumpHeight) body->SetGravityScale(gravityScale);
    if (here.y >= orgPosOnJump.y) return;
    if (body) {
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
    }
    mTransform->SetPosition({here.x, orgPosOnJump.y});
    if (MyShadow* shadow = myshadow.Get()) shadow->ResetPos();
    orgPosOnJump = {0, 0};
    isJump = false;
}

void BossChallenge::Event_ShowSkill() {
    if (skillEffect.build) {
        Transform* at = transform->Find("atkPos");
        GameObject* effect = scene().Instantiate(skillEffect, (at ? at : mTransform)->position());
        // The effect faces the way the challenger does.
        if (effect) effect->transform.SetLocalScale({mTransform->localScale().x, 1});
    }
    GameManager2D::PlaySound(sound_skill);
}

void BossChallenge::SetWalk(bool on) {
    if (Animator* animator = _animator.Get()) animator->SetBool(AnimParams::walk, on);
}

bool BossChallenge::InState(const char* tag, float minTime) const {
    const Animator* animator = _animator.Get();
    if (!animator) return false;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    return state.IsTag(tag) && state.normalizedTime >= minTime;
}

void BossChallenge::OnProbe(Json& out) {
    out["phase"] = PhaseName(phase_);
    if (const GameObject* hero = target.Get()) {
        const Vector2 toHero = hero->transform.position() - mTransform->position();
        out["distance"] = std::hypot(toHero.x, toHero.y);
    }
    out["dis_min"] = dis_min;
    out["isChanlenge"] = isChanlenge;
    out["isJump"] = isJump;
    out["x"] = mTransform->position().x;
    out["y"] = mTransform->position().y;
    if (const Animator* animator = _animator.Get())
        out["state"] = animator->GetCurrentAnimatorStateInfo(0).name;
}
