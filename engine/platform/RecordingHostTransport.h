#pragma once
#include <string>
#include <vector>

#include "engine/platform/HostTransport.h"

/// A transport that keeps every call instead of sending it, for tests and scripted runs.
class RecordingHostTransport : public HostTransport {
public:
    struct HostCall {
        std::string method;
        int arg = 0;
        bool operator==(const HostCall&) const = default;
    };

    void Call(std::string_view method, int arg) override { calls.push_back({std::string(method), arg}); }

    /// Every call so far, oldest first.
    std::vector<HostCall> calls;
};
