/*
 * Passes answers between threads through one list that a mutex guards.
 */
#include "engine/platform/HostInbox.h"

#include <mutex>
#include <utility>

namespace {
// Built on first use, so a post during static initialisation still finds it.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
std::vector<HostInbox::Answer>& Waiting() {
    static std::vector<HostInbox::Answer> waiting;
    return waiting;
}
}  // namespace

void HostInbox::Post(Answer answer) {
    const std::lock_guard<std::mutex> hold(Lock());
    Waiting().push_back(std::move(answer));
}

std::vector<HostInbox::Answer> HostInbox::TakeAll() {
    std::vector<Answer> taken;
    const std::lock_guard<std::mutex> hold(Lock());
    // The swap empties the shared list in constant time, keeping the lock short.
    taken.swap(Waiting());
    return taken;
}
