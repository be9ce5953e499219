/*
 * Plays the states of an AnimatorController: keeps the parameter values, advances the current
 * state's time, sends clip events to the game object, takes transitions and shows sprites.
 * SetController must come first, since it builds the values and the transition index. While
 * enabled, the animator is stepped by AnimationSystem, and a step runs entry events, time, crossed
 * events, frame and transitions in that order. Events can call back into Play or SetController, so
 * Enter and SetController raise entries_, and the code that sends events compares it afterwards.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace {
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Where `seconds` falls in a pass of a looping clip: exactly what fmod gives, without its cost in
// the first two passes (in the second, the difference is exact, both numbers being within a factor
// of two).
double InPass(double seconds, double length) {
    if (seconds >= 0 && seconds < length) return seconds;
    if (seconds >= length && seconds < 2 * length) return seconds - length;
    return std::fmod(seconds, length);
}
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // These three point into the old controller, which the assignment to controller_ may free;
    // ShowFrame would read a stale shownSprite_.
    shownSprite_ = nullptr;
    playing_ = nullptr;
    clip_ = nullptr;
    controller_ = std::move(controller);
    values_.clear();
    indexById_.clear();
    warned_.clear();
    state_ = -1;
    entryPending_ = false;
    ++entries_;
    candidatesKnown_ = false;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    IndexTransitions();
    if (controller_->states.empty()) return;
    const int count = static_cast<int>(controller_->states.size());
    // A default state out of range is pulled to the nearest one: 7 with three states enters 2.
    Enter(std::clamp(controller_->defaultState, 0, count - 1));
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index >= 0 && controller_->parameters[index].type == type) return index;
    WarnParameter(name, type, index);
    return -1;
}

int Animator::LookUpParameter(const AnimatorParameterId& id, AnimatorParameterType type) const {
    const auto number = static_cast<size_t>(id.number());
    if (number >= indexById_.size()) indexById_.resize(number + 1, kUnknownIndex);
    int& index = indexById_[number];
    // A miss is stored as -1 too, so the search by name runs once per id until SetController
    // clears the table.
    if (index == kUnknownIndex) index = controller_ ? controller_->FindParameter(id.name()) : -1;
    if (index >= 0 && controller_->parameters[index].type == type) return index;
    WarnParameter(id.name(), type, index);
    return -1;
}

void Animator::WarnParameter(std::string_view name, AnimatorParameterType type, int index) const {
    // Callers may ask in each frame, so a name is reported once per controller, even if it is
    // later asked for as another type.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        const std::string owner = gameObject ? gameObject->name : std::string("?");
        const std::string source = controller_ ? controller_->name : std::string("no controller");
        if (index < 0)
            Log::Warn("Animator on '" + owner + "': no parameter '" + std::string(name) + "' in " + source);
        else
            Log::Warn("Animator on '" + owner + "': parameter '" + std::string(name) + "' in " + source +
                      " is a " + TypeName(controller_->parameters[index].type) + ", not a " + TypeName(type));
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    SetValue(Parameter(name, AnimatorParameterType::Bool), value ? 1 : 0);
}

void Animator::SetInteger(std::string_view name, int value) {
    SetValue(Parameter(name, AnimatorParameterType::Int), value);
}

// Stays set until a transition that tests it is taken or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    SetValue(Parameter(name, AnimatorParameterType::Trigger), 1);
}

void Animator::ResetTrigger(std::string_view name) {
    SetValue(Parameter(name, AnimatorParameterType::Trigger), 0);
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[i] != 0;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? values_[i] : 0;
}

// Restarts the state even if it is the current one. Its events at time 0 wait for the next Step,
// and an unknown name leaves the present state running.
void Animator::Play(std::string_view stateName) {
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) {
        Log::Warn("Animator on '" + (gameObject ? gameObject->name : std::string("?")) + "': no state '" +
                  std::string(stateName) + "' to play in " +
                  (controller_ ? controller_->name : "no controller"));
        return;
    }
    Enter(state);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0) {
        Log::Warn("Animator on '" + (gameObject ? gameObject->name : std::string("?")) + "': no layer " +
                  std::to_string(layer) + "; only layer 0 exists");
        return info;
    }
    if (state_ < 0) return info;
    const AnimatorState& s = controller_->states[state_];
    info.name = s.name;
    info.tag = s.tag;
    // Keeps growing over a loop: 2.5 is halfway through the third pass.
    info.normalizedTime = static_cast<float>(NormalizedTime(time_));
    const AnimationClip* c = clip();
    const double length = c ? c->length() : 0.0;
    // The state's own speed shortens it, the animator's does not: a clip of 1 s at state speed 2
    // reports 0.5.
    info.length = static_cast<float>(s.speed > 0 ? length / s.speed : length);
    return info;
}

// Empty because a transition switches states within one step, so there is no next state to wait
// for.
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int /*layer*/) const { return {}; }

std::string_view Animator::currentStateName() const {
    return playing_ ? std::string_view(playing_->name) : std::string_view();
}

