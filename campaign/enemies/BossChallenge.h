#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class Animator;
class AudioClip;
class MyShadow;
class Rigidbody2D;

/// A challenger who opens a level: scenery with a script, no hit points and no blows. While it is
/// on stage the battle stands still (GameSetting::isGame stays false). It walks up to the hero
/// without turning, waits a moment, shows off its skill ("skill"), speaks its lines through the
/// chat box, then faces right and walks off past the right edge of the screen; only then does the
/// fight start. Its state machine has the bool "walk", the trigger "skill" and states tagged "walk"
/// (it moves only in those) and "skill".
class BossChallenge : public Component {
public:
    /// Where the challenger is in its script, shown to probes.
    enum class Phase { Approach, Wait, Perform, Talk, Leave, Gone };

    Weak<Animator> _animator;
    Transform* mTransform = nullptr;
    /// The hero, taken from GameManager2D::currentHeroMove before the first frame.
    Weak<GameObject> target;
    /// Distance to the hero at which it stops and performs, world units.
    float dis_min = 5;
    /// World units per second.
    float walkSpeed = 3;
    /// The performance is over and the challenger is leaving.
    bool isChanlenge = false;
    /// Seconds spent near the hero.
    float timer = 0;
    /// Its story chat. Scene.
    std::vector<std::string> chatContents;
    /// Start point of a hop.
    Vector2 orgPosOnJump{};
    Weak<Rigidbody2D> _rigidbody2D;
    /// A hop is in progress.
    bool isJump = false;
    /// Child "shadow".
    Weak<MyShadow> myshadow;
    /// Rise before gravity comes on, world units; gravity scale of the fall.
    float maxJumpHeight = 0.5f;
    float gravityScale = 6;
    /// The skill's show: an effect placed at the child "atkPos" and its sound. Scene.
    Template skillEffect;
    AudioClip* sound_skill = nullptr;

    /// Registers the animation events "FinishSkill", "Jump", "StopMove" and "Event_ShowSkill".
    BossChallenge();

    /// Halts the battle from the moment the challenger comes on stage.
    void Awake() override;
    /// Takes the hero as its target.
    void Start() override;
    /// The script: approach, perform, leave.
    void Update() override;
    /// Lands a hop.
    void FixedUpdate() override;
    /// phase, distance to the hero, isChanlenge, isJump, x, y and the state playing.
    void OnProbe(Json& out) override;

    /// End of the performance; the leaving sequence starts (once).
    void FinishSkill();
    /// A hop forward: impulse (3, 8) facing right, (-3, 8) facing left.
    void Jump();
    void StopMove();
    /// The skill's effect at "atkPos" and its sound.
    void Event_ShowSkill();

    Phase phase() const { return phase_; }

private:
    Routine Leaving();
    void Leave();
    void SetWalk(bool on);
    bool InState(const char* tag, float minTime = 0) const;

    Phase phase_ = Phase::Approach;
};
