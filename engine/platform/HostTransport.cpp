#include "engine/platform/HostTransport.h"

#ifdef __ANDROID__
#include <SDL_system.h>

#include "engine/platform/jni/JniHostTransport.h"
#endif

namespace {
#ifdef __ANDROID__
// The activity's own class (the game's subclass of SDL's activity) holds the host's methods.
JniHostTransport MakeActivityTransport() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    jclass type = nullptr;
    if (env) {
        env->GetJavaVM(&vm);
        auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
        if (activity) {
            type = env->GetObjectClass(activity);
            env->DeleteLocalRef(activity);
        }
    }
    return JniHostTransport(vm, type);
}
#else
// Desktops have no host activity to tell.
class DesktopHostTransport : public HostTransport {
public:
    void Call(std::string_view, int) override {}
};
#endif
}  // namespace

HostTransport& HostTransport::Platform() {
#ifdef __ANDROID__
    static JniHostTransport transport = MakeActivityTransport();
#else
    static DesktopHostTransport transport;
#endif
    return transport;
}
