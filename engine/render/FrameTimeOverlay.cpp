/*
 * Draws a text panel with frame time percentiles and each phase's share of the frame. The
 * constructor registers Draw with the render system, which calls it back with a backend;
 * BeginFrame only flips `shown`, which Draw checks first.
 */
#include "engine/render/FrameTimeOverlay.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace {
// Where the panel sits, in design pixels: the left edge, below the heads-up display's top row.
constexpr Rect kPanel{12, 176, 300, 190};
constexpr float kLine = 24;
constexpr float kTextSize = 18;
}  // namespace

FrameTimeOverlay::FrameTimeOverlay(const Engine& engine, RenderSystem& render)
    : engine_(engine), render_(render) {
    // The callback captures `this`, so the destructor must remove it, and `render_` has to outlive
    // this object.
    overlay_ = render_.AddOverlay([this](RenderBackend& backend) { Draw(backend); });
}

FrameTimeOverlay::~FrameTimeOverlay() { render_.RemoveOverlay(overlay_); }

void FrameTimeOverlay::BeginFrame() {
    if (Input::GetKeyDown(KeyCode::F3)) shown = !shown;
}

void FrameTimeOverlay::Draw(RenderBackend& backend) const {
    if (!shown) return;
    const FrameStats& stats = engine_.frameStats();
    backend.FillRect(kPanel, {0, 0, 0, 0.7f});
    TextStyle style;
    style.size = kTextSize;
    char line[96];
    std::snprintf(line, sizeof line, "frame p50 %.2f ms  p95 %.2f ms", stats.Percentile(0.5),
                  stats.Percentile(0.95));
    // The text is inset by 10 at each side and 8 at the top: the first line starts at y 184, the
    // first phase at 208.
    Rect box{kPanel.x + 10, kPanel.y + 8, kPanel.width - 20, kLine};
    backend.DrawText(line, box, style);
    for (size_t p = 0; p < FrameStats::kPhases; ++p) {
        const auto phase = static_cast<FrameStats::Phase>(p);
        const std::string_view name = FrameStats::NameOf(phase);
        // A string_view need not end in a zero byte, so its length is passed as the precision. A
        // share of 0.25 prints as 25.0 %.
        std::snprintf(line, sizeof line, "%-10.*s %5.1f %%", static_cast<int>(name.size()), name.data(),
                      100 * stats.Share(phase));
        box.y += kLine;
        backend.DrawText(line, box, style);
    }
}
