#include "championship/SP_AutoPlayer.h"

#include <cmath>

#include "championship/SP_Supplies.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "foundation/Constant.h"
#include "foundation/SP_Tags.h"

namespace {
// J attacks; U, I, O are the three skills.
constexpr KeyCode kKeys[] = {KeyCode::J, KeyCode::U, KeyCode::I, KeyCode::O};
// A press every this many seconds keeps the combo flowing through its chaining windows.
constexpr float kAttackEvery = 0.12f;
// Inside this much the fighter counts as standing on its mark, world units.
constexpr float kMarkX = 0.25f;
// Beyond this in x the fighter walks in before striking; closer than this it steps back first.
constexpr float kReachX = 1.9f;
constexpr float kTooClose = 0.5f;
// A supply within this of the feet counts as reached; one further than this is not worth it.
constexpr float kSupplyReached = 0.1f, kSupplyRange = 9;
// Less than this in x over a frame while walking counts as not moving, world units.
constexpr float kStill = 0.001f;

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
}  // namespace

void SP_AutoPlayer::Update() {
    ReleaseKeys();
    const GameObject* result = gameObject->scene().Find("Canvas/GameResult");
    const bool resultShown = result && std::fabs(result->transform.lossyScale().x) > 0.05f;
    const GameObject* fighter = gameObject->scene().FindWithTag(SP_Tags::Player);
    const GameObject* boss = gameObject->scene().FindWithTag(SP_Tags::Enemy);
    if (resultShown || Time::timeScale == 0 || !fighter || !boss) {
        doing = "wait";
        Steer(0, 0);
        return;
    }
    attackWait -= Time::deltaTime;
    const Vector2 me = fighter->transform.position();
    const Image* hp = hpBar.Get();
    Vector2 supply;
    if (hp && hp->fillAmount < hurtShare && NearestSupply(me, supply)) {
        doing = "supply";
        Steer(std::fabs(supply.x - me.x) > kSupplyReached ? Sign(supply.x - me.x) : 0,
              std::fabs(supply.y - me.y) > kSupplyReached ? Sign(supply.y - me.y) : 0);
        return;
    }
    doing = "fight";
    Fight(fighter, me, boss->transform.position());
}

bool SP_AutoPlayer::Retreating(const GameObject* fighter, Vector2 me) {
    // Walking on the spot: the walk plays, the stick is pushed, the figure stays.
    const Animator* animator = fighter->GetComponent<Animator>();
    const bool walking = animator && animator->GetCurrentAnimatorStateInfo(0).IsTag("move");
    const bool held = walking && stickH != 0 && std::fabs(me.x - lastX) < kStill;
    lastX = me.x;
    if (retreatTime > 0) {
        retreatTime -= Time::deltaTime;
        return true;
    }
    blockedTime = held ? blockedTime + Time::deltaTime : 0;
    if (blockedTime < blockedFor) return false;
    blockedTime = 0;
    retreatTime = retreatFor;
    retreatH = -Sign(stickH);
    backingOff = false;
    return true;
}

void SP_AutoPlayer::Fight(const GameObject* fighter, Vector2 me, Vector2 boss) {
    const float dx = boss.x - me.x, dy = boss.y - me.y;
    if (Retreating(fighter, me)) {
        Steer(retreatH, 0);
        return;
    }
    const float side = dx >= 0 ? -1.0f : 1.0f;  // stay on the side the fighter is on
    const float mx = boss.x + side * standOff - me.x;
    // Once too close it backs off all the way to its mark: the step a turn takes would otherwise
    // carry it back inside and it would turn to and fro without striking.
    if (std::fabs(dx) < kTooClose) backingOff = true;
    if (std::fabs(mx) <= kMarkX) backingOff = false;
    const bool lined = std::fabs(dy) < depthTolerance;
    const bool inReach = std::fabs(dx) < kReachX && !backingOff;
    if (lined && inReach) {
        const bool facingRight = fighter->transform.localScale().x > 0;
        if (facingRight != (dx > 0)) {
            Steer(Sign(dx), 0);  // one frame of stick turns the fighter
            return;
        }
        Steer(0, 0);
        if (attackWait > 0) return;
        attackWait = kAttackEvery;
        for (int tries = 0; tries < 3; ++tries) {
            const int skill = nextSkill;
            nextSkill = (nextSkill + 1) % 3;
            const GameObject* mask = skillMasks[skill].Get();
            if (mask && !mask->activeSelf()) {
                Press(1 + skill);
                return;
            }
        }
        Press(0);
        return;
    }
    Steer(std::fabs(mx) > kMarkX ? Sign(mx) : 0, std::fabs(dy) > depthTolerance * 0.5f ? Sign(dy) : 0);
}

bool SP_AutoPlayer::NearestSupply(Vector2 me, Vector2& at) const {
    bool found = false;
    float best = kSupplyRange;
    for (Component* c : gameObject->scene().components()) {
        if (!c->isActiveAndEnabled() || !dynamic_cast<SP_Supplies*>(c)) continue;
        const Vector2 p = c->gameObject->transform.position();
        const float d = std::fabs(p.x - me.x) + std::fabs(p.y - me.y);
        if (d < best) {
            best = d;
            at = p;
            found = true;
        }
    }
    return found;
}

void SP_AutoPlayer::Steer(float h, float v) {
    stickH = h;
    stickV = v;
    Input::SetAxisOverride(Constant::Horizontal, h);
    Input::SetAxisOverride(Constant::Vertical, v);
}

void SP_AutoPlayer::Press(int key) {
    Input::QueueKey(kKeys[key], true);
    heldKey = key;
}

void SP_AutoPlayer::ReleaseKeys() {
    if (heldKey < 0) return;
    Input::QueueKey(kKeys[heldKey], false);
    heldKey = -1;
}

void SP_AutoPlayer::OnDisable() {
    ReleaseKeys();
    Input::SetAxisOverride(Constant::Horizontal, NAN);
    Input::SetAxisOverride(Constant::Vertical, NAN);
}

void SP_AutoPlayer::OnProbe(Json& out) {
    out["doing"] = doing;
    out["h"] = stickH;
    out["v"] = stickV;
}
