#pragma once
#include <string>
#include <utility>
#include <vector>

class XmlNodeList;

/// The window as the player left it: its size when not full screen, in pixels, and full screen.
struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool operator==(const WindowSettings&) const = default;
};

/// The player's choices that last from run to run: music and sound on or off and their volumes,
/// the joystick's placement, the battle's feel, the championship's own music, sound and joystick
/// switches (SP_GameSetting), the window, and the key and pad bindings
/// (ControlBindings), kept in "Settings" (Settings.xml in the data folder) through XmlManager, so
/// the file is written like every save: whole and atomic, a damaged copy kept aside and started
/// afresh from the default. Main thread only.
class PlayerSettings {
public:
    /// The window the next start opens.
    static inline WindowSettings window{};
    /// Loudness of the music and of the sound effects, percent (0..100); the mixer follows them.
    static inline int musicVolume = 100;
    static inline int soundVolume = 100;

    /// Sets GameSetting's and SP_GameSetting's switches, the window, the volumes and the bindings from the
    /// file; a value that does not parse or lies outside its range keeps its default, with one log line. Then
    /// hands the volumes to the mixer.
    static void Load();
    /// Writes everything to the file at once, with one log line.
    static void Save();
    /// Hands the volumes to the mixer (after a change).
    static void ApplyVolumes();
    /// The window, the volumes and the bindings back at their launch values (tests, and the
    /// settings screen's reset of the bindings goes through ControlBindings).
    static void ResetToDefaults();

private:
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    static void ReadSwitches(const XmlNodeList& file);
    static void ReadWindow(const XmlNodeList& file);
    static void ReadVolumes(const XmlNodeList& file);
    static Attributes Written();
};
