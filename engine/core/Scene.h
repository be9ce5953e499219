#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Template.h"
#include "engine/core/TextHash.h"

class Component;

/// The live world: every object of the loaded scene, their lifecycle, delayed calls, timed
/// sequences and deferred destruction. The Engine drives it one frame at a time.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene of the running engine (set while an Engine exists).
    static Scene* current();

    /// A new empty object, at the root or under `parent`. Inside a build its components are
    /// awakened when the build ends; otherwise AddComponent awakens them at once.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);

    /// Builds a copy of a template, placed at a world position and rotation (degrees) under
    /// `parent`, and awakens it at once; its start runs before its next update.
    GameObject* Instantiate(const Template& recipe, Vector2 position, float rotation = 0,
                            Transform* parent = nullptr);
    GameObject* Instantiate(const Template& recipe, Transform* parent = nullptr);

    /// While a build is open, awakening waits until the outermost build closes, so a builder can
    /// add components and set their fields first. Scene loads and Instantiate open one.
    void BeginBuild();
    void EndBuild();

    /// Destroys at the end of this frame, or after `delay` seconds of scaled time.
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    /// Destroys at once. Not for objects whose components are running right now.
    void DestroyImmediate(GameObject* object);

    /// Finds an active object by name, or by a path from a root ("Canvas/UI").
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    /// The same into `out` (emptied first), for a caller that asks every frame without allocating.
    void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    /// The objects carrying `tag` (not the default one) as the two searches above go through them,
    /// looked up once: a caller that searches every frame keeps it and passes it to the two below,
    /// which answer as those above without looking the tag up. Valid until the scene is cleared.
    const std::vector<GameObject*>& TaggedObjects(std::string_view tag);
    GameObject* FindWithTag(const std::vector<GameObject*>& tagged) const;
    void FindGameObjectsWithTag(const std::vector<GameObject*>& tagged, std::vector<GameObject*>& out) const;
    const std::vector<Transform*>& roots() const { return roots_; }
    size_t objectCount() const { return liveObjects_; }

    /// Every live component in creation order. A copy: the caller may create and destroy freely.
    std::vector<Component*> components() const;
    /// Every live component that is one of the types Ts, in creation order. The scene keeps each list
    /// asked for and adds components to it as they join, so a bot may ask every frame.
    template <class... Ts>
    std::vector<Component*> ComponentsOfType() {
        Typed& typed = TypedList(typeid(TypeList<Ts...>), &IsKindOf<Ts...>);
        std::erase_if(typed.members, [](const Weak<Component>& c) { return !c; });
        std::vector<Component*> out;
        out.reserve(typed.members.size());
        for (const Weak<Component>& c : typed.members) out.push_back(c.Get());
        return out;
    }
    /// Calls the method registered under `method` on every live component of the scene that has it,
    /// in creation order. Components the calls create are left out; one they destroy at once is skipped.
    void Broadcast(std::string_view method, const MessageArg& arg = {});

    // Frame phases, called by the Engine in this order.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunTimers();
    void RunDestroys();
    /// Destroys every object, drops every timer and sequence: the scene is unloaded.
    void Clear();

    // Used by Component and GameObject.
    void ScheduleInvoke(Component* owner, std::string name, float delay, float rate);
    void CancelInvokes(const Component* owner, std::string_view name);
    bool IsInvoking(const Component* owner, std::string_view name) const;
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component* owner);
    bool IsRoutineRunning(uint64_t id) const;
    void ActivationChanged(GameObject& object, bool wasActive);
    void ComponentAttached(Component& component);
    void ComponentEnabledChanged(Component& component);
    void RootChanged(Transform& transform, bool isRoot);
    void TagChanged(GameObject& object, std::string_view oldTag);
    /// A component registered a method after it joined the scene.
    void MethodsChanged() { listeners_.clear(); }

