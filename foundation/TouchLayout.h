#pragma once
#include <array>
#include <map>
#include <string>

#include "engine/core/Math.h"

/// Where the player put the touch controls of one mode's battle screen. Each control moved or
/// resized is kept by its name ("joystick", "attack", "skill1" to "skill3", "bag", "pause") with
/// the centre of its rectangle and its short side, in design units of the 1280 x 720 screen from
/// its lower left corner; a control not named stays where the battle builds it. Kept in
/// "Settings" (Settings.xml in the data folder, beside PlayerSettings' switches) as
///     <TouchLayout mode="campaign"><Control name="attack" x="1150" y="130" size="168"/></TouchLayout>
/// written like every save. Main thread only.
class TouchLayout {
public:
    struct Place {
        Vector2 centre;
        float size = 0;
        bool operator==(const Place&) const = default;
    };

    /// The smallest short side of a control, design units: a thumb's touch target.
    static constexpr float kMinSize = 88;
    /// The largest short side, design units: two of the biggest still fit the screen's height.
    static constexpr float kMaxSize = 320;
    /// The screen the places are on, design units.
    static constexpr Vector2 kScreen{1280, 720};
    /// The controls a layout may name.
    static constexpr std::array<const char*, 7> kControls{"joystick", "attack", "skill1", "skill2",
                                                          "skill3",   "bag",    "pause"};

    /// The places saved for `mode`. A control with an unknown name, a value that is not a number,
    /// a size outside kMinSize..kMaxSize or a centre that leaves part of it off the screen is
    /// dropped with one log line, and keeps the place the battle gives it.
    static TouchLayout Load(const std::string& mode);
    /// Saves these places as `mode`'s, in place of what was saved; no places saves the default.
    /// One log line; false when the file could not be written.
    bool Save(const std::string& mode) const;

    /// `place` for a control whose rectangle the battle builds `builtSize` large: its short side
    /// kept within kMinSize..kMaxSize, the long side in proportion, and the whole rectangle on the
    /// screen.
    static Place Fit(Place place, Vector2 builtSize);
    /// The rectangle's size at `place` for a control built `builtSize` large.
    static Vector2 SizeAt(const Place& place, Vector2 builtSize);

    std::map<std::string, Place> places;
};
