/*
 * Moves and resizes the live touch controls and records the changes in a TouchLayout. Start finds
 * the controls, notes their defaults and applies the saved places; editing is possible only
 * between Open and Done. An edit reads the control's present place from the scene, bounds it with
 * Fit, applies it, records it in layout_ and redraws the frames. live_ runs parallel to controls
 * under the same index, so a control that was not found keeps its slot with an empty rect.
 */
#include "foundation/TouchLayoutEditor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
// The centre of a rectangle on the screen, design units from the lower left.
Vector2 CentreOf(const RectTransform& rect) {
    const Canvas* canvas = Canvas::RootOf(*rect.transform);
    if (!canvas) return {};
    Vector2 centre;
    // A quarter of each of the four corners adds up to their average. The canvas counts from the
    // middle of the screen, so half the screen is added below: (0, 0) becomes (640, 360).
    for (Vector2 corner : rect.CornersIn(canvas->gameObject->transform)) centre = centre + corner * 0.25f;
    return centre + TouchLayout::kScreen / 2;
}

float ShortSide(Vector2 size) { return std::min(size.x, size.y); }
}  // namespace

void TouchLayoutEditor::Start() {
    live_.assign(controls.size(), {});
    const Canvas* canvas = Canvas::RootOf(*transform);
    for (size_t i = 0; i < controls.size(); ++i) {
        Live& live = live_[i];
        for (const std::string& path : controls[i].paths) {
            // Shown or not (a tutorial hides the fight controls at first).
            const Transform* found = canvas ? canvas->transform->Find(path) : nullptr;
            if (!found) continue;
            live.rect = RectTransform::Of(found->gameObject);
            // The joystick component is looked for on the parent, so a joystick's path has to name
            // the child rectangle that moves.
            if (const Transform* parent = found->parent())
                live.joystick = parent->gameObject->GetComponent<VirtualJoystick>();
            break;
        }
        RectTransform* rect = live.rect.Get();
        // A rectangle without a positive short side is dropped like a missing one, because Apply
        // divides by that side.
        if (!rect || ShortSide(rect->size()) <= 0) {
            Log::Warn("Touch layout: the " + mode + " screen has no control \"" + controls[i].name + "\"");
            live.rect.Reset();
            continue;
        }
        live.builtSize = rect->size();
        // PlaceOf reads builtSize, so this has to follow the line above.
        live.defaults = PlaceOf(i);
    }
    // Saved places are applied only after every default is noted, since Apply moves the very
    // rectangles the defaults are measured from.
    layout_ = TouchLayout::Load(mode);
    for (size_t i = 0; i < controls.size(); ++i) {
        auto saved = layout_.places.find(controls[i].name);
        // A saved place whose control was not found stays in layout_ as it was, so the next save
        // writes it back.
        if (saved == layout_.places.end() || !live_[i].rect) continue;
        // Load could check only a square; here the real proportions count, and the fitted place
        // replaces the loaded one in layout_.
        saved->second = TouchLayout::Fit(saved->second, live_[i].builtSize);
        Apply(i, saved->second);
    }
}

TouchLayout::Place TouchLayoutEditor::PlaceOf(size_t index) const {
    const RectTransform* rect = live_[index].rect.Get();
    if (!rect) return {};
    // Apply resizes by scale and leaves the rectangle's own size alone, so the short side is the
    // built one times the scale: 100 at scale 1.5 gives 150.
    return {CentreOf(*rect), ShortSide(live_[index].builtSize) * std::fabs(rect->transform->localScale().x)};
}

void TouchLayoutEditor::Apply(size_t index, TouchLayout::Place place) {
    const Live& live = live_[index];
    RectTransform* rect = live.rect.Get();
    if (!rect) return;
    const float scale = place.size / ShortSide(live.builtSize);
    // The scale is set before the centre is measured, because scaling about a pivot outside the
    // middle shifts the centre. The next line then moves the rectangle by whatever distance is
    // left.
    rect->transform->SetLocalScale({scale, scale});
    rect->SetAnchoredPosition(rect->anchoredPosition() + (place.centre - CentreOf(*rect)));
    // The joystick goes back to its rest place whenever its placement is switched: that is this one.
    if (VirtualJoystick* joystick = live.joystick.Get()) {
        // Both values are read after the move, so the rest place includes it.
        joystick->fixedAnchor = rect->anchorMin();
        joystick->fixedOffset = rect->anchoredPosition();
    }
}

void TouchLayoutEditor::OnApplicationPause(bool paused) {
    // Editing stays on after this save, so the player can carry on, and Done saves again.
    if (paused && editing_) layout_.Save(mode);
}

