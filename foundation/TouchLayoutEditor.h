#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/TouchLayout.h"

class Image;
class RectTransform;
class VirtualJoystick;

/// The battle screen's touch controls where the player wants them, and the screen that moves
/// them. Before the first frame it notes where the battle built each control (its default place)
/// and moves the controls to the places saved for `mode` (TouchLayout). Open shows the editing
/// screen instead of the pause menu: a frame over each control, which a drag moves and a press
/// chooses; Grow and Shrink resize the chosen one; ResetLayout puts every control back in its
/// default place; Done saves the layout and brings the pause menu back. Controls stay within the
/// screen and at least TouchLayout::kMinSize on their short side. Leaving the application while
/// editing saves the layout as it stands. Main thread only.
class TouchLayoutEditor : public Component {
public:
    /// One control of the screen. Scene.
    struct Control {
        /// Its name in the layout ("attack").
        std::string name;
        /// Where the battle builds it, from the canvas ("HeroControl/btn_attack"); the first that
        /// exists counts (a mode may build its own in another place).
        std::vector<std::string> paths;
        /// Its frame on the editing screen, and the frame's picture.
        Weak<RectTransform> frame;
        Weak<Image> frameImage;
    };

    /// The mode whose layout this screen uses ("campaign", "championship"). Scene.
    std::string mode;
    std::vector<Control> controls;
    /// The editing screen, shown by Open; the pause menu, hidden while it is up. Scene.
    Weak<GameObject> panel;
    Weak<GameObject> pauseMenu;
    /// A frame's picture, and the chosen frame's. Scene.
    SpriteRef frameSprite;
    SpriteRef chosenSprite;
    /// How much one press of Grow or Shrink changes the chosen control's short side, design units.
    float sizeStep = 16;

    void Start() override;
    /// Saves the layout when the application leaves during editing.
    void OnApplicationPause(bool paused) override;
    /// "editing", "chosen" (a control's name, or empty) and under "controls" each control's
    /// rectangle as it stands: centre "x", "y" and "width", "height", design units from the
    /// screen's lower left.
    void OnProbe(Json& out) override;

    void Open();
    void Done();
    void ResetLayout();
    void Grow();
    void Shrink();
    /// A press on control `index`'s frame; a drag of it by `canvasDelta` (canvas units).
    void Choose(size_t index);
    void Drag(size_t index, Vector2 canvasDelta);

private:
    // A control found in the scene: its rectangle, its joystick when it is one, and its default.
    struct Live {
        Weak<RectTransform> rect;
        Weak<VirtualJoystick> joystick;
        Vector2 builtSize;
        TouchLayout::Place defaults;
    };
    TouchLayout::Place PlaceOf(size_t index) const;
    void Apply(size_t index, TouchLayout::Place place);
    void Resize(float by);
    void ShowFrames();
    void ShowJoystickBase(bool editing);

    std::vector<Live> live_;
    TouchLayout layout_;
    int chosen_ = -1;
    bool editing_ = false;
};
