#pragma once
#include <string_view>

/// Carries one-way calls to the host activity: a method name and one integer. No call returns a
/// value or waits. Main thread only.
class HostTransport {
public:
    virtual ~HostTransport() = default;
    /// Calls the host's method `method` with `arg`. A method the host lacks is logged and skipped.
    virtual void Call(std::string_view method, int arg) = 0;

    /// This platform's transport: the Android activity on Android; elsewhere one that does nothing.
    static HostTransport& Platform();
};
