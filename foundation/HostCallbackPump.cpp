/*
 * Empties the host inbox once a frame; an answer that names no object goes to its method's listed
 * receiver.
 */
#include "foundation/HostCallbackPump.h"

#include "engine/platform/HostInbox.h"
#include "foundation/HostCallbacks.h"

void HostCallbackPump::BeginFrame() {
    for (const HostInbox::Answer& a : HostInbox::TakeAll())
        HostCallbacks::Deliver(a.objectName.empty() ? HostCallbacks::ReceiverOf(a.method) : a.objectName,
                               a.method, a.text);
}
