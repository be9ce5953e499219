#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class AudioSource;
class Image;
class Json;

/// The championship's main menu (scene 0): the fighter choice, the music switch, the way to the
/// boss select screen, and the more and exit buttons the host handles.
class SP_MainMenu : public Component {
public:
    /// The menu's music. Scene.
    Weak<AudioSource> _audioSource;
    /// The music button's picture and its on and off sprites. Scene.
    Weak<Image> btn_music;
    SpriteRef btnMusic_open;
    SpriteRef btnMusic_close;
    /// The marks on the two fighters' portraits; the chosen one shows. Scene.
    Weak<GameObject> chose_A;
    Weak<GameObject> chose_B;

    /// Registers the host callback by name.
    SP_MainMenu();

    /// Shows the music switch and the chosen fighter, plays the music when it is on, tells the host.
    void Start() override;
    /// curPlayer and isMusic.
    void OnProbe(Json& out) override;

    /// The boss select screen.
    void OnClick_StartGame();
    void OnClick_ChosePlayer_A();
    void OnClick_ChosePlayer_B();
    void OnClick_Music();
    void OnClick_More();
    /// Asks the host to exit; the host answers with OnExitFromJava.
    void OnClick_Exit();
    /// Host callback: quits.
    void OnExitFromJava(const std::string& str);
    void OnExit();

private:
    void ShowChoice();
};
