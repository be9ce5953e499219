#pragma once

/// The player's choices that last from run to run: music and sound on or off, the joystick's
/// placement and the battle's feel, kept in "Settings" (Settings.xml in the data folder) through
/// XmlManager, so the file is written like every save: whole and atomic, a damaged copy kept
/// aside and started afresh from the default. Main thread only.
class PlayerSettings {
public:
    /// Sets GameSetting's switches from the file; a value that is not "true" or "false" keeps the
    /// switch's default, with one log line.
    static void Load();
    /// Writes GameSetting's switches to the file at once, with one log line.
    static void Save();
};
