#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

enum class AnimatorParameterType { Bool, Int, Trigger };

/// A value the game sets and transitions test. Bools and triggers hold 0 or 1.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    int defaultValue = 0;
};

enum class AnimatorConditionMode {
    If,        ///< bool true, or trigger set
    IfNot,     ///< bool false
    Greater,   ///< int > threshold
    Less,      ///< int < threshold
    Equals,    ///< int == threshold
    NotEqual,  ///< int != threshold
};

struct AnimatorCondition {
    int parameter = 0;  ///< index into AnimatorController::parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int threshold = 0;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    int clip = -1;  ///< index into AnimatorController::clips; -1 shows nothing and lasts 0 s
    float speed = 1;
    bool loop = true;
};

/// A switch from one state (or from any state) to another; instantaneous, no blend.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  ///< state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;  ///< all must hold
    bool hasExitTime = false;
    /// Normalised time the source state must reach. On a looping state a value below 1 is
    /// reached again in each loop, from that fraction of the loop to its end.
    float exitTime = 1;
    /// An any-state transition into the state already playing restarts it only when set.
    bool canTransitionToSelf = false;
};

/// The definition of a state machine: parameters, clips, states and transitions. Playback (the
/// current state, its time, the parameter values) lives in each Animator, so one controller is
/// shared by every character that uses it. Built by AnimatorControllerLoader, or in code.
class AnimatorController {
public:
    std::string name;  ///< where it came from, for log lines
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    /// Checked in this order: every any-state transition first, then those of the current state.
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    /// Indexes by name; -1 when missing.
    int FindParameter(std::string_view parameterName) const;
    int FindState(std::string_view stateName) const;
    int FindClip(std::string_view clipName) const;
};
