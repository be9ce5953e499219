/*
 * Owns the objects of a scene and takes their components through awakening, enabling, starting,
 * stepping and destruction. A component is registered when attached; during a build its awakening
 * waits for the outermost EndBuild, and its Start waits for RunStarts. Destroy only queues its
 * target: RunDestroys later calls the hooks, unlinks the dead from their parents and then frees
 * them. Hooks can re-enter almost anything here, so queues hold weak references, flags are set
 * before the hook they describe, and loops work on copies or indices. The step lists hold raw
 * pointers sorted by attachOrder_, and listChanges_ tells a running pass that they have changed.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

Scene::Scene() = default;

// Clearing here lets the OnDisable and OnDestroy hooks run while the scene's lists still exist.
Scene::~Scene() { Clear(); }

Scene* Scene::current() {
    Engine* e = Engine::current();
    return e ? &e->scene() : nullptr;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* object = owned.get();
    // Taken before the push, so it names the entry the object is about to fill; FreeGone releases
    // the object through it.
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    ++liveObjects_;
    if (parent) {
        object->transform.parent_ = parent;
        parent->AddChild(&object->transform);
    } else {
        roots_.push_back(&object->transform);
    }
    return object;
}

GameObject* Scene::Instantiate(const Template& recipe, Transform* parent) {
    return Build(recipe, parent, [](Transform&) {});
}

GameObject* Scene::Instantiate(const Template& recipe, Vector2 position, float rotation, Transform* parent) {
    return Build(recipe, parent, [position, rotation](Transform& t) {
        t.SetPosition(position);
        t.SetRotation(rotation);
    });
}

// Returns nullptr when the recipe has no builder or the builder gives no object. In the second
// case EndBuild still runs, keeping the build depth balanced.
GameObject* Scene::Build(const Template& recipe, Transform* parent,
                         const std::function<void(Transform&)>& place) {
    if (!recipe.build) {
        Log::Error("template \"" + recipe.path + "\" has no builder");
        return nullptr;
    }
    BeginBuild();
    GameObject* root = recipe.build(*this);
    if (root) {
        // Parent and place are settled before EndBuild, so the Awake hooks it calls already see
        // them.
        if (parent) root->transform.SetParent(parent, false);
        place(root->transform);
    }
    EndBuild();
    return root;
}

void Scene::BeginBuild() { ++buildDepth_; }

void Scene::EndBuild() {
    // A nested build only lowers the depth, say from 2 to 1; its components stay in pendingAwake_
    // until the outermost build brings it to 0.
    if (--buildDepth_ > 0) return;
    // Awaken in creation order everything the build added that stands active; objects left
    // inactive are awakened when first switched on.
    // The lists trade storage with a spare, so a build's first components find room: a spark or a
    // floating number is built on every blow. A build begun by an Awake here finds no spare and
    // makes its own.
    std::vector<Weak<Component>> pending = std::move(awakeSpare_);
    // Leaves pendingAwake_ empty, so a build begun by one of the Awake calls below gathers and
    // awakens its own components without disturbing this loop.
    pending.swap(pendingAwake_);
    for (auto& weak : pending) {
        Component* c = weak.Get();
        // An earlier Awake in this loop may have destroyed the component, switched its object off,
        // or already had it awakened by switching its object off and on.
        if (!c || c->awoken_ || !c->gameObject->activeInHierarchy() || c->gameObject->IsDestroying())
            continue;
        AwakeNow(*c);
        EnableAndQueueStart(*c);
    }
    pending.clear();
    awakeSpare_ = std::move(pending);
}

void Scene::AwakeNow(Component& c) {
    // Set before the hook, so an Awake that toggles its own object is not awakened a second time.
    c.awoken_ = true;
    c.Awake();
}

// Safe to call repeatedly: enableDelivered_ stops a second OnEnable, and startQueued_ stops a
// second place in the queue.
void Scene::EnableAndQueueStart(Component& c) {
    if (c.enabled_ && !c.enableDelivered_ && c.gameObject->activeInHierarchy()) {
        SetEnableDelivered(c, true);
        c.OnEnable();
    }
    // Asked again because OnEnable may have switched the component off; it is then queued when it
    // is next enabled.
    if (c.enableDelivered_ && !c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.push_back(&c);
    }
}

// Needs a fully constructed component, since typeid and HasMethod must see its final type. Inside
// a base constructor typeid would name the base.
void Scene::ComponentAttached(Component& c) {
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
    // Grows with each attachment and is never shared, so it serves as the sort key of the step
    // lists.
    c.attachOrder_ = nextAttachOrder_++;
    // The component points at the entry of its type, so a flag set there later by Stepless reaches
    // its siblings too. This relies on entries staying put while others are added.
    c.kindSteps_ = &stepless_[&typeid(c)];
    // Only methods already broadcast have a list to join; for the others, Broadcast gathers the
    // listeners on first use.
    for (auto& [method, listeners] : listeners_)
        if (c.HasMethod(method)) listeners.emplace_back(&c);
    for (auto& [type, typed] : typed_)
        if (typed.is(c)) typed.members.emplace_back(&c);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(&c);
        return;
    }
    // On an inactive object it stays unawakened until Deliver reaches it on activation.
    if (!c.gameObject->activeInHierarchy()) return;
    AwakeNow(c);
    EnableAndQueueStart(c);
}

// Compares the wanted state, enabled_, with what the hooks were last told, enableDelivered_, so
// setting the same value twice calls nothing. Before awakening or on an inactive object nothing is
// sent; enabled_ is read again when the object comes on.
void Scene::ComponentEnabledChanged(Component& c) {
    if (!c.awoken_ || !c.gameObject->activeInHierarchy()) return;
    if (c.enabled_ && !c.enableDelivered_) {
        EnableAndQueueStart(c);
    } else if (!c.enabled_ && c.enableDelivered_) {
        SetEnableDelivered(c, false);
        c.OnDisable();
    }
}

// Called after the change, with the state from before it. Switching on an object under an inactive
// parent leaves activeInHierarchy false both times, so no hook runs.
void Scene::ActivationChanged(GameObject& object, bool wasActive) {
    const bool nowActive = object.activeInHierarchy();
    if (nowActive != wasActive) Deliver(object, nowActive);
}

void Scene::Deliver(GameObject& object, bool nowActive) {
    // The size is read on each turn, because a hook may attach components and move the array.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (nowActive) {
            // A hook may have switched the object off again; then the rest waits.
            if (!object.activeInHierarchy()) return;
            if (!c.awoken_) {
                if (buildDepth_ > 0) continue;  // the build's end awakens it
                AwakeNow(c);
                if (!object.activeInHierarchy()) return;
            }
            EnableAndQueueStart(c);
        } else {
            if (c.enableDelivered_) {
                SetEnableDelivered(c, false);
                c.OnDisable();
            }
            // Done even if OnEnable was never delivered: a switched-off component on an active
            // object can still own routines.
            StopRoutines(&c);
        }
    }
    // Children that are switched off themselves do not change.
    EachChildOf(object.transform, [this, nowActive](GameObject& child) {
        if (child.activeSelf_) Deliver(child, nowActive);
    });
}

template <class Visit>
void Scene::EachChildOf(const Transform& parent, Visit visit) {
    // The children as they stand now, so hooks that relink them do not upset the walk; the copies
    // of nested walks stack up in one list rather than each needing its own.
    const size_t from = childScratch_.size();
    childScratch_.insert(childScratch_.end(), parent.children_.begin(), parent.children_.end());
    const size_t to = childScratch_.size();
    // Indexed afresh on each turn, because a nested walk may move the storage. With three children
    // here at 0 to 2, a nested walk of two uses 3 and 4, then cuts the list back to three.
    for (size_t i = from; i < to; ++i) visit(*childScratch_[i]->gameObject);
    childScratch_.resize(from);
}

void Scene::RootChanged(Transform& t, bool isRoot) {
    if (isRoot)
        roots_.push_back(&t);
    else
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &t), roots_.end());
}

void Scene::RunStarts() {
    if (pendingStarts_.empty()) return;
    // The two lists trade places, so neither gives up its room: starts queue up most frames.
    std::vector<Weak<Component>>& due = startsDue_;
    // A Start that queues further starts adds them to pendingStarts_, so they wait for the next
    // call.
    due.swap(pendingStarts_);
    for (auto& weak : due) {
        Component* c = weak.Get();
        if (!c || c->started_) continue;
        // Cleared before the check below, or a component found switched off here could never be
        // queued again.
        c->startQueued_ = false;
        // Switched off since it was queued: it starts when it is switched on again.
        if (!c->enableDelivered_) continue;
        // Set, and the step lists joined, before the hook, so a Start that switches its own
        // component off takes it off those lists again.
        c->started_ = true;
        ListSteps(*c, true);
        c->Start();
    }
    due.clear();
}

// Changes the flag and the step lists together. Switching off a component that has not started is
// harmless, as Relist finds nothing to remove.
void Scene::SetEnableDelivered(Component& c, bool on) {
    c.enableDelivered_ = on;
    // One not yet started joins the step lists when it starts.
    if (c.started_ || !on) ListSteps(c, on);
}

void Scene::ListSteps(Component& c, bool on) {
    // Bits that Stepless has set for this type; a step marked there is not listed.
    const int steps = *c.kindSteps_;
    if (!(steps & kNoUpdate)) Relist(updaters_, c, on);
    if (!(steps & kNoFixedUpdate)) Relist(fixedUpdaters_, c, on);
}

void Scene::Relist(std::vector<Component*>& list, Component& c, bool on) {
    // Binary search by attach order: with 2, 5 and 9 listed, number 7 lands on 9 and is inserted
    // before it.
    const auto at = std::lower_bound(
        list.begin(), list.end(), &c,
        [](const Component* a, const Component* b) { return a->attachOrder_ < b->attachOrder_; });
    const bool listed = at != list.end() && *at == &c;
    // A request for the state already in place leaves listChanges_ alone, so a running pass need
    // not find its position again.
    if (on == listed) return;
    if (on)
        list.insert(at, &c);
    else
        list.erase(at);
    ++listChanges_;
}

template <bool kFrameStep>
void Scene::RunSteps(std::vector<Component*>& list) {
    // In the order attached; one switched on or off by an earlier step counts as it stands when its
    // turn comes. Only started components are listed, and starts run only between passes: those
    // attached during the pass wait for the next frame.
    // The list's storage changes only with listChanges_, so it is read again only then.
    Component* const* members = list.data();
    size_t count = list.size();
    size_t i = 0;
    while (i < count) {
        Component* c = members[i];
        ++i;
        // Copied before the call, because the step may destroy the component and its order is
        // still needed to find the way on.
        const uint64_t order = c->attachOrder_;
        const uint64_t changes = listChanges_;
        if constexpr (kFrameStep)
            c->Update();
        else
            c->FixedUpdate();
        // Unchanged lists mean the component is still here (one destroyed leaves them).
        if (listChanges_ == changes) {
            // A flag set after the call marks a component without this step, and its whole type is
            // then dropped from the list.
            if (!(kFrameStep ? c->noUpdate_ : c->noFixedUpdate_)) continue;
            Stepless(list, typeid(*c), kFrameStep ? kNoUpdate : kNoFixedUpdate);
        }
        members = list.data();
        count = list.size();
        // Goes on with the first component attached after the one just run. If number 5 of 2, 5, 9
        // removed itself, the search in 2, 9 gives index 1, which is 9. If it switched on number
        // 3, the search in 2, 3, 5, 9 gives index 3, again 9, and 3 waits for the next pass.
        i = static_cast<size_t>(
            std::upper_bound(members, members + count, order,
                             [](uint64_t o, const Component* m) { return o < m->attachOrder_; }) -
            members);
    }
}

void Scene::RunFixedUpdates() { RunSteps<false>(fixedUpdaters_); }

void Scene::Stepless(std::vector<Component*>& list, const std::type_info& type, int step) {
    // The whole kind has none: every component of it leaves the list and never joins it again.
    stepless_[&type] |= step;
    // Compares exact types, so a derived type stays listed and is judged by its own call.
    std::erase_if(list, [&type](const Component* member) { return &typeid(*member) == &type; });
    ++listChanges_;
}

void Scene::RunUpdates() { RunSteps<true>(updaters_); }

// A rate above 0 repeats the call and any other rate runs it once. The running order number
// settles ties between equal due times, and callsDue_ keeps the earliest due time so that idle
// frames can skip the list.
void Scene::ScheduleInvoke(Component* owner, std::string name, float delay, float rate) {
    invokes_.push_back({owner, std::move(name), Time::time + delay, rate, invokeOrder_++, false});
    callsDue_ = std::min(callsDue_, invokes_.back().due);
}

void Scene::CancelInvokes(const Component* owner, std::string_view name) {
    // Entries are only marked, because a method run by RunDelayedCalls may cancel calls while that
    // loop holds indices into the list. An empty name matches all calls of the owner.
    for (auto& inv : invokes_)
        if (inv.owner.Get() == owner && (name.empty() || inv.name == name)) inv.cancelled = true;
}

// A call that runs once is marked cancelled before its method is entered, so it no longer counts
// from inside that method.
bool Scene::IsInvoking(const Component* owner, std::string_view name) const {
    for (const auto& inv : invokes_)
        if (!inv.cancelled && inv.owner.Get() == owner && (name.empty() || inv.name == name)) return true;
    return false;
}

RoutineHandle Scene::StartRoutine(Component* owner, Routine routine) {
    // Release hands the coroutine over to this function, so each way out must store the handle or
    // destroy it.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner || !owner->gameObject->activeInHierarchy()) {
        Log::Warn("a timed sequence cannot start on an inactive object" +
                  (owner ? " (" + owner->gameObject->name + ")" : std::string()));
        h.destroy();
        return {};
    }
    h.promise().scene = this;
    h.promise().owner = owner;
    const uint64_t id = nextRoutineId_++;
    // Lets StopRoutines skip its search for components that never started a routine.
    owner->startedRoutine_ = true;
    // Listed before the first resume, so that a stop requested from inside the routine finds it.
    routines_.push_back({id, owner, h, false});
    // Runs the body at once up to its first wait. One that finishes here is marked stopped below
    // and its frame is released by RunSequences.
    h.resume();
    // Look it up again: the routine may have started others, moving the list.
    for (auto& r : routines_)
        if (r.id == id && r.handle.done()) r.stopped = true;
    return {id};
}

// Only marks the entry, so a routine may stop itself; it then runs on to its next wait. An id no
// longer listed does nothing.
void Scene::StopRoutine(RoutineHandle handle) {
    for (auto& r : routines_)
        if (r.id == handle.id) r.stopped = true;
}

void Scene::StopRoutines(const Component* owner) {
    // Most components (pictures, texts, rectangles) never own one: no need to look through them all.
    if (owner && !owner->startedRoutine_) return;
    for (auto& r : routines_)
        if (r.owner.Get() == owner) r.stopped = true;
}

bool Scene::IsRoutineRunning(uint64_t id) const {
    for (const auto& r : routines_)
        if (r.id == id) return !r.stopped;
    return false;
}

// Switching off just the owning component does not end a routine; the owner being gone or its
// object being inactive does.
bool Scene::ShouldStop(const Running& r) const {
    if (r.stopped) return true;
    const Component* owner = r.owner.Get();
    return !owner || !owner->gameObject->activeInHierarchy();
}

void Scene::RunTimers() {
    // The small margin counts an item as due when rounding has put its time just past the clock.
    const double now = Time::time + Time::epsilon;
    // Delayed destroys come last, so calls and routines due in the same frame still run before
    // their target is marked.
    RunDelayedCalls(now);
    RunSequences(now);
    RunDelayedDestroys(now);
}

void Scene::RunDelayedCalls(double now) {
    if (callsDue_ > now) return;
    // Earliest first; calls scheduled while these run wait for a later frame.
    std::vector<size_t> due;
    // Indices rather than references: calls scheduled meanwhile are appended and may move the
    // storage, but nothing is erased until the loop below has ended.
    for (size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].cancelled && invokes_[i].due <= now) due.push_back(i);
    std::stable_sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        return invokes_[a].due < invokes_[b].due ||
               (invokes_[a].due == invokes_[b].due && invokes_[a].order < invokes_[b].order);
    });
    for (size_t i : due) {
        // A call run earlier in this loop may have cancelled this one.
        if (invokes_[i].cancelled) continue;
        Component* owner = invokes_[i].owner.Get();
        // Copied, because the method called may schedule more and move the entry holding the name.
        const std::string name = invokes_[i].name;
        if (!owner) {
            invokes_[i].cancelled = true;
            continue;
        }
        // Counted from the due time rather than from now, so a late frame does not shift the beat:
        // due 12 with rate 0.5 becomes 12.5 even when run at 12.1. A call several beats behind
        // catches up one beat per pass.
        if (invokes_[i].rate > 0)
            invokes_[i].due += invokes_[i].rate;
        else
            invokes_[i].cancelled = true;
        if (!owner->CallMethod(name))
            Log::Warn("delayed call \"" + name + "\" is not a method of " + owner->gameObject->name);
    }
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(), [](const Invocation& i) { return i.cancelled; }),
        invokes_.end());
    // Worked out anew from what is left, since cancelled and repeated calls have changed the
    // earliest time. Infinity means nothing is waiting.
    callsDue_ = std::numeric_limits<double>::infinity();
    for (const Invocation& i : invokes_) callsDue_ = std::min(callsDue_, i.due);
}

bool Scene::SequenceReady(const Routine::promise_type& p, double now) const {
    using W = Routine::promise_type::Wait;
    switch (p.wait) {
        case W::None:
        case W::Frame:
            return true;
        case W::Seconds:
            return p.until <= now;
        case W::Realtime:
            // Measured on the unscaled clock, not on the time passed in, which comes from the
            // scaled one.
            return p.until <= Time::unscaledTime + Time::epsilon;
        case W::While:
            // A missing condition counts as met, so the routine goes on instead of waiting
            // forever.
            return !p.condition || !p.condition();
        case W::Until:
            return !p.condition || p.condition();
        case W::Child:
            // A child that has finished or been stopped, or is no longer listed, releases its
            // parent.
            return !IsRoutineRunning(p.child);
    }
    return false;
}

void Scene::RunSequences(double now) {
    // Each waits at least until the frame after it suspended.
    const size_t n = routines_.size();
    // Routines started by a resumed one lie beyond n and are left for a later pass. Nothing is
    // erased in this loop, so the indices hold.
    for (size_t i = 0; i < n; ++i) {
        if (ShouldStop(routines_[i])) {
            routines_[i].stopped = true;
            continue;
        }
        Routine::promise_type& p = routines_[i].handle.promise();
        // A routine whose frame is 7 is passed over while frameCount is 7 and is considered from 8
        // on.
        if (p.frame >= Time::frameCount || !SequenceReady(p, now)) continue;
        p.wait = Routine::promise_type::Wait::None;
        // Copied out of the list, because the resumed body may start routines and move the
        // entries.
        Routine::Handle h = routines_[i].handle;
        h.resume();
        if (h.done()) routines_[i].stopped = true;
    }
    // A stopped sequence is destroyed only here, never while it is running.
    for (auto& r : routines_)
        if (r.stopped && r.handle) {
            // The handle does not own the coroutine frame, so it is destroyed by hand; the emptied
            // handle then marks the entry for erasing.
            r.handle.destroy();
            r.handle = {};
        }
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](const Running& r) { return !r.handle; }),
        routines_.end());
}

void Scene::RunDelayedDestroys(double now) {
    if (destroysDue_ > now) return;
    for (auto& d : delayedDestroys_) {
        if (d.due > now) continue;
        // Only puts the target on the destroy lists; RunDestroys does the work. The isObject flag
        // tells which derived type the weak reference was made from.
        if (Object* target = d.target.Get()) {
            if (d.isObject)
                MarkForDestroy(*static_cast<GameObject*>(target));
            else
                destroyComponents_.push_back(static_cast<Component*>(target));
        }
        d.target.Reset();
    }
    // Also drops entries whose target died by other means, even if their time has not come.
    delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                          [](const DelayedDestroy& d) { return !d.target; }),
                           delayedDestroys_.end());
    destroysDue_ = std::numeric_limits<double>::infinity();
    for (const DelayedDestroy& d : delayedDestroys_) destroysDue_ = std::min(destroysDue_, d.due);
}

void Scene::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        delayedDestroys_.push_back({object, true, Time::time + delay});
        destroysDue_ = std::min(destroysDue_, delayedDestroys_.back().due);
        return;
    }
    MarkForDestroy(*object);
}

void Scene::Destroy(Component* component, float delay) {
    if (!component) return;
    if (delay > 0) {
        delayedDestroys_.push_back({component, false, Time::time + delay});
        destroysDue_ = std::min(destroysDue_, delayedDestroys_.back().due);
        return;
    }
    // Queuing a component twice is harmless: the first pass frees it and the second weak reference
    // reads empty.
    destroyComponents_.push_back(component);
}

void Scene::SetDestroying(GameObject& object) {
    object.destroying_ = true;
    for (Transform* child : object.transform.children_) SetDestroying(*child->gameObject);
}

void Scene::MarkForDestroy(GameObject& object) {
    // The flag covers the whole subtree, so a repeated request, or one for a child of a marked
    // parent, adds nothing.
    if (object.destroying_) return;
    SetDestroying(object);
    destroyObjects_.push_back(&object);
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object) return;
    SetDestroying(*object);
    // Kept now, while the object is known to exist, for the unlinking after the hooks.
    Transform* parent = object->transform.parent_;
    DestroyNow(*object);
    if (parent)
        parent->children_.erase(std::remove_if(parent->children_.begin(), parent->children_.end(),
                                               [](Transform* t) { return t->gameObject->gone_; }),
                                parent->children_.end());
    else
        roots_.erase(
            std::remove_if(roots_.begin(), roots_.end(), [](Transform* t) { return t->gameObject->gone_; }),
            roots_.end());
    // Comes last, because the unlinking above still reads gone_ through the transforms of the dead
    // objects.
    FreeGone();
}

void Scene::DestroyNow(GameObject& object) {
    if (object.gone_) return;
    // The whole active subtree gets OnDisable before any OnDestroy is called.
    if (object.activeInHierarchy() && !object.gone_) Deliver(object, false);
    CallOnDestroy(object);
}

void Scene::CallOnDestroy(GameObject& object) {
    // Set before the hooks, so a hook that destroys this object again finds it already dealt with.
    object.gone_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        StopRoutines(&c);
        // A component that was never awakened gets no OnDestroy either.
        if (c.awoken_) c.OnDestroy();
    }
    // A child destroyed earlier in the same frame is still linked until its parent is unlinked; it
    // goes once.
    EachChildOf(object.transform, [this](GameObject& child) {
        if (!child.gone_) CallOnDestroy(child);
    });
    // Added after its children: for A with child B the list reads B, A, so FreeGone releases the
    // child first.
    gone_.push_back(&object);
}

void Scene::DestroyComponentNow(Component& c) {
    GameObject& owner = *c.gameObject;
    // The object is going as a whole, and FreeGone takes its components with it.
    if (owner.gone_) return;
    if (c.enableDelivered_) {
        SetEnableDelivered(c, false);
        c.OnDisable();
    }
    StopRoutines(&c);
    if (c.awoken_) c.OnDestroy();
    // Must come before the erase below, which frees the component that Unlist still reads.
    Unlist(c);
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it != owner.components_.end()) {
        if (!c.ignoresTransformChanged_) --owner.transformListeners_;
        owner.components_.erase(it);
    }
    owner.lookups_.clear();
}

void Scene::FreeGone() {
    // Every hook has run; now the objects really go, children with their parents.
    std::vector<GameObject*> gone;
    gone.swap(gone_);
    for (GameObject* object : gone) {
        // Done while the components still exist; live_ and the step lists hold raw pointers that
        // would otherwise dangle. The tag lists are cleared next for the same reason.
        for (auto& c : object->components_) Unlist(*c);
        Untag(*object, object->tag.str());
        // Leaves an empty entry instead of closing the gap, so the sceneIndex_ of the other
        // objects stays right until Compact.
        objects_[object->sceneIndex_].reset();
        --liveObjects_;
        ++objectHoles_;
        holesMade_ = true;
    }
}

void Scene::RunDestroys() {
    // Hooks may destroy more; keep going until nothing is left to do.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Weak<Component>> components;
        // Swapped out, so that requests made by the hooks gather in the member list for the next
        // round.
        components.swap(destroyComponents_);
        for (auto& weak : components)
            if (Component* c = weak.Get()) DestroyComponentNow(*c);

        std::vector<Weak<GameObject>> objects;
        objects.swap(destroyObjects_);
        std::vector<Transform*> parents;
        bool rootsTouched = false;
        for (auto& weak : objects) {
            GameObject* object = weak.Get();
            // It may have gone already as a descendant of an object earlier in this round.
            if (!object || object->gone_) continue;
            Transform* parent = object->transform.parent_;
            if (parent)
                parents.push_back(parent);
            else
                rootsTouched = true;
            DestroyNow(*object);
        }
        // Unlink once per parent, so destroying many siblings stays linear.
        std::sort(parents.begin(), parents.end());
        parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
        for (Transform* parent : parents) {
            // A parent that is gone itself is freed below, so its child list needs no care.
            if (parent->gameObject->gone_) continue;
            auto& ch = parent->children_;
            ch.erase(std::remove_if(ch.begin(), ch.end(), [](Transform* t) { return t->gameObject->gone_; }),
                     ch.end());
        }
        if (rootsTouched)
            roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                                        [](Transform* t) { return t->gameObject->gone_; }),
                         roots_.end());
        FreeGone();
    }
    Compact();
}

void Scene::Unlist(Component& c) {
    // Leaves a hole, so the other indices into live_ stay right. The listener and type lists need
    // no change, as their weak references read empty by themselves.
    live_[c.liveIndex_] = nullptr;
    ++liveHoles_;
    holesMade_ = true;
    // Only a started, switched-on component is on the step lists; a freed one was mostly switched
    // off by its destroy already, and then has no list to leave.
    if (c.started_ && c.enableDelivered_) ListSteps(c, false);
}

namespace {
// Closes the holes of a list once they are a quarter of it, keeping its order and each member's
// index into it.
void CompactList(std::vector<Component*>& list, size_t& holes, size_t Component::*index) {
    // With 100 entries, 24 holes are left alone and 25 are closed, so the cost of moving the list
    // is spread over many removals.
    if (holes == 0 || holes * 4 < list.size()) return;
    size_t j = 0;
    for (Component* c : list)
        if (c) {
            c->*index = j;
            // The write position never passes the read position, so the list can be packed in
            // place.
            list[j++] = c;
        }
    list.resize(j);
    holes = 0;
}
}  // namespace

void Scene::Compact() {
    if (!holesMade_) return;
    holesMade_ = false;
    CompactList(live_, liveHoles_, &Component::liveIndex_);
    if (objectHoles_ > 0 && objectHoles_ * 4 >= objects_.size()) {
        size_t j = 0;
        for (auto& o : objects_)
            if (o) {
                o->sceneIndex_ = j;
                // Before the first hole an object is moved onto itself, which unique_ptr's move
                // assignment leaves intact.
                objects_[j++] = std::move(o);
            }
        objects_.resize(j);
        objectHoles_ = 0;
    }
}

void Scene::Clear() {
    // A copy, because hooks may add or relink roots during the walk.
    const std::vector<Transform*> roots = roots_;
    for (Transform* t : roots)
        if (!t->gameObject->gone_) DestroyNow(*t->gameObject);
    roots_.clear();
    // Must run before the lists are cleared, since it reaches into live_ and objects_ by index.
    FreeGone();
    invokes_.clear();
    callsDue_ = destroysDue_ = std::numeric_limits<double>::infinity();
    // Clearing the list alone would leak the coroutine frames, as the handles do not own them.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    delayedDestroys_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
    pendingStarts_.clear();
    pendingAwake_.clear();
    awakeSpare_.clear();
    objects_.clear();
    live_.clear();
    listeners_.clear();
    tagged_.clear();
    typed_.clear();
    updaters_.clear();
    fixedUpdaters_.clear();
    // Makes a step pass that is still running read its list again instead of using its old
    // pointer.
    ++listChanges_;
    liveHoles_ = objectHoles_ = 0;
    holesMade_ = false;
    liveObjects_ = 0;
}

std::vector<Component*> Scene::components() const {
    std::vector<Component*> out;
    out.reserve(live_.size());
    for (Component* c : live_)
        if (c) out.push_back(c);
    return out;
}

// The first request for a type scans the live components; after that ComponentAttached keeps the
// list current with the stored test. Members that have died stay in it as empty references.
Scene::Typed& Scene::TypedList(const std::type_info& type, bool (*is)(const Component&)) {
    auto known = typed_.find(&type);
    if (known != typed_.end()) return known->second;
    Typed& typed = typed_[&type];
    typed.is = is;
    for (Component* c : live_)
        if (c && typed.is(*c)) typed.members.emplace_back(c);
    return typed;
}

void Scene::Broadcast(std::string_view method, const MessageArg& arg) {
    const int id = Component::MethodId(method);
    auto known = listeners_.find(id);
    if (known == listeners_.end()) {
        // The first broadcast of a method gathers its listeners; components attached later add
        // themselves.
        known = listeners_.emplace(id, std::vector<Weak<Component>>{}).first;
        for (Component* c : live_)
            if (c && c->HasMethod(id)) known->second.emplace_back(c);
    }
    std::erase_if(known->second, [](const Weak<Component>& c) { return !c; });
    // A copy: the calls may create components (which then wait for the next broadcast).
    const std::vector<Weak<Component>> listeners = known->second;
    // A listener destroyed by an earlier one reads empty here and is passed over.
    for (const Weak<Component>& listener : listeners)
        if (Component* c = listener.Get()) c->CallMethod(id, arg);
}

// A bare name is sought among all objects, while a name with a slash is followed down from the
// roots only. Both pass over inactive and gone objects.
GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    if (isPath) {
        std::string_view path = nameOrPath;
        if (path.front() == '/') path.remove_prefix(1);
        // "/A/B/C" gives A as the root's name and "B/C" as the rest, sought below it. "/A" leaves
        // the rest empty and means the root itself.
        const size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        const std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Several roots may share the name, so the search goes on when the rest is not found under
        // the first.
        for (Transform* root : roots_) {
            if (root->gameObject->name != first) continue;
            Transform* t = rest.empty() ? root : root->Find(rest);
            if (t && t->gameObject->activeInHierarchy() && !t->gameObject->gone_) return t->gameObject;
        }
        return nullptr;
    }
    for (const auto& o : objects_)
        if (o && !o->gone_ && o->name == nameOrPath && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void Scene::TagChanged(GameObject& object, std::string_view oldTag) {
    // The object already carries its new tag here, so the old one has to be passed in to find the
    // list to leave.
    Untag(object, oldTag);
    if (object.tag == GameObjectTag::untagged) return;
    auto list = tagged_.find(object.tag.str());
    if (list == tagged_.end()) list = tagged_.emplace(object.tag.str(), std::vector<GameObject*>{}).first;
    auto& objects = list->second;
    // Kept in creation order, which the compaction of objects_ keeps too.
    objects.insert(std::lower_bound(objects.begin(), objects.end(), &object,
                                    [](const GameObject* a, const GameObject* b) {
                                        return a->sceneIndex_ < b->sceneIndex_;
                                    }),
                   &object);
}

void Scene::Untag(GameObject& object, std::string_view tag) {
    if (tag == GameObjectTag::untagged) return;
    auto list = tagged_.find(tag);
    if (list == tagged_.end()) return;
    // The list is kept even when it becomes empty, so a reference given out by TaggedObjects stays
    // usable.
    std::erase(list->second, &object);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    // Untagged objects have no list of their own, so all objects are looked through.
    if (tag == GameObjectTag::untagged) {
        for (const auto& o : objects_)
            if (o && !o->gone_ && o->tag == tag && o->activeInHierarchy()) return o.get();
        return nullptr;
    }
    const auto list = tagged_.find(tag);
    return list == tagged_.end() ? nullptr : FindWithTag(list->second);
}

// Creates an empty list for an unknown tag, so a caller can hold the reference and see later
// objects appear. Entries may be inactive or gone, which the overloads taking a list filter out.
// Clear ends such references.
const std::vector<GameObject*>& Scene::TaggedObjects(std::string_view tag) {
    auto list = tagged_.find(tag);
    if (list == tagged_.end()) list = tagged_.emplace(std::string(tag), std::vector<GameObject*>{}).first;
    return list->second;
}

GameObject* Scene::FindWithTag(const std::vector<GameObject*>& tagged) const {
    for (GameObject* o : tagged)
        if (!o->gone_ && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    FindGameObjectsWithTag(tag, out);
    return out;
}

void Scene::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    // Emptied first, so an unknown tag gives an empty result rather than what the caller had
    // before.
    out.clear();
    if (tag == GameObjectTag::untagged) {
        for (const auto& o : objects_)
            if (o && !o->gone_ && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
        return;
    }
    const auto list = tagged_.find(tag);
    if (list != tagged_.end()) FindGameObjectsWithTag(list->second, out);
}

void Scene::FindGameObjectsWithTag(const std::vector<GameObject*>& tagged,
                                   std::vector<GameObject*>& out) const {
    // The two lists must be different vectors, or this would empty the one about to be read.
    out.clear();
    for (GameObject* o : tagged)
        if (!o->gone_ && o->activeInHierarchy()) out.push_back(o);
}
