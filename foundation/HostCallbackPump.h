#pragma once
#include "engine/core/EngineSystem.h"

/// Hands the host's posted answers (HostInbox) to their receivers at the start of every frame, on
/// the main thread, through the callbacks' allowlist (HostCallbacks).
class HostCallbackPump : public EngineSystem {
public:
    void BeginFrame() override;
};
