#pragma once
#include <jni.h>

#include "engine/platform/HostTransport.h"

/// The host bridge over JNI: each call goes to a `static void NAME(int)` method of the host's Java
/// class, and the class's `static native void nativeHostCallback(String objectName, String method,
/// String text)` posts the host's answers, from any Java thread, to the HostInbox, which the main
/// thread empties between frames. Calls are made on the main thread only.
class JniHostTransport : public HostTransport {
public:
    /// Talks to `hostClass` in `vm` and registers the callback's native code on it.
    JniHostTransport(JavaVM* vm, jclass hostClass);
    ~JniHostTransport() override;
    JniHostTransport(const JniHostTransport&) = delete;
    JniHostTransport& operator=(const JniHostTransport&) = delete;

    /// A method the class lacks, or one that throws, is logged and skipped; nothing is left pending.
    void Call(std::string_view method, int arg) override;

private:
    /// The calling thread's JNI environment, attaching the thread when the VM does not know it yet.
    JNIEnv* Env() const;

    JavaVM* vm_;
    jclass hostClass_ = nullptr;  ///< a global reference
};
