#pragma once
#include "engine/render/Letterbox.h"

/// The current output as the game sees it: the letterboxed design area of the window (or of the
/// off-screen surface). Backends call SetOutputSize whenever the output's size changes; until then
/// it is 1280 x 720.
class Screen {
public:
    /// Width and height of the letterboxed area in output pixels (the range of screen points).
    static float width() { return current_.width(); }
    static float height() { return current_.height(); }
    static const Letterbox& letterbox() { return current_; }

    /// Allowed at any time; tests use it to try window sizes without a window.
    static void SetOutputSize(int width, int height) { current_ = Letterbox::Fit(width, height); }

private:
    static inline Letterbox current_{};
};
