/*
 * Each wait a coroutine awaits is written into its promise as a kind plus a deadline, condition or
 * child, and the coroutine then suspends for the scene to resume.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using Promise = Routine::promise_type;

std::suspend_always Promise::await_transform(WaitForSeconds w) {
    wait = Wait::Seconds;
    // An absolute deadline: 0.5 s awaited at time 12 gives 12.5.
    until = Time::time + w.seconds;
    frame = Time::frameCount;
    return {};
}

std::suspend_always Promise::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::Realtime;
    until = Time::unscaledTime + w.seconds;
    frame = Time::frameCount;
    return {};
}

std::suspend_always Promise::await_transform(NextFrame) {
    wait = Wait::Frame;
    frame = Time::frameCount;
    return {};
}

std::suspend_always Promise::await_transform(WaitWhile w) {
    wait = Wait::While;
    condition = std::move(w.condition);
    frame = Time::frameCount;
    return {};
}

std::suspend_always Promise::await_transform(WaitUntil w) {
    wait = Wait::Until;
    condition = std::move(w.condition);
    frame = Time::frameCount;
    return {};
}

Promise::ChildAwaiter Promise::await_transform(Routine child) {
    const RoutineHandle h = scene->StartRoutine(owner, std::move(child));
    // Starting the child runs it up to its first wait, so it may already be over; the parent then
    // goes on without suspending.
    if (!h || !scene->IsRoutineRunning(h.id)) return {true};
    wait = Wait::Child;
    this->child = h.id;
    frame = Time::frameCount;
    return {false};
}