std::string_view Animator::currentStateTag() const {
    return playing_ ? std::string_view(playing_->tag) : std::string_view();
}

const std::string& Animator::currentSprite() const {
    static const std::string none;
    return shownSprite_ ? *shownSprite_ : none;
}

void Animator::OnEnable() { AnimationSystem::Add(*this); }

void Animator::OnDisable() { AnimationSystem::Remove(*this); }

double Animator::NormalizedTime(double seconds) const {
    const AnimationClip* c = clip();
    // A state with nothing to play has finished as soon as it starts.
    if (!c || c->length() <= 0) return 1.0;
    return seconds / c->length();
}

void Animator::Step(float dt) {
    if (state_ < 0) return;
    // Compared after calls into game code: another value means the state was left and the locals
    // here belong to the past.
    const int entries = entries_;
    if (entryPending_) FireEntryEvents();
    if (entries_ != entries || !isActiveAndEnabled()) return;

    const double previous = time_;
    const double delta = static_cast<double>(dt) * speed * playing_->speed;
    // When the combined speed is 0 or below the time holds still; transitions are tested all the
    // same.
    if (delta > 0) time_ += delta;
    FireEventsBetween(previous, time_);
    // An event that switched the state or stopped this animator ends the step.
    if (entries_ != entries || !isActiveAndEnabled()) return;
    ShowFrame();
    if (!TryTransitions(previous)) return;
    // A state left at its exit time has already played on for part of this step: the new state
    // starts that far in, so a chain of clips lasts as long at any frame rate.
    const double carried = time_;
    FireEntryEvents();
    // The transition itself raised entries_ by one; anything beyond that came from an event of the
    // new state.
    if (entries_ != entries + 1 || !isActiveAndEnabled() || carried <= 0) return;
    FireEventsBetween(0, carried);
    if (entries_ == entries + 1 && isActiveAndEnabled()) ShowFrame();
}

void Animator::Enter(int state) {
    state_ = state;
    playing_ = &controller_->states[state];
    clip_ = playing_->clip >= 0 ? &controller_->clips[playing_->clip] : nullptr;
    time_ = 0;
    // Only noted here, since Enter may run inside Play, outside a step; the events go out in
    // FireEntryEvents.
    entryPending_ = true;
    ++entries_;
    candidatesKnown_ = false;
    ShowFrame();
}

void Animator::FireEntryEvents() {
    // Cleared before sending, as an event that enters another state sets it again for that state.
    entryPending_ = false;
    const AnimationClip* c = clip();
    if (!c) return;
    const int entries = entries_;
    for (const AnimationEvent& e : c->events()) {
        if (c->FrameStart(e.frame) > 0) break;
        gameObject->SendMessage(e.method, e.argument);
        if (entries_ != entries || !isActiveAndEnabled()) return;
    }
}

void Animator::FireEventsBetween(double from, double to) {
    const AnimationClip* c = clip();
    if (!c || c->events().empty() || to <= from) return;
    const double length = c->length();
    if (length <= 0) return;
    const int entries = entries_;
    // An event sits at its frame's start in every pass of the clip; it fires when a step moves
    // past that moment, so a long step fires each event it crossed once per pass.
    const bool loop = playing_->loop;
    const double lastPass = loop ? std::floor(to / length) : 0.0;
    // The span is open at `from` and closed at `to`, so neighbouring steps neither repeat nor miss
    // an event. With length 1, an event at 0.25 and a step from 0.9 to 2.3, passes 0 to 2 are
    // tried and it fires for 1.25 and 2.25. An event at time 0 of the first pass is left to
    // FireEntryEvents.
    for (double pass = loop ? std::floor(from / length) : 0.0; pass <= lastPass; ++pass) {
        for (const AnimationEvent& e : c->events()) {
            const double at = pass * length + c->FrameStart(e.frame);
            if (at <= from) continue;
            if (at > to) break;
            gameObject->SendMessage(e.method, e.argument);
            // After a switch `c` may belong to a controller that is gone, so the loop must not go
            // on.
            if (entries_ != entries || !isActiveAndEnabled()) return;
        }
    }
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const int v = values_[c.parameter];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = v == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, double previousTime) const {
    if (!t.hasExitTime) return true;
    const double now = NormalizedTime(time_);
    if (playing_->loop && t.exitTime < 1) {
        // Within each loop from the exit fraction to its end; crossing a loop's end counts, so a
        // long step cannot jump over that window.
        const double before = NormalizedTime(previousTime);
        // With exitTime 0.75, a time of 1.8 passes because 0.8 lies in the window, and a step from
        // 0.6 to 1.1 passes because it entered a new loop.
        return now - std::floor(now) >= t.exitTime || std::floor(now) > std::floor(before);
    }
    return now >= t.exitTime;
}

