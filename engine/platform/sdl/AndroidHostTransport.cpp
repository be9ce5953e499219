#ifdef __ANDROID__
#include "engine/platform/sdl/AndroidHostTransport.h"

#include <SDL_system.h>
#include <jni.h>

#include <string>

#include "engine/core/Log.h"

void AndroidHostTransport::Call(std::string_view method, int arg) {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!env || !activity) {
        Log::Warn("Host call \"" + std::string(method) + "\" dropped: no Android activity");
        return;
    }
    jclass type = env->GetObjectClass(activity);
    jmethodID id = env->GetMethodID(type, std::string(method).c_str(), "(I)V");
    if (id) {
        env->CallVoidMethod(activity, id, static_cast<jint>(arg));
    }
    // A missing method or a throwing one must not leave a pending exception behind.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        Log::Warn("Host call \"" + std::string(method) + "\" failed in the activity");
    }
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(activity);
}
#endif
