#include "campaign/frame_actors/ClassicAutoPlayer.h"

#include <cmath>

#include "campaign/frame_actors/Boss.h"
#include "campaign/frame_actors/EnemyAI2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/Tags.h"

namespace {
// Held walking keys, in the order of held_: right, left, up, down.
constexpr KeyCode kWalk[] = {KeyCode::D, KeyCode::A, KeyCode::W, KeyCode::S};
constexpr KeyCode kSkills[] = {KeyCode::U, KeyCode::I, KeyCode::O};
// Inside this much in x the hero counts as on its mark, world units.
constexpr float kMarkX = 0.2f;
// Closer than this in x the hero steps away before turning, world units.
constexpr float kTooClose = 0.5f;
// Skills are tried only with a foe this close in x, world units.
constexpr float kSkillRange = 2.5f;
// How much a difference in depth counts against one in x when choosing the target.
constexpr float kDepthWeight = 0.3f;
// A skill is worth its mana above this fill of the mana bar.
constexpr float kSkillMana = 0.5f;

bool Living(const GameObject* go) {
    if (const EnemyAI2D* foe = go->GetComponent<EnemyAI2D>()) return !foe->isDie;
    if (const Boss* boss = go->GetComponent<Boss>()) return !boss->isDie;
    return false;
}
}  // namespace

bool ClassicAutoPlayer::OnScreen(const char* path) const {
    const GameObject* panel = scene().Find(path);
    return panel && panel->activeInHierarchy() && std::fabs(panel->transform.lossyScale().x) > 0.05f;
}

GameObject* ClassicAutoPlayer::NearestFoe(Vector2 from) const {
    const GameObject* parent = scene().Find("Enemys");
    if (!parent) return nullptr;
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (const Transform* child : parent->transform.children()) {
        GameObject* foe = child->gameObject;
        if (!foe->activeInHierarchy() || !Living(foe)) continue;
        const Vector2 at = foe->transform.position();
        // The blow strikes the first body along x, so the nearest in x is the one to line up with.
        const float d = std::fabs(at.x - from.x) + kDepthWeight * std::fabs(at.y - from.y);
        if (!best || d < bestDistance) {
            best = foe;
            bestDistance = d;
        }
    }
    return best;
}

void ClassicAutoPlayer::Hold(KeyCode key, bool down) {
    for (size_t i = 0; i < 4; ++i) {
        if (kWalk[i] != key || held_[i] == down) continue;
        held_[i] = down;
        Input::QueueKey(key, down);
    }
}

void ClassicAutoPlayer::Tap(KeyCode key) {
    Input::QueueKey(key, true);
    tapped_ = key;
}

void ClassicAutoPlayer::ReleaseAll() {
    for (KeyCode key : kWalk) Hold(key, false);
}

void ClassicAutoPlayer::Update() {
    if (tapped_ != KeyCode::None) {
        Input::QueueKey(tapped_, false);
        tapped_ = KeyCode::None;
    }
    attackWait_ -= Time::deltaTime;
    skillWait_ -= Time::deltaTime;
    GameObject* hero = scene().FindWithTag(Tags::Hero);
    if (!hero || OnScreen("Canvas/GameResult") || OnScreen("Canvas/ShowVedioWindow") ||
        Time::timeScale == 0) {
        doing_ = "wait";
        ReleaseAll();
        return;
    }
    const Vector2 me = hero->transform.position();
    GameObject* foe = NearestFoe(me);
    if (!foe) {
        doing_ = "walk";
        Hold(KeyCode::A, false);
        Hold(KeyCode::D, true);  // on toward what the arrows point at
        Hold(KeyCode::W, false);
        Hold(KeyCode::S, false);
        return;
    }
    const Vector2 there = foe->transform.position();
    targetX_ = there.x;
    const float side = me.x <= there.x ? -1.0f : 1.0f;  // which side of the foe the hero stands on
    const float markX = there.x + side * standOff;
    const float dx = markX - me.x, dy = there.y - me.y;
    const bool facingFoe = (hero->transform.localScale().x < 0) == (side > 0);
    const bool tooClose = std::fabs(there.x - me.x) < kTooClose;

    bool right = false, left = false;
    if (tooClose) {
        right = side > 0;
        left = side < 0;
    } else if (std::fabs(dx) > kMarkX) {
        right = dx > 0;
        left = dx < 0;
    } else if (!facingFoe) {
        // A tap toward the foe turns the hero round.
        right = side < 0;
        left = side > 0;
    }
    Hold(KeyCode::D, right);
    Hold(KeyCode::A, left);
    Hold(KeyCode::W, dy > depthTolerance);
    Hold(KeyCode::S, dy < -depthTolerance);

    // A held walking key would turn the hero in mid-combo, so blows wait until it stands still.
    const bool inPlace = !right && !left && std::fabs(dy) <= depthTolerance * 2 && facingFoe;
    doing_ = inPlace ? "fight" : "walk";
    if (!inPlace) return;
    const Image* mana = nullptr;
    if (const GameObject* bar = scene().Find("Canvas/UI/mpFrame/mpBar")) mana = bar->GetComponent<Image>();
    if (skillWait_ <= 0 && mana && mana->fillAmount > kSkillMana && std::fabs(there.x - me.x) < kSkillRange) {
        Tap(kSkills[nextSkill_]);
        nextSkill_ = (nextSkill_ + 1) % 3;
        skillWait_ = skillEvery;
    } else if (attackWait_ <= 0) {
        Tap(KeyCode::J);
        attackWait_ = attackEvery;
    }
}

void ClassicAutoPlayer::OnDisable() {
    ReleaseAll();
    if (tapped_ != KeyCode::None) Input::QueueKey(tapped_, false);
    tapped_ = KeyCode::None;
}

void ClassicAutoPlayer::OnProbe(Json& out) {
    out["doing"] = doing_;
    out["targetX"] = targetX_;
}
