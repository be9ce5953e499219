#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameterId.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

/// What a query reads about a state of layer 0.
struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    /// Seconds played / length: 0 on entry, 1 at the clip's end, past 1 on later loops (and once a
    /// clip that does not loop has ended).
    float normalizedTime = 0;
    /// Seconds one pass of the state lasts at its own speed.
    float length = 0;

    bool IsName(std::string_view n) const { return name == n; }
    bool IsTag(std::string_view t) const { return tag == t; }
};

/// Plays a state machine on its object. The AnimationSystem steps every enabled Animator on an
/// active object once per frame on scaled time: the clip's time advances, the events it passed
/// fire (a SendMessage to this object), then the first transition whose conditions hold switches
/// the state at once and the new state's frame-0 events fire. Switches are instantaneous, so
/// there is never a next state and never a transition in progress. Only layer 0 exists.
/// Playback is kept while the component is disabled.
class Animator : public Component {
public:
    Animator() = default;

    /// Parameters back to their defaults and the default state entered; its frame-0 events fire
    /// on the next step. Null stops playback.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    /// Multiplies every state's speed; 0 holds the clip (transitions are still checked).
    float speed = 1;
    /// Called with the new sprite path whenever the frame shown changes to another sprite (an
    /// empty path when the new state has no frames). Left unset, the frame is shown on the
    /// object's SpriteRenderer, keeping that sprite's pivot, scale and region.
    std::function<void(const std::string&)> onFrame;

    /// Parameters by name. An unknown name or a parameter of another type is logged once per name
    /// and ignored; a getter then reads false or 0.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    /// Stays set until a transition that tests it is taken.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    /// The same by a numbered name: for the calls actors make every frame, which then find the
    /// parameter without comparing names. Inline, as they are many.
    void SetBool(const AnimatorParameterId& id, bool value) {
        SetValue(Parameter(id, AnimatorParameterType::Bool), value ? 1 : 0);
    }
    void SetInteger(const AnimatorParameterId& id, int value) {
        SetValue(Parameter(id, AnimatorParameterType::Int), value);
    }
    void SetTrigger(const AnimatorParameterId& id) {
        SetValue(Parameter(id, AnimatorParameterType::Trigger), 1);
    }
    int GetInteger(const AnimatorParameterId& id) const {
        const int i = Parameter(id, AnimatorParameterType::Int);
        return i >= 0 ? values_[i] : 0;
    }

    /// Enters `stateName` from its start now; its frame-0 events fire on the next step. An
    /// unknown name is logged and ignored.
    void Play(std::string_view stateName);

    /// The state playing on `layer` (0); any other layer reads empty.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// Always empty: switches do not blend.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    /// The name and the tag of the state playing on layer 0 (empty when none), as the state info
    /// gives them but without copying it: for the checks actors make every frame.
    std::string_view currentStateName() const;
    std::string_view currentStateTag() const;
    bool IsInTransition(int /*layer*/) const { return false; }

    /// The sprite path of the frame showing; empty when the state has no frames.
    const std::string& currentSprite() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    /// One frame of `dt` seconds of scaled time.
    void Step(float dt);
    void Enter(int state);
    void FireEntryEvents();
    void ShowOnRenderer(const std::string& path);
    void FireEventsBetween(double from, double to);
    bool Fire(const AnimationEvent& e);
    void IndexTransitions();
    bool TryTransitions(double previousTime);
    /// Lists, in the order tested, the transitions out of the state playing whose conditions hold.
    void FindCandidates();
    /// A parameter took a new value: the conditions must be tested again.
    void SetValue(int index, int value) {
        if (index < 0 || values_[index] == value) return;
        values_[index] = value;
        candidatesKnown_ = false;
    }
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, double previousTime) const;
    /// Seconds of this step (at the animator's speed) that the state played past the exit time
    /// of `t`; 0 for a transition that waits for no exit time or leaves a looping clip.
    double ExitOvershoot(const AnimatorTransition& t) const;
    double NormalizedTime(double seconds) const;
    const AnimationClip* clip() const { return clip_; }
    void ShowFrame();
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    int Parameter(const AnimatorParameterId& id, AnimatorParameterType type) const {
        const auto number = static_cast<size_t>(id.number());
        if (number < indexById_.size()) {
            const int index = indexById_[number];
            if (index >= 0 && controller_->parameters[index].type == type) return index;
        }
        return LookUpParameter(id, type);
    }
    /// The rest of Parameter: the first look-up of `id` with this controller, and any misuse.
    [[gnu::noinline]] int LookUpParameter(const AnimatorParameterId& id, AnimatorParameterType type) const;
    /// Logs, once per name, that `name` is no parameter of `type` (`index`: one of another type).
    [[gnu::noinline]] void WarnParameter(std::string_view name, AnimatorParameterType type, int index) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> values_;
    // The controller's index of each numbered name asked for so far (-1: none), at its number;
    // kUnknownIndex where not yet looked up. Emptied with each controller.
    static constexpr int kUnknownIndex = -2;
    mutable std::vector<int> indexById_;
    // The controller's transitions by where they start, each list in the controller's order: the
    // any-state ones, then those of each state. Steps test only the lists that can apply.
    std::vector<std::vector<int>> transitionsFrom_;
    // The transitions that may leave the state playing: those whose conditions held when last
    // tested. Conditions read only the parameters, so the list holds until a parameter takes a new
    // value or another state is entered; each step then tests only their exit times.
    std::vector<int> candidates_;
    bool candidatesKnown_ = false;
    int state_ = -1;
    // The state playing and its clip, kept at each entry: the controller is shared read-only and
    // held here, so they stay where they are while it plays.
    const AnimatorState* playing_ = nullptr;
    const AnimationClip* clip_ = nullptr;
    double time_ = 0;  // seconds into the state, growing past the clip's length
    bool entryPending_ = false;
    int entries_ = 0;  // counts state entries, so a step sees a switch made by an event
    const std::string* shownSprite_ = nullptr;
    int shownFrame_ = -1;  // its index in the clip it was taken from
    std::unordered_map<std::string, SpriteRef> frameSprites_;
    mutable std::vector<std::string> warned_;
    size_t registryIndex_ = static_cast<size_t>(-1);
};
