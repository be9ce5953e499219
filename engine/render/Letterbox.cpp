/*
 * Computes the uniform scale and the centring offsets for an output size, then uses them to
 * convert points between window, design and screen coordinates. The conversions come in inverse
 * pairs.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

Letterbox Letterbox::Fit(int width, int height) {
    Letterbox box;
    // At least one pixel keeps the scale above zero, which the divisions below rely on.
    box.outputWidth = std::max(width, 1);
    box.outputHeight = std::max(height, 1);
    // For 1920 x 1200 the ratios are 1.5 and 1.67; the smaller wins, giving a 1920 x 1080 area
    // with offsetY 60.
    box.scale = std::min(box.outputWidth / designWidth, box.outputHeight / designHeight);
    box.offsetX = (box.outputWidth - box.width()) * 0.5f;
    box.offsetY = (box.outputHeight - box.height()) * 0.5f;
    return box;
}

Vector2 Letterbox::WindowToDesign(Vector2 window) const {
    return {(window.x - offsetX) / scale, (window.y - offsetY) / scale};
}

Vector2 Letterbox::DesignToWindow(Vector2 design) const {
    return {design.x * scale + offsetX, design.y * scale + offsetY};
}

Vector2 Letterbox::WindowToScreen(Vector2 window) const {
    return {window.x - offsetX, offsetY + height() - window.y};
}

Vector2 Letterbox::ScreenToWindow(Vector2 screen) const {
    return {screen.x + offsetX, offsetY + height() - screen.y};
}

// Needs no offsets, because screen points already start at the area's own corner.
Vector2 Letterbox::ScreenToDesign(Vector2 screen) const {
    return {screen.x / scale, designHeight - screen.y / scale};
}

Vector2 Letterbox::DesignToScreen(Vector2 design) const {
    return {design.x * scale, (designHeight - design.y) * scale};
}