private:
    template <class... Ts>
    struct TypeList {};
    struct Typed {
        bool (*is)(const Component&);
        std::vector<Weak<Component>> members;  // in creation order; gone ones until the next ask
    };
    Typed& TypedList(const std::type_info& type, bool (*is)(const Component&));

    struct Invocation {
        Weak<Component> owner;
        std::string name;
        double due;
        float rate;  // <= 0: once
        uint64_t order;
        bool cancelled;
    };
    struct Running {
        uint64_t id;
        Weak<Component> owner;
        Routine::Handle handle;
        bool stopped;
    };
    struct DelayedDestroy {
        Weak<Object> target;
        bool isObject;
        double due;
    };

    /// Builds a template under `parent` inside one build; `place` sets the new root's transform.
    GameObject* Build(const Template& recipe, Transform* parent,
                      const std::function<void(Transform&)>& place);
    void AwakeNow(Component& component);
    /// Enables a component that is switched on and not yet enabled, then queues its start unless
    /// it has started or is queued already.
    void EnableAndQueueStart(Component& component);
    void Deliver(GameObject& object, bool nowActive);
    static void SetDestroying(GameObject& object);
    void MarkForDestroy(GameObject& object);
    void DestroyNow(GameObject& object);
    void CallOnDestroy(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FreeGone();
    // Takes a component out of the scene's lists when it goes.
    void Unlist(Component& component);
    void Compact();
    bool ShouldStop(const Running& r) const;
    // The three kinds of timer, each as RunTimers runs them; `now` is scaled time with its slack.
    void RunDelayedCalls(double now);
    void RunSequences(double now);
    void RunDelayedDestroys(double now);
    bool SequenceReady(const Routine::promise_type& promise, double now) const;

    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t liveObjects_ = 0;
    size_t objectHoles_ = 0;
    std::vector<GameObject*> gone_;
    std::vector<Transform*> roots_;
    std::vector<Component*> live_;
    size_t liveHoles_ = 0;
    // Holes were made since Compact last looked; without new ones it would find nothing to close.
    bool holesMade_ = false;
    // The started, switched-on components that may have a frame step, and a physics step, in the
    // order attached: a frame visits only those, however many wait switched off in pools. A kind that
    // turns out to have no step leaves its list for good.
    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    uint64_t nextAttachOrder_ = 0;
    uint64_t listChanges_ = 0;  // counts every change of the two lists
    void SetEnableDelivered(Component& component, bool on);
    /// Puts a started, switched-on component on the step lists of its kind, or takes it off.
    void ListSteps(Component& component, bool on);
    void Relist(std::vector<Component*>& list, Component& component, bool on);
    /// Calls visit(GameObject&) for each child `parent` has now, in order.
    template <class Visit>
    void EachChildOf(const Transform& parent, Visit visit);
    std::vector<Transform*> childScratch_;  // the child lists EachChildOf walks, nested ones on top
    /// Frame steps (Update) or physics steps (FixedUpdate) of a list's members.
    template <bool kFrameStep>
    void RunSteps(std::vector<Component*>& list);
    // The kinds of component found to have no frame step (kNoUpdate) or physics step (kNoFixedUpdate),
    // by the address of their typeid. A property of the kind's code, so it is learned once for every
    // scene of the program: later levels never list those components at all.
    static constexpr int kNoUpdate = 1;
    static constexpr int kNoFixedUpdate = 2;
    inline static std::unordered_map<const std::type_info*, int> stepless_;
    void Stepless(std::vector<Component*>& list, const std::type_info& type, int step);
    // Who answers each method name broadcast so far, in creation order; a component that joins is
    // added to every list it belongs in, and one that goes reads as empty until the list is next
    // broadcast.
    std::unordered_map<int, std::vector<Weak<Component>>> listeners_;  // by method number
    // The objects carrying each tag but the default one, in creation order (gone ones until freed).
    std::unordered_map<std::string, std::vector<GameObject*>, TextHash, std::equal_to<>> tagged_;
    std::unordered_map<const std::type_info*, Typed> typed_;  // by the address of the list's typeid
    void Untag(GameObject& object, std::string_view tag);
    std::vector<Weak<Component>> pendingStarts_;
    std::vector<Weak<Component>> startsDue_;  // the starts RunStarts is running; empty between
    int buildDepth_ = 0;
    std::vector<Weak<Component>> pendingAwake_;
    std::vector<Weak<Component>> awakeSpare_;  // empty; storage for the next build's pendingAwake_
    std::vector<Invocation> invokes_;
    // The soonest any delayed call or delayed destruction may fall due (at most that): a frame
    // before it passes the lists by.
    double callsDue_ = std::numeric_limits<double>::infinity();
    double destroysDue_ = std::numeric_limits<double>::infinity();
    uint64_t invokeOrder_ = 0;
    std::vector<Running> routines_;
    uint64_t nextRoutineId_ = 1;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Weak<GameObject>> destroyObjects_;
    std::vector<Weak<Component>> destroyComponents_;
};
