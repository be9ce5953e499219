#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"

class Collider2D;
class Json;

/// Behaviour attached to a GameObject. The engine calls the hooks below in this order:
/// Awake when the object is created (or first activated), OnEnable/OnDisable on every change of
/// activation, Start once before the first Update, Update every frame, FixedUpdate every physics
/// step, OnDestroy when the object goes.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled, on an object active in the hierarchy, and not being destroyed. Inline: animators and
    /// sound sources ask it several times a frame.
    bool isActiveAndEnabled() const { return enableDelivered_ && !gameObject->IsDestroying(); }
    Scene& scene() const { return gameObject->scene(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    /// Most components have no frame or physics step: the first call that reaches one of these empty
    /// defaults tells the scene to pass this component over from then on.
    virtual void Update() { noUpdate_ = true; }
    virtual void FixedUpdate() { noFixedUpdate_ = true; }
    virtual void OnDestroy() {}
    /// The application left the player (focus lost, minimised, sent to the background: `paused`
    /// true) or came back (false); each change once, at the start of a frame (AppLifecycle).
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Physics calls on both objects of an overlap where at least one collider is a trigger.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    /// Most components ignore stays, and a crowd has many overlaps every step: the first stay that
    /// reaches this empty default tells physics to pass this component over from then on.
    virtual void OnTriggerStay2D(Collider2D* /*other*/) { ignoresTriggerStay_ = true; }
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    /// Called when this object's transform or one of its parents' moved, turned or scaled; for
    /// facilities that mirror the transform elsewhere (physics bodies). Characters move every
    /// frame and few components mirror them: the first change that reaches this empty default
    /// tells the transform to pass this component over from then on.
    virtual void OnTransformChanged() { ignoresTransformChanged_ = true; }

    /// Named values this component shows to script probes; add keys to `out`.
    virtual void OnProbe(Json& /*out*/) {}

    /// Calls by method name. Register each callable method once, in the constructor.
    void RegisterMethod(std::string name, std::function<void()> fn);
    void RegisterMethod(std::string name, std::function<void(int)> fn);
    void RegisterMethod(std::string name, std::function<void(float)> fn);
    void RegisterMethod(std::string name, std::function<void(const std::string&)> fn);
    template <class C>
    void Register(std::string name, void (C::*method)()) {
        RegisterMethod(std::move(name),
                       std::function<void()>([this, method] { (static_cast<C*>(this)->*method)(); }));
    }
    template <class C>
    void Register(std::string name, void (C::*method)(int)) {
        RegisterMethod(std::move(name), std::function<void(int)>(
                                            [this, method](int v) { (static_cast<C*>(this)->*method)(v); }));
    }
    template <class C>
    void Register(std::string name, void (C::*method)(float)) {
        RegisterMethod(std::move(name), std::function<void(float)>([this, method](float v) {
                           (static_cast<C*>(this)->*method)(v);
                       }));
    }
    template <class C>
    void Register(std::string name, void (C::*method)(std::string)) {
        RegisterMethod(std::move(name),
                       std::function<void(const std::string&)>(
                           [this, method](const std::string& v) { (static_cast<C*>(this)->*method)(v); }));
    }
    template <class C>
    void Register(std::string name, void (C::*method)(const std::string&)) {
        RegisterMethod(std::move(name),
                       std::function<void(const std::string&)>(
                           [this, method](const std::string& v) { (static_cast<C*>(this)->*method)(v); }));
    }
    bool HasMethod(std::string_view name) const { return HasMethod(FindMethodId(name)); }
    bool HasMethod(int methodId) const { return Registered(methodId) != nullptr; }
    /// Runs a registered method. An int reaches a float method as a decimal; a method without a
    /// parameter ignores the argument; any other mismatch is logged and skipped. Returns false when
    /// the name is not registered here.
    bool CallMethod(std::string_view name, const MessageArg& arg = {}) {
        return CallMethod(FindMethodId(name), arg);
    }
    bool CallMethod(int methodId, const MessageArg& arg = {});

    /// Every method name registered anywhere has a number for the life of the program, so calls made
    /// again and again (animation events, messages) find their method without hashing its name.
    static int MethodId(std::string_view name);
    /// The number of a name some component registered, else -1 (and no component has the method).
    static int FindMethodId(std::string_view name);
    static const std::string& MethodName(int methodId);

    /// Calls the registered method `name` after `delay` seconds of scaled time (then every `rate`
    /// seconds for the repeating form). Scheduling twice runs twice.
    void Invoke(std::string name, float delay);
    void InvokeRepeating(std::string name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    /// Timed sequences. The routine runs at once up to its first wait. It stops when this
    /// component's object is destroyed or deactivated, or when stopped here.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

private:
    friend class Scene;
    friend class PhysicsSystem;
    friend class Transform;
    // Tells the scene when a method is registered after the component joined it.
    void MethodsChanged();
    using Method = std::variant<std::function<void()>, std::function<void(int)>, std::function<void(float)>,
                                std::function<void(const std::string&)>>;
    void AddMethod(std::string_view name, Method method);
    const std::shared_ptr<const Method>* Registered(int methodId) const {
        for (const auto& [id, method] : methods_)
            if (id == methodId) return &method;
        return nullptr;
    }
    // By method number, in the order registered; a handful each. Shared, so a call keeps its method
    // alive while the method replaces itself.
    std::vector<std::pair<int, std::shared_ptr<const Method>>> methods_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;
    bool startQueued_ = false;
    bool ignoresTriggerStay_ = false;
    bool ignoresTransformChanged_ = false;
    bool noUpdate_ = false;
    bool noFixedUpdate_ = false;
    bool startedRoutine_ = false;  // it has owned a timed sequence, so stopping its own may matter
    size_t liveIndex_ = 0;
    uint64_t attachOrder_ = 0;
    const int* kindSteps_ = nullptr;  // the steps the scene found this kind of component lacks
};

/// Whether `c` is one of Ts. The answer depends on its class alone, and a cast that fails walks the
/// whole class tree, so each class is asked once.
template <class... Ts>
bool IsKindOf(const Component& c) {
    static std::unordered_map<const std::type_info*, bool> known;
    const auto [kind, added] = known.try_emplace(&typeid(c), false);
    if (added) kind->second = ((dynamic_cast<const Ts*>(&c) != nullptr) || ...);
    return kind->second;
}
