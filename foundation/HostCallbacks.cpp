/*
 * Routes an answer from the host to a scene object by name. One fixed table serves both as the
 * allowlist for delivery and as the source of default receivers. Delivery needs a running scene
 * that holds the receiver; otherwise the answer is logged and dropped, not kept for later.
 */
#include "foundation/HostCallbacks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {
// The host may only reach these; anything else could call arbitrary game methods by name.
struct Callback {
    std::string_view method;
    std::string_view receiver;
};
// The declared size must match the rows: with a row too few, the spare entry would have an empty
// method name, and Find would accept an empty method.
constexpr std::array<Callback, 4> kCallbacks = {{
    {"ExitFromJava", "StartScene"},
    {"LoadVedioSeccessFromJava", "ShowVedioWindow"},
    {"ReliveFromJava", "ShowVedioWindow"},
    {"OnExitFromJava", "SP_MainMenu"},
}};

// The result points into the static table, so it stays valid; nullptr means the method is not
// listed.
const Callback* Find(std::string_view method) {
    auto it = std::find_if(kCallbacks.begin(), kCallbacks.end(),
                           [method](const Callback& c) { return c.method == method; });
    return it == kCallbacks.end() ? nullptr : &*it;
}
}  // namespace

std::string HostCallbacks::ReceiverOf(const std::string& method) {
    const Callback* c = Find(method);
    return c ? std::string(c->receiver) : std::string();
}

bool HostCallbacks::Deliver(const std::string& objectName, const std::string& method,
                            const std::string& text) {
    if (!Find(method)) {
        Log::Warn("Host callback \"" + method + "\" to \"" + objectName + "\" refused: not a host callback");
        return false;
    }
    Scene* scene = Scene::current();
    GameObject* receiver = scene ? scene->Find(objectName) : nullptr;
    if (!receiver) {
        Log::Warn("Host callback \"" + method + "\" dropped: no object \"" + objectName + "\" in the scene");
        return false;
    }
    receiver->SendMessage(method, text);
    return true;
}