double Animator::ExitOvershoot(const AnimatorTransition& t) const {
    const AnimationClip* c = clip();
    const double speed = static_cast<double>(this->speed) * playing_->speed;
    // Only a clip that plays once (or a state with nothing to play) ends at a moment of its own.
    if (!t.hasExitTime || speed <= 0 || playing_->loop) return 0;
    const double exitAt = c ? t.exitTime * c->length() : 0.0;
    // Dividing by the full speed gives seconds of the frame clock; the animator's speed is then
    // put back, the old state's is not. With the exit at 1, animator speed 1, state speed 2 and
    // time 1.1, 0.05 is left over.
    return std::max(0.0, (time_ - exitAt) / speed) * this->speed;
}

void Animator::IndexTransitions() {
    const auto& transitions = controller_->transitions;
    const size_t states = controller_->states.size();
    transitionsFrom_.assign(states + 2, {});
    // Slot 0 holds the any-state transitions, slot s + 1 those of state s; a transition from no
    // state there is (a bad index) is never tested, as it never matched a state before.
    for (int i = 0; i < static_cast<int>(transitions.size()); ++i) {
        const int from = transitions[i].from;
        if (from == AnimatorTransition::kAnyState)
            transitionsFrom_[0].push_back(i);
        else if (from >= 0 && static_cast<size_t>(from) < states)
            transitionsFrom_[static_cast<size_t>(from) + 1].push_back(i);
    }
}

void Animator::FindCandidates() {
    const auto& transitions = controller_->transitions;
    candidates_.clear();
    // Any-state transitions come first and so win over the state's own. The slot is from + 1,
    // which relies on kAnyState + 1 being 0.
    for (int pass = 0; pass < 2; ++pass) {
        const int from = pass == 0 ? AnimatorTransition::kAnyState : state_;
        for (const int index : transitionsFrom_[static_cast<size_t>(from + 1)]) {
            const AnimatorTransition& t = transitions[index];
            // Without this an any-state transition whose condition stays true would restart its
            // target again and again.
            if (from == AnimatorTransition::kAnyState && t.to == state_ && !t.canTransitionToSelf) continue;
            if (ConditionsHold(t)) candidates_.push_back(index);
        }
    }
    candidatesKnown_ = true;
}

bool Animator::TryTransitions(double previousTime) {
    // Conditions are tested only when the list is unknown, so code that changes values_ must clear
    // candidatesKnown_; the exit time depends on time_ and is tested in each step.
    if (!candidatesKnown_) FindCandidates();
    const auto& transitions = controller_->transitions;
    for (const int index : candidates_) {
        const AnimatorTransition& t = transitions[index];
        if (!ExitTimeReached(t, previousTime)) continue;
        // The transition taken uses up its triggers; a trigger that only other candidates test
        // stays set.
        for (const AnimatorCondition& c : t.conditions)
            if (controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger)
                values_[c.parameter] = 0;
        // Must be worked out before Enter, which resets time_ and replaces playing_.
        const double rest = ExitOvershoot(t);
        Enter(t.to);
        // playing_ is the new state by now: 0.05 s left over at its speed 2 starts it at 0.1.
        time_ = rest * playing_->speed;
        return true;
    }
    return false;
}

void Animator::ShowFrame() {
    const AnimationClip* c = clip();
    int frame = -1;
    if (c && c->frameCount() > 0) {
        const double length = c->length();
        const bool loop = playing_->loop;
        frame = c->FrameAt(loop && length > 0 ? InPass(time_, length) : time_, shownFrame_);
    }
    shownFrame_ = frame;
    const std::string* sprite = frame >= 0 ? &c->frames()[frame] : nullptr;
    if (sprite == shownSprite_) return;
    // Two frames can name the same sprite, so the text is compared as well and an equal one is not
    // shown again.
    const bool changed = !shownSprite_ || !sprite || *shownSprite_ != *sprite;
    shownSprite_ = sprite;
    if (!changed) return;
    if (onFrame)
        onFrame(currentSprite());
    else
        ShowOnRenderer(currentSprite());
}

void Animator::ShowOnRenderer(const std::string& path) {
    auto* renderer = gameObject->GetComponent<SpriteRenderer>();
    // An empty path leaves the last sprite on the renderer.
    if (!renderer || path.empty()) return;
    // Frames share one sprite per path, so switching frames allocates nothing after the first pass.
    // A frame keeps the shape of the sprite it replaces: pivot, scale and region size.
    SpriteRef& cached = frameSprites_[path];
    const Sprite* current = renderer->sprite.get();
    // A sprite of another shape put on the renderer meanwhile makes the cached one unfit, and it
    // is built anew from the current shape.
    const bool sameShape = cached && current && cached->pivot == current->pivot &&
                           cached->pixelsPerUnit == current->pixelsPerUnit &&
                           cached->width == current->width && cached->height == current->height;
    if (!cached || (current && !sameShape))
        cached = current ? Sprite::Create(path, current->x, current->y, current->width, current->height,
                                          current->pivot, current->pixelsPerUnit)
                         : Sprite::Create(path);
    renderer->sprite = cached;
}
