#pragma once
#include <string>

#include "engine/core/Component.h"

/// Lets an animation switch parts of its actor on and off: clips call "ShowObject" or
/// "HideObject" with the path of a child ("bug", "fx/flame"). An unknown path is logged and
/// ignored.
class EventObjectSwitch : public Component {
public:
    /// Registers "ShowObject" and "HideObject".
    EventObjectSwitch();

    void ShowObject(const std::string& path);
    void HideObject(const std::string& path);

private:
    void Switch(const std::string& path, bool on);
};
