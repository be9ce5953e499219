#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Button;
class Image;
class Json;
class Toggle;
class VirtualJoystick;

/// The arena's pause panel: music and sound switches, the joystick's placement, and resume,
/// restart and back to the menu. The match manager shows and hides it.
class SP_PauseMenu : public Component {
public:
    /// The live panel; empty once its object is gone.
    static inline Weak<SP_PauseMenu> share;
    /// Found under the panel: "Sound&&Music/btn_music", "Sound&&Music/btn_sound".
    Weak<Button> btn_music;
    Weak<Button> btn_sound;
    /// The child "chose" of each switch, and the switch's on and off pictures. Scene.
    Weak<Image> chose_music;
    Weak<Image> chose_sound;
    SpriteRef sp_open;
    SpriteRef sp_close;
    /// The last joystick choice.
    bool isDynmaic = false;
    /// Found under the panel: "JoyController/Dynamic/toggle", "JoyController/Static/toggle".
    Weak<Toggle> dynamicToggle;
    Weak<Toggle> staticToggle;
    /// The match's joystick, placed as the toggles say. Scene.
    Weak<VirtualJoystick> joystick;

    /// Sets `share`, finds the panel's parts, shows the switches and turns on the toggle of the
    /// stored joystick placement.
    void Awake() override;
    /// isMusic, isSound, isDynamicJoy.
    void OnProbe(Json& out) override;

    void InitSoundAndMusic();
    void InitJoystick();
    void OnClick_Music();
    void OnClick_Sound();
    /// A joystick toggle changed: places the joystick as the dynamic toggle says.
    void SetJoystick();
    void OnClick_Resume();
    /// A fresh match on the same rung.
    static void OnClick_Restrat();
    /// The main menu through the loading screen.
    static void OnClick_Menu();
};
