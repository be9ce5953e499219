/*
 * Moves the player's choices between static variables and the attributes of one XML node. Load
 * reads switches, window, volumes and bindings, then hands volumes and bindings on to take effect;
 * Save gathers the same values through Written and stores them inside a SaveMoment. Both
 * directions share the table of switches, while the attribute names of the numbers are spelled
 * once for reading and once for writing and must match.
 */
#include "foundation/PlayerSettings.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "foundation/ControlBindings.h"
#include "foundation/GameSetting.h"
#include "foundation/SP_GameSetting.h"
#include "foundation/SaveMoment.h"
#include "foundation/ValueRanges.h"
#include "foundation/XmlManager.h"

namespace {
constexpr const char* kFile = "Settings";
constexpr const char* kNode = "/Settings";

/// Window sizes the game opens at, pixels on each side.
constexpr ValueRange<int32_t> kWindowWidth{320, 16384};
constexpr ValueRange<int32_t> kWindowHeight{240, 16384};
/// A volume, percent.
constexpr ValueRange<int32_t> kVolume{0, 100};

struct Switch {
    const char* attribute;
    bool* value;
};

// The array size must equal the number of entries: a larger one would leave null pointers at the
// end, which the loops in ReadSwitches and Written dereference.
std::array<Switch, 8> Switches() {
    return {{{"music", &GameSetting::isMusic},
             {"sound", &GameSetting::isSound},
             {"joystickDynamic", &GameSetting::joystickDynamic},
             {"battleFeel", &GameSetting::battleFeel},
             {"fullScreen", &PlayerSettings::window.fullScreen},
             {"championshipMusic", &SP_GameSetting::isMusic},
             {"championshipSound", &SP_GameSetting::isSound},
             {"championshipJoystickDynamic", &SP_GameSetting::isDynamicJoy}}};
}

struct Whole {
    const char* attribute;
    int* value;
    ValueRange<int32_t> range;
};

// Changes the target only when the text parses and lies in range, so the present value serves as
// the default. With the range 0..100, "55" is stored, while "200" is logged and the old volume
// stays.
void ReadWhole(const XmlNodeList& file, const Whole& w) {
    const std::string text = file[0].GetAttribute(w.attribute);
    // An empty text is no error: the value stays as it is, without a log line.
    if (text.empty()) return;
    const std::optional<int32_t> value = Number::ParseInt(text);
    if (value && w.range.Contains(*value)) {
        *w.value = *value;
        return;
    }
    Log::Warn("Settings: " + file.file() + ": " + w.attribute + "=\"" + text +
              "\" is not a whole number from " + std::to_string(w.range.low) + " to " +
              std::to_string(w.range.high) + "; kept " + std::to_string(*w.value));
}

const char* OnOff(bool on) { return on ? "on" : "off"; }
}  // namespace

void PlayerSettings::Load() {
    const XmlNodeList list = XmlManager::GetXml(kFile, kNode);
    if (!list.empty()) {
        ReadSwitches(list);
        ReadWindow(list);
        ReadVolumes(list);
        ControlBindings::Read(list);
    }
    // Runs even when no settings were read, so the mixer and the bindings still get the values in
    // memory.
    ApplyVolumes();
    ControlBindings::Apply();
}

void PlayerSettings::ReadSwitches(const XmlNodeList& file) {
    for (const Switch& s : Switches()) {
        const std::string text = file[0].GetAttribute(s.attribute);
        // Just these two exact spellings count; "True" or "1" is logged and leaves the switch
        // alone.
        if (text == "true" || text == "false")
            *s.value = text == "true";
        else if (!text.empty())
            Log::Warn("Settings: " + file.file() + ": " + s.attribute + "=\"" + text +
                      "\" is not true or false; kept " + (*s.value ? "true" : "false"));
    }
}

void PlayerSettings::ReadWindow(const XmlNodeList& file) {
    ReadWhole(file, {"windowWidth", &window.width, kWindowWidth});
    ReadWhole(file, {"windowHeight", &window.height, kWindowHeight});
}

void PlayerSettings::ReadVolumes(const XmlNodeList& file) {
    ReadWhole(file, {"musicVolume", &musicVolume, kVolume});
    ReadWhole(file, {"soundVolume", &soundVolume, kVolume});
}

PlayerSettings::Attributes PlayerSettings::Written() {
    Attributes out;
    for (const Switch& s : Switches()) out.emplace_back(s.attribute, *s.value ? "true" : "false");
    out.emplace_back("windowWidth", std::to_string(window.width));
    out.emplace_back("windowHeight", std::to_string(window.height));
    out.emplace_back("musicVolume", std::to_string(musicVolume));
    out.emplace_back("soundVolume", std::to_string(soundVolume));
    for (auto& binding : ControlBindings::Attributes()) out.push_back(std::move(binding));
    return out;
}

void PlayerSettings::Save() {
    // The first save makes the player's copy from the default; writes alone never make it.
    if (XmlManager::GetXml(kFile, kNode).empty()) return;
    SaveMoment moment;
    // If SetXml fails, Commit is not called and the moment's destructor drops the staged text.
    // Inside a moment that is already open, Commit returns true at once and the outer moment does
    // the writing.
    if (XmlManager::SetXml(kFile, kNode, Written()) && moment.Commit())
        Log::Info(std::string("Settings saved: music ") + OnOff(GameSetting::isMusic) + ", sound " +
                  OnOff(GameSetting::isSound) + ", joystick " +
                  (GameSetting::joystickDynamic ? "dynamic" : "fixed") + ", battle feel " +
                  OnOff(GameSetting::battleFeel) + ", volumes " + std::to_string(musicVolume) + "/" +
                  std::to_string(soundVolume) + " %, window " + std::to_string(window.width) + "x" +
                  std::to_string(window.height) + (window.fullScreen ? " full screen" : ""));
}

void PlayerSettings::ApplyVolumes() {
    // The cast comes before the division because both values are integers: 55 / 100 would give 0,
    // not 0.55.
    AudioSystem::SetGroupVolume(AudioGroup::Music, static_cast<float>(musicVolume) / kVolume.high);
    AudioSystem::SetGroupVolume(AudioGroup::Sound, static_cast<float>(soundVolume) / kVolume.high);
}

// Leaves the switches of GameSetting and SP_GameSetting alone and writes no file; the empty braces
// give 1280 x 720, not full screen.
void PlayerSettings::ResetToDefaults() {
    window = {};
    musicVolume = soundVolume = kVolume.high;
    ApplyVolumes();
    ControlBindings::ResetToDefaults();
}
