#include "foundation/HostCallbacks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {
// The host may only reach these; anything else could call arbitrary game methods by name.
constexpr std::array<std::string_view, 4> kCallbacks = {
    "ExitFromJava",              // StartScene
    "LoadVedioSeccessFromJava",  // ShowVedioWindow
    "ReliveFromJava",            // ShowVedioWindow
    "OnExitFromJava",            // SP_MainMenu
};
}  // namespace

bool HostCallbacks::Deliver(const std::string& objectName, const std::string& method,
                            const std::string& text) {
    if (std::find(kCallbacks.begin(), kCallbacks.end(), method) == kCallbacks.end()) {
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
