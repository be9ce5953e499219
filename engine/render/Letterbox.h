#pragma once
#include "engine/core/Math.h"

/// How the 1280 x 720 design area sits in an output of any size: scaled uniformly to fit, centred,
/// with bars outside it.
///
/// Coordinate systems used across drawing and the UI:
/// - window: output pixels, origin at the output's top left, y down (SDL's mouse and touch).
/// - design: design pixels, origin at the design area's top left, y down, 0..1280 x 0..720.
///   Every RenderBackend call takes design pixels.
/// - screen: output pixels inside the letterboxed area, origin at its bottom left, y up,
///   0..width() x 0..height(). Camera::WorldToScreenPoint and friends use these.
struct Letterbox {
    static constexpr float designWidth = 1280;
    static constexpr float designHeight = 720;

    int outputWidth = 1280;
    int outputHeight = 720;
    /// Output pixels per design pixel.
    float scale = 1;
    /// Window position of the design area's top left corner (the size of the bars).
    float offsetX = 0;
    float offsetY = 0;

    /// The fit for an output of `width` x `height` pixels; a size of zero or less acts as 1 x 1.
    static Letterbox Fit(int width, int height);

    /// Size of the letterboxed area in output pixels (the screen's width and height).
    float width() const { return designWidth * scale; }
    float height() const { return designHeight * scale; }

    Vector2 WindowToDesign(Vector2 window) const;
    Vector2 DesignToWindow(Vector2 design) const;
    Vector2 WindowToScreen(Vector2 window) const;
    Vector2 ScreenToWindow(Vector2 screen) const;
    Vector2 ScreenToDesign(Vector2 screen) const;
    Vector2 DesignToScreen(Vector2 design) const;
};