void TouchLayoutEditor::OnProbe(Json& out) {
    out["editing"] = editing_;
    out["chosen"] = chosen_ >= 0 ? controls[static_cast<size_t>(chosen_)].name : std::string();
    Json& shown = out["controls"];
    shown = Json::MakeObject();
    for (size_t i = 0; i < live_.size(); ++i) {
        const RectTransform* rect = live_[i].rect.Get();
        if (!rect) continue;
        const TouchLayout::Place place = PlaceOf(i);
        const Vector2 size = TouchLayout::SizeAt(place, live_[i].builtSize);
        Json& c = shown[controls[i].name];
        c = Json::MakeObject();
        c["x"] = place.centre.x;
        c["y"] = place.centre.y;
        c["width"] = size.x;
        c["height"] = size.y;
    }
}

void TouchLayoutEditor::Open() {
    if (editing_) return;
    editing_ = true;
    chosen_ = -1;
    if (GameObject* menu = pauseMenu.Get()) menu->SetActive(false);
    if (GameObject* screen = panel.Get()) screen->SetActive(true);
    // ResetPlacement may move the joystick, so this comes before ShowFrames measures where the
    // controls stand.
    ShowJoystickBase(true);
    ShowFrames();
}

void TouchLayoutEditor::Done() {
    if (!editing_) return;
    editing_ = false;
    layout_.Save(mode);
    ShowJoystickBase(false);
    if (GameObject* screen = panel.Get()) screen->SetActive(false);
    if (GameObject* menu = pauseMenu.Get()) menu->SetActive(true);
}

void TouchLayoutEditor::ResetLayout() {
    if (!editing_) return;
    // The places are cleared, not filled with the defaults, so that Save leaves the mode without
    // an element. Defaults are applied without Fit, and a control built smaller than kMinSize gets
    // its built size back.
    layout_.places.clear();
    for (size_t i = 0; i < live_.size(); ++i) Apply(i, live_[i].defaults);
    ShowFrames();
}

void TouchLayoutEditor::Grow() { Resize(sizeStep); }

void TouchLayoutEditor::Shrink() { Resize(-sizeStep); }

void TouchLayoutEditor::Choose(size_t index) {
    if (!editing_ || index >= live_.size()) return;
    chosen_ = static_cast<int>(index);
    ShowFrames();
}

void TouchLayoutEditor::Drag(size_t index, Vector2 canvasDelta) {
    if (!editing_ || index >= live_.size() || !live_[index].rect) return;
    chosen_ = static_cast<int>(index);
    // Starting from the control's present place means movement past an edge does not add up. A 168
    // square at x 1190 dragged by 20 stops at 1196, and a following -5 takes it straight to 1191.
    TouchLayout::Place place = PlaceOf(index);
    place.centre += canvasDelta;
    place = TouchLayout::Fit(place, live_[index].builtSize);
    Apply(index, place);
    layout_.places[controls[index].name] = place;
    ShowFrames();
}

void TouchLayoutEditor::Resize(float by) {
    if (!editing_ || chosen_ < 0) return;
    const size_t index = static_cast<size_t>(chosen_);
    if (!live_[index].rect) return;
    TouchLayout::Place place = PlaceOf(index);
    place.size += by;
    // Growing beside an edge also moves the centre inwards: size 168 at x 1196 grown by 16 is 184
    // with half 92, so x becomes 1188.
    place = TouchLayout::Fit(place, live_[index].builtSize);
    Apply(index, place);
    layout_.places[controls[index].name] = place;
    ShowFrames();
}

void TouchLayoutEditor::ShowFrames() {
    for (size_t i = 0; i < controls.size(); ++i) {
        RectTransform* frame = controls[i].frame.Get();
        if (!frame) continue;
        // The bounds check covers a call made before Start has filled live_.
        const bool found = i < live_.size() && live_[i].rect;
        frame->gameObject->SetActive(found);
        if (!found) continue;
        const TouchLayout::Place place = PlaceOf(i);
        // Frames are placed from the middle of the screen, the reverse of CentreOf: (1150, 130)
        // becomes (510, -230).
        frame->SetAnchoredPosition(place.centre - TouchLayout::kScreen / 2);
        frame->SetSize(TouchLayout::SizeAt(place, live_[i].builtSize));
        if (Image* image = controls[i].frameImage.Get())
            image->sprite = static_cast<int>(i) == chosen_ ? chosenSprite : frameSprite;
    }
}

void TouchLayoutEditor::ShowJoystickBase(bool editing) {
    for (Live& live : live_) {
        VirtualJoystick* joystick = live.joystick.Get();
        if (!joystick) continue;
        // Dynamic, it shows only under the thumb; while editing it stands at its rest place.
        joystick->ResetPlacement();
        // When editing ends, a dynamic joystick hides again until it is touched, while a fixed one
        // stays shown.
        joystick->SetAlwaysShown(editing || !joystick->dynamic);
    }
}
