/*
 * Draws the text in the upright box around the rectangle's corners in design units, with the font
 * and effect scaled by that box's height over the rectangle's own.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void Text::Draw(RenderBackend& backend, const Transform& canvasSpace) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const auto corners = rt->CornersIn(canvasSpace);
    // Texts stay upright: they fill the bounds of the (possibly scaled) rectangle.
    Vector2 lo = Canvas::CanvasToDesignPoint(corners[0]), hi = lo;
    // Rotation or a negative scale can put any corner lowest or leftmost, so all are compared.
    for (const Vector2& c : corners) {
        const Vector2 d = Canvas::CanvasToDesignPoint(c);
        lo = {std::min(lo.x, d.x), std::min(lo.y, d.y)};
        hi = {std::max(hi.x, d.x), std::max(hi.y, d.y)};
    }
    const float h = rt->rect().height;
    // A rectangle 50 high whose box is 100 high gives 2, so a fontSize of 24 is drawn at 48.
    const float scale = h > 0 ? (hi.y - lo.y) / h : 1;
    if (scale <= 0) return;

    TextStyle style;
    style.size = fontSize * scale;
    style.color = drawColor();
    style.bold = bold;
    style.align = alignment;
    style.verticalAlign = verticalAlignment;
    style.wrap = wrap;
    style.effect = effect;
    // Taking on the text's alpha makes the effect fade along with the letters.
    style.effectColor = {effectColor.r, effectColor.g, effectColor.b, effectColor.a * style.color.a};
    // The backend measures the shadow's offset with y down.
    style.effectDistance = Vector2{effectDistance.x, -effectDistance.y} * scale;
    backend.DrawText(text, Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, style);
}
