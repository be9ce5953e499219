/*
 * Reads, writes and bounds the places a player gave the touch controls of a mode. Load passes each
 * saved control through Problem and keeps the ones that pass; Save swaps the mode's element for
 * the current places in one edit, in the form Load reads. Fit relies on SizeAt to know the whole
 * rectangle. The file holds only the short side, so Load can check no more than a square; a caller
 * that knows the built proportions has to run Fit afterwards.
 */
#include "foundation/TouchLayout.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/xml/XmlDocument.h"
#include "foundation/XmlManager.h"

namespace {
constexpr const char* kFile = "Settings";
constexpr const char* kElement = "TouchLayout";
constexpr const char* kControl = "Control";

// The array holds C strings, but name is a std::string, so the comparison is by content and exact
// case, not by pointer.
bool Known(const std::string& name) {
    return std::find(TouchLayout::kControls.begin(), TouchLayout::kControls.end(), name) !=
           TouchLayout::kControls.end();
}

// Why a saved control cannot be used, or empty when it can; `place` is filled as it reads.
std::string Problem(const XmlElement& control, TouchLayout::Place& place) {
    const std::string name = control.GetAttribute("name");
    if (!Known(name)) return "is not a control of the battle screen";
    const char* keys[] = {"x", "y", "size"};
    float* values[] = {&place.centre.x, &place.centre.y, &place.size};
    // The first bad value ends the check with `place` partly filled, so the caller may use `place`
    // only when the returned text is empty.
    for (int i = 0; i < 3; ++i) {
        const std::string text = control.GetAttribute(keys[i]);
        const std::optional<float> value = Number::ParseFloat(text);
        if (!value) return std::string(keys[i]) + "=\"" + text + "\" is not a number";
        *values[i] = *value;
    }
    if (place.size < TouchLayout::kMinSize || place.size > TouchLayout::kMaxSize)
        return "size " + Number::Text(place.size) + " is outside " + Number::Text(TouchLayout::kMinSize) +
               ".." + Number::Text(TouchLayout::kMaxSize);
    // A size of 168 gives half 84, so x must lie in 84..1196 and y in 84..636.
    const float half = place.size / 2;
    if (place.centre.x < half || place.centre.x > TouchLayout::kScreen.x - half || place.centre.y < half ||
        place.centre.y > TouchLayout::kScreen.y - half)
        return "(" + Number::Text(place.centre.x) + ", " + Number::Text(place.centre.y) +
               ") is partly off the screen";
    return {};
}
}  // namespace

TouchLayout TouchLayout::Load(const std::string& mode) {
    TouchLayout layout;
    const XmlNodeList list = XmlManager::GetXml(kFile, std::string("/Settings/") + kElement);
    for (const XmlElement& element : list) {
        if (element.GetAttribute("mode") != mode) continue;
        for (const XmlElement& control : element.children()) {
            if (control.name() != kControl) continue;
            Place place;
            const std::string problem = Problem(control, place);
            const std::string name = control.GetAttribute("name");
            if (problem.empty()) {
                // Two elements of the same mode are merged here, and a control named twice keeps
                // the last good place.
                layout.places[name] = place;
            } else {
                Log::Warn("Settings: " + list.file() + ": touch layout " + mode + ", control \"" + name +
                          "\": " + problem + "; dropped, it stays where the battle puts it");
            }
        }
    }
    return layout;
}

bool TouchLayout::Save(const std::string& mode) const {
    // The first save makes the player's copy from the default; edits alone never make it.
    if (XmlManager::GetXml(kFile, "/Settings").empty()) return false;
    const bool written = XmlManager::EditXml(kFile, "the touch layout", [&](XmlDocument& document) {
        XmlElement root = document.root();
        // Every element of this mode goes, not just the first, because Load would merge a leftover
        // into the new places.
        for (const XmlElement& old : root.SelectNodes(kElement))
            if (old.GetAttribute("mode") == mode) root.RemoveChild(old);
        // With no places the mode gets no element at all, and Load then returns an empty layout,
        // which stands for the defaults.
        if (places.empty()) return;
        XmlElement element = root.AppendChild(kElement);
        element.SetAttribute("mode", mode);
        for (const auto& [name, place] : places) {
            XmlElement control = element.AppendChild(kControl);
            control.SetAttribute("name", name);
            control.SetAttribute("x", Number::Text(place.centre.x));
            control.SetAttribute("y", Number::Text(place.centre.y));
            control.SetAttribute("size", Number::Text(place.size));
        }
    });
    if (written)
        Log::Info("Touch layout saved for the " + mode + ": " +
                  (places.empty() ? std::string("every control in its default place")
                                  : std::to_string(places.size()) + " control(s) moved or resized"));
    return written;
}

Vector2 TouchLayout::SizeAt(const Place& place, Vector2 builtSize) {
    const float shortSide = std::min(builtSize.x, builtSize.y);
    // A built size without a positive short side has no proportions to keep, and the division
    // below would fail, so it counts as a square.
    if (shortSide <= 0) return {place.size, place.size};
    return builtSize * (place.size / shortSide);
}

TouchLayout::Place TouchLayout::Fit(Place place, Vector2 builtSize) {
    // The size is settled first because the room left for the centre depends on it. A 200 x 100
    // control asked for at size 400 is held to 320, becomes 640 x 320, and its centre must lie in
    // 320..960 by 160..560.
    place.size = std::clamp(place.size, kMinSize, kMaxSize);
    const Vector2 half = SizeAt(place, builtSize) / 2;
    // std::clamp needs a low bound no higher than the high one. For a rectangle wider than the
    // screen the max makes both bounds half.x, which puts its left edge at 0.
    place.centre.x = std::clamp(place.centre.x, half.x, std::max(half.x, kScreen.x - half.x));
    place.centre.y = std::clamp(place.centre.y, half.y, std::max(half.y, kScreen.y - half.y));
    return place;
}
