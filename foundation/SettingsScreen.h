#pragma once
#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Text;
class Image;

/// The settings screen over any menu: for every action its key, its pad button and its touch
/// control; a key or pad cell clicked waits for the next key or button (clicked again, it stops
/// waiting) and binds it, an action that had it taking the old one; a reset puts every binding
/// back; the music and sound volumes step by ten; full screen switches. Every change is saved at
/// once. While it waits, keys and buttons reach only it, not the fight below.
class SettingsScreen : public Component {
public:
    /// The shown screen, if any.
    static inline Weak<SettingsScreen> share;
    static bool IsOpen();

    /// One row of the table, by the action's index in ControlBindings::Actions(). Scene.
    struct Row {
        Weak<Text> key;
        Weak<Text> pad;
        Weak<Image> keyFace;
        Weak<Image> padFace;
    };
    std::vector<Row> rows;
    /// What the screen says it waits for or what a binding changed. Scene.
    Weak<Text> status;
    Weak<Text> musicVolume;
    Weak<Text> soundVolume;
    Weak<Text> fullScreen;
    /// How many pads are plugged in, kept up to date while the screen is open. Scene.
    Weak<Text> pads;
    /// A cell's face at rest and while it waits. Scene.
    SpriteRef cell = nullptr;
    SpriteRef cellWaiting = nullptr;
    /// Volume change of one step, percent.
    int volumeStep = 10;
    /// Called when the screen closes (the menu below may show the new controls). Scene.
    std::function<void()> onClose;

    void Open();
    void Close();
    /// Waits for a key (or a pad button) for the action; a second click stops waiting.
    void OnKeyClick(int action);
    void OnPadClick(int action);
    void OnResetClick();
    void OnVolumeClick(AudioGroup group, int steps);
    void OnFullScreenClick();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnProbe(Json& out) override;

private:
    enum class Waiting { Nothing, Key, Pad };
    void Wait(Waiting what, int action);
    void StopWaiting();
    void Refresh();
    void Bound(int action, int swappedWith, const std::string& control);

    Waiting waiting_ = Waiting::Nothing;
    int action_ = -1;
};
