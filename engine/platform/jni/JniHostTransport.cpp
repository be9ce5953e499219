/*
 * Calls static methods of the host's Java class and takes its answers back. The constructor keeps
 * a reference to the class and registers one native callback on it; Call then looks the method up
 * by name each time and passes one int. In the other direction Java calls the callback, which
 * copies its three strings into HostInbox. Without an environment or a class, calls are dropped
 * with a warning.
 */
#include "engine/platform/jni/JniHostTransport.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/HostInbox.h"

namespace {
std::string Utf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return out;
}

// The host's answers wait in the inbox for the main thread; nothing of the game runs here.
void JNICALL NativeHostCallback(JNIEnv* env, jclass, jstring objectName, jstring method, jstring text) {
    HostInbox::Post({Utf8(env, objectName), Utf8(env, method), Utf8(env, text)});
}

// A failed lookup or a throwing method leaves an exception pending that must not reach the next call.
bool ClearedException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}
}  // namespace

JniHostTransport::JniHostTransport(JavaVM* vm, jclass hostClass) : vm_(vm) {
    JNIEnv* env = Env();
    if (!env || !hostClass) {
        Log::Error("Host bridge: no Java environment or host class; host calls are dropped");
        return;
    }
    // A local reference dies with its native frame; the global one lasts until the destructor
    // deletes it.
    hostClass_ = static_cast<jclass>(env->NewGlobalRef(hostClass));
    const JNINativeMethod callback{
        const_cast<char*>("nativeHostCallback"),
        const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        reinterpret_cast<void*>(&NativeHostCallback)};
    const bool registered = env->RegisterNatives(hostClass_, &callback, 1) == JNI_OK;
    // The exception check stands first because || would skip it after a failed registration,
    // leaving the exception pending.
    if (ClearedException(env) || !registered)
        Log::Error(
            "Host bridge: the host class has no static native nativeHostCallback(String, String, "
            "String); its answers cannot reach the game");
}

JniHostTransport::~JniHostTransport() {
    if (JNIEnv* env = hostClass_ ? Env() : nullptr) env->DeleteGlobalRef(hostClass_);
}

JNIEnv* JniHostTransport::Env() const {
    if (!vm_) return nullptr;
    void* env = nullptr;
    // Only a thread the VM reports as detached is attached here; an attached one already has its
    // environment from GetEnv.
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

void JniHostTransport::Call(std::string_view method, int arg) {
    const std::string name(method);
    JNIEnv* env = hostClass_ ? Env() : nullptr;
    if (!env) {
        Log::Warn("Host call \"" + name + "\" dropped: no host activity");
        return;
    }
    const jmethodID id = env->GetStaticMethodID(hostClass_, name.c_str(), "(I)V");
    // A failed lookup returns null and leaves an exception pending, so clearing comes before the
    // null test.
    if (ClearedException(env) || !id) {
        Log::Warn("Host call \"" + name + "\" dropped: the host has no static void " + name + "(int)");
        return;
    }
    env->CallStaticVoidMethod(hostClass_, id, static_cast<jint>(arg));
    if (ClearedException(env)) Log::Warn("Host call \"" + name + "\" threw in the host");
}
