#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/SkillInfo2D.h"

class Image;
class Text;

/// One row of the skill page: a bought skill, and the button that loads it onto its shortcut
/// button ("Load") or takes it off ("UnLoad"). The choice is saved at once.
class SkillItem2D : public Component {
public:
    Weak<Image> _icon;
    Weak<Text> _name, _point, _coolTime;
    /// The load button's label. Scene.
    Weak<Text> btn_text;
    SkillInfo2D _skillInfo;
    /// Loaded on its shortcut.
    bool isLocking = false;

    /// Registers "OnLockClick" for the load button.
    SkillItem2D();
    /// The skill's id and isLocking ("loaded").
    void OnProbe(Json& out) override;

    /// Shows `skillInfo` and loads or unloads the skill by its record.
    void SetSkillInfo(const SkillInfo2D& skillInfo);
    void OnLockClick();

private:
    void SetLoaded(bool loaded);
};
