#pragma once
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/ui/Graphic.h"

/// A UTF-8 text drawn in DejaVu Sans inside the object's rectangle.
class Text : public Graphic {
public:
    std::string text;
    /// Canvas units (one design pixel each), before any transform scale.
    float fontSize = 24;
    bool bold = false;
    TextAlign alignment = TextAlign::Left;
    TextVerticalAlign verticalAlignment = TextVerticalAlign::Top;
    /// Lines break at the rectangle's width (and always at '\n').
    bool wrap = true;
    /// An outline around the letters or a shadow behind them.
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::Black();
    /// Outline thickness (x), or the shadow's offset (x right, y up), canvas units.
    Vector2 effectDistance{1, -1};

    void Draw(RenderBackend& backend, const Transform& canvasSpace) override;
};
