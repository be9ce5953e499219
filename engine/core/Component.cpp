#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

Component::~Component() = default;

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (gameObject) scene().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enableDelivered_ && !gameObject->IsDestroying(); }

void Component::RegisterMethod(std::string name, std::function<void()> fn) {
    methods_[std::move(name)] = std::move(fn);
    MethodsChanged();
}
void Component::RegisterMethod(std::string name, std::function<void(int)> fn) {
    methods_[std::move(name)] = std::move(fn);
    MethodsChanged();
}
void Component::RegisterMethod(std::string name, std::function<void(float)> fn) {
    methods_[std::move(name)] = std::move(fn);
    MethodsChanged();
}
void Component::RegisterMethod(std::string name, std::function<void(const std::string&)> fn) {
    methods_[std::move(name)] = std::move(fn);
    MethodsChanged();
}

void Component::MethodsChanged() {
    if (gameObject) scene().MethodsChanged();
}

bool Component::HasMethod(std::string_view name) const { return methods_.find(name) != methods_.end(); }

bool Component::CallMethod(std::string_view name, const MessageArg& arg) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    // Copy: the method may register or replace methods while it runs.
    Method method = it->second;
    if (auto* f = std::get_if<std::function<void()>>(&method)) {
        (*f)();
    } else if (auto* fi = std::get_if<std::function<void(int)>>(&method)) {
        if (auto* v = std::get_if<int>(&arg))
            (*fi)(*v);
        else
            Log::Warn("call \"" + std::string(name) + "\" on " + gameObject->name +
                      " needs an integer argument");
    } else if (auto* ff = std::get_if<std::function<void(float)>>(&method)) {
        if (auto* v = std::get_if<float>(&arg))
            (*ff)(*v);
        else if (auto* vi = std::get_if<int>(&arg))
            (*ff)(static_cast<float>(*vi));
        else
            Log::Warn("call \"" + std::string(name) + "\" on " + gameObject->name +
                      " needs a decimal argument");
    } else if (auto* fs = std::get_if<std::function<void(const std::string&)>>(&method)) {
        if (auto* v = std::get_if<std::string>(&arg))
            (*fs)(*v);
        else
            Log::Warn("call \"" + std::string(name) + "\" on " + gameObject->name + " needs a text argument");
    }
    return true;
}

void Component::Invoke(std::string name, float delay) {
    scene().ScheduleInvoke(this, std::move(name), delay, -1);
}

void Component::InvokeRepeating(std::string name, float delay, float rate) {
    scene().ScheduleInvoke(this, std::move(name), delay, rate);
}

void Component::CancelInvoke() { scene().CancelInvokes(this, {}); }

void Component::CancelInvoke(std::string_view name) {
    if (!name.empty()) scene().CancelInvokes(this, name);
}

bool Component::IsInvoking(std::string_view name) const { return scene().IsInvoking(this, name); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    return scene().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { scene().StopRoutine(handle); }

void Component::StopAllCoroutines() { scene().StopRoutines(this); }
