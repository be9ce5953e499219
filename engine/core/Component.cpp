/*
 * Turns method names into program-wide numbers and keeps, in each component, the callables
 * registered under those numbers. A call looks up the number, then picks the callable's type and
 * matches the argument to it. Timers and timed sequences are passed on to the scene, reached
 * through `gameObject`, so those calls need a component that is already attached. Registering and
 * enabling also work before that and then tell no scene.
 */
#include "engine/core/Component.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TextHash.h"

Component::~Component() = default;

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (gameObject) scene().ComponentEnabledChanged(*this);
}

namespace {
// Every method name registered so far, and the number of each.
struct MethodNames {
    // The two mirror each other: `ids` maps a name to its index in `names`. Entries are never
    // removed, so a number stays valid.
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> ids;
    std::vector<std::string> names;
};
MethodNames& Names() {
    // Built on first use, so a component constructed during static initialisation can already
    // register names.
    static MethodNames names;
    return names;
}
}  // namespace

int Component::MethodId(std::string_view name) {
    MethodNames& n = Names();
    if (auto known = n.ids.find(name); known != n.ids.end()) return known->second;
    // The next number is the count so far: the first name gets 0, the second 1.
    const int id = static_cast<int>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

// Unlike MethodId, asking for an unknown name adds nothing, and -1 matches no registered method.
int Component::FindMethodId(std::string_view name) {
    const MethodNames& n = Names();
    const auto known = n.ids.find(name);
    return known == n.ids.end() ? -1 : known->second;
}

// The reference points into a vector that may move when a new name is added, so don't keep it
// across registrations.
const std::string& Component::MethodName(int methodId) {
    static const std::string none;
    const MethodNames& n = Names();
    return methodId >= 0 && static_cast<size_t>(methodId) < n.names.size() ? n.names[methodId] : none;
}

void Component::AddMethod(std::string_view name, Method method) {
    auto shared = std::make_shared<const Method>(std::move(method));
    const int id = MethodId(name);
    bool replaced = false;
    for (auto& [known, registered] : methods_)
        if (known == id) {
            // The slot gets a new callable and the old one is left untouched, since a call in
            // progress may still be running it.
            registered = std::move(shared);
            replaced = true;
            break;
        }
    if (!replaced) methods_.emplace_back(id, std::move(shared));
    MethodsChanged();
}

void Component::RegisterMethod(std::string name, std::function<void()> fn) { AddMethod(name, std::move(fn)); }
void Component::RegisterMethod(std::string name, std::function<void(int)> fn) {
    AddMethod(name, std::move(fn));
}
void Component::RegisterMethod(std::string name, std::function<void(float)> fn) {
    AddMethod(name, std::move(fn));
}
void Component::RegisterMethod(std::string name, std::function<void(const std::string&)> fn) {
    AddMethod(name, std::move(fn));
}

void Component::MethodsChanged() {
    if (gameObject) scene().MethodsChanged();
}

// True means the method exists here, not that it ran: 2.5 sent to an integer method is logged,
// skipped and still returns true.
bool Component::CallMethod(int methodId, const MessageArg& arg) {
    const std::shared_ptr<const Method>* found = Registered(methodId);
    if (!found) return false;
    // Held: the method may register or replace methods while it runs.
    const std::shared_ptr<const Method> held = *found;
    const Method& method = *held;
    auto mismatch = [&](const char* needs) {
        Log::Warn("call \"" + MethodName(methodId) + "\" on " + gameObject->name + " needs " + needs);
    };
    if (auto* f = std::get_if<std::function<void()>>(&method)) {
        (*f)();
    } else if (auto* fi = std::get_if<std::function<void(int)>>(&method)) {
        if (auto* v = std::get_if<int>(&arg))
            (*fi)(*v);
        else
            mismatch("an integer argument");
    } else if (auto* ff = std::get_if<std::function<void(float)>>(&method)) {
        if (auto* v = std::get_if<float>(&arg))
            (*ff)(*v);
        else if (auto* vi = std::get_if<int>(&arg))
            (*ff)(static_cast<float>(*vi));
        else
            mismatch("a decimal argument");
    } else if (auto* fs = std::get_if<std::function<void(const std::string&)>>(&method)) {
        if (auto* v = std::get_if<std::string>(&arg))
            (*fs)(*v);
        else
            mismatch("a text argument");
    }
    return true;
}

void Component::Invoke(std::string name, float delay) {
    // The -1 fills the place of the repeat interval, as this form runs once.
    scene().ScheduleInvoke(this, std::move(name), delay, -1);
}

void Component::InvokeRepeating(std::string name, float delay, float rate) {
    scene().ScheduleInvoke(this, std::move(name), delay, rate);
}

void Component::CancelInvoke() { scene().CancelInvokes(this, {}); }

void Component::CancelInvoke(std::string_view name) {
    // An empty name is what the form without arguments passes to cancel everything, so it is
    // stopped here.
    if (!name.empty()) scene().CancelInvokes(this, name);
}

bool Component::IsInvoking(std::string_view name) const { return scene().IsInvoking(this, name); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    return scene().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { scene().StopRoutine(handle); }

void Component::StopAllCoroutines() { scene().StopRoutines(this); }
