#pragma once
#ifdef __ANDROID__
#include "engine/platform/HostTransport.h"

/// Calls a `void name(int)` method of the SDL activity through JNI.
class AndroidHostTransport : public HostTransport {
public:
    void Call(std::string_view method, int arg) override;
};
#endif
