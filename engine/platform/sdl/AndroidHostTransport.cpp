/*
 * Carries the game's calls to the Android activity and the activity's answers back. An outgoing
 * call looks its method up by name on the activity's class and runs it on the calling thread. An
 * answer enters through the exported native function, is copied into C++ strings and is posted to
 * HostInbox. Outside Android the whole unit compiles to nothing.
 */
#ifdef __ANDROID__
#include "engine/platform/sdl/AndroidHostTransport.h"

#include <SDL_system.h>
#include <jni.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/HostInbox.h"

namespace {
// A null reference gives an empty string, and so does a failed GetStringUTFChars. The characters
// are copied before the release, after which the pointer is no longer valid.
std::string Utf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return out;
}
}  // namespace

// The activity's answers (`nativeHostCallback(objectName, method, text)`, from its own thread) wait
// in the inbox for the main thread.
extern "C" JNIEXPORT void JNICALL Java_org_libsdl_app_SDLActivity_nativeHostCallback(JNIEnv* env, jclass,
                                                                                     jstring objectName,
                                                                                     jstring method,
                                                                                     jstring text) {
    HostInbox::Post({Utf8(env, objectName), Utf8(env, method), Utf8(env, text)});
}

void AndroidHostTransport::Call(std::string_view method, int arg) {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!env || !activity) {
        Log::Warn("Host call \"" + std::string(method) + "\" dropped: no Android activity");
        return;
    }
    jclass type = env->GetObjectClass(activity);
    // The view need not end in a zero byte, which JNI requires, hence the temporary string. "(I)V"
    // selects the overload taking one int and returning void.
    jmethodID id = env->GetMethodID(type, std::string(method).c_str(), "(I)V");
    if (!id) {
        // The lookup leaves a pending NoSuchMethodError that must not reach the next JNI call.
        env->ExceptionClear();
        Log::Warn("Host call \"" + std::string(method) + "\" dropped: the activity has no void " +
                  std::string(method) + "(int)");
    } else {
        // A Java exception does not unwind C++ code; it stays pending until cleared.
        env->CallVoidMethod(activity, id, static_cast<jint>(arg));
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            Log::Warn("Host call \"" + std::string(method) + "\" threw in the activity");
        }
    }
    // Local references are otherwise freed when a native method returns to Java, so a long-running
    // native loop would pile them up.
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(activity);
}
#endif
