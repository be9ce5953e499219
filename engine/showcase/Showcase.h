#pragma once

class Scene;

/// Fills `scene` with one of everything the drawing and UI facilities offer: a camera, sprites on
/// the three sorting layers, and a canvas with a text, a button, a toggle, a slider, a radial
/// cool-down mask at 0.35 and the virtual joystick. Pictures that do not exist are drawn as
/// labelled placeholders. For looking at (a headless test writes it as a PNG) and for trying the
/// controls by hand.
void BuildShowcase(Scene& scene);
