#include "foundation/PlayerSettings.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "foundation/GameSetting.h"
#include "foundation/SaveMoment.h"
#include "foundation/XmlManager.h"

namespace {
constexpr const char* kFile = "Settings";
constexpr const char* kNode = "/Settings";

struct Switch {
    const char* attribute;
    bool* value;
};

std::array<Switch, 4> Switches() {
    return {{{"music", &GameSetting::isMusic},
             {"sound", &GameSetting::isSound},
             {"joystickDynamic", &GameSetting::joystickDynamic},
             {"battleFeel", &GameSetting::battleFeel}}};
}
}  // namespace

void PlayerSettings::Load() {
    const XmlNodeList list = XmlManager::GetXml(kFile, kNode);
    if (list.empty()) return;
    for (const Switch& s : Switches()) {
        const std::string text = list[0].GetAttribute(s.attribute);
        if (text == "true" || text == "false")
            *s.value = text == "true";
        else if (!text.empty())
            Log::Warn("Settings: " + list.file() + ": " + s.attribute + "=\"" + text +
                      "\" is not true or false; kept " + (*s.value ? "true" : "false"));
    }
}

void PlayerSettings::Save() {
    // The first save makes the player's copy from the default; writes alone never make it.
    if (XmlManager::GetXml(kFile, kNode).empty()) return;
    SaveMoment moment;
    bool written = true;
    for (const Switch& s : Switches())
        written = XmlManager::SetXml(kFile, kNode, s.attribute, *s.value ? "true" : "false") && written;
    if (written && moment.Commit())
        Log::Info("Settings saved: music " + std::string(GameSetting::isMusic ? "on" : "off") + ", sound " +
                  (GameSetting::isSound ? "on" : "off") + ", joystick " +
                  (GameSetting::joystickDynamic ? "dynamic" : "fixed") + ", battle feel " +
                  (GameSetting::battleFeel ? "on" : "off"));
}
