#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class AudioSource;
class Image;
class Json;

/// The campaign's start screen (scene 0): its music and music switch, the start button to the
/// level select, and the exit and more buttons that the host handles.
class StartScene : public Component {
public:
    /// The screen's music, the sound source of the same object.
    Weak<AudioSource> bgMusic;
    /// The title picture, the scene object named "title".
    Weak<Image> title;
    /// The music switch and its off and on pictures. Scene.
    Weak<Image> musicButton;
    SpriteRef musicClose;
    SpriteRef musicOpen;

    /// Registers the host callback by name.
    StartScene();

    /// Stops the music, tells the host "start", leaves test mode.
    void Awake() override;
    /// Shows the title, plays the music when it is on, time scale 1.
    void Start() override;
    /// isMusic and isTest.
    void OnProbe(Json& out) override;

    /// The level select, at once.
    void OnStartClick();
    void OnMusicClick();
    /// Asks the host to exit; the host may answer with ExitFromJava.
    void OnExitClick();
    void OnMoreClick();
    /// The level select 0.5 s later.
    void LoadScene();
    /// Host callback: "true" quits the program; anything else does nothing.
    void ExitFromJava(const std::string& key);

private:
    Routine LoadLater();
    void ShowMusic(bool on);
};
