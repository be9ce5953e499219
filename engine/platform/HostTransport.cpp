#include "engine/platform/HostTransport.h"

#ifdef __ANDROID__
#include "engine/platform/sdl/AndroidHostTransport.h"
#endif

namespace {
// Desktops have no host activity to tell.
class DesktopHostTransport : public HostTransport {
public:
    void Call(std::string_view, int) override {}
};
}  // namespace

HostTransport& HostTransport::Platform() {
#ifdef __ANDROID__
    static AndroidHostTransport transport;
#else
    static DesktopHostTransport transport;
#endif
    return transport;
}
