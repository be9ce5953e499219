#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SkillShortcut2D;

/// The hub of the three skill shortcut buttons of the battle screen.
class HeroControl2D : public Component {
public:
    /// The live hub; empty once its object is gone.
    static inline Weak<HeroControl2D> share;
    /// Buttons of skills 2001, 2002 and 2003, in that order. Scene.
    std::array<Weak<SkillShortcut2D>, 3> skillShortcuts;
    /// The frame-animated hero (Hero2D) of scenes that have one: OnAtkClick calls its "OnAtkClick",
    /// which raises its btnAtkPressed. Scene.
    Weak<Component> hero2D;

    /// Registers the button operations by name.
    HeroControl2D();
    void Awake() override;

    /// Asks the button of skill `id` (2002 → button 1, 2003 → button 2, any other → button 0)
    /// whether the cast may start; false when that button is missing.
    bool UseSkill(int32_t id);
    /// Refresh on every button.
    void RefreshSkillButton();
    /// Load (or UnLoad) on every button carrying `skillId`.
    void SetLoadSkillToShortCut(int32_t skillId);
    void SetUnLoadSkillToShortCut(int32_t skillId);
    /// The attack button of a scene with the frame-animated hero (hero2D).
    void OnAtkClick();
    /// Do nothing.
    void OnJumpClick();
    void OnSkillClick(int32_t skillId);
    void SetSkillToShortcut(int32_t skillId, bool isLock);

private:
    SkillShortcut2D* Button(size_t index) const;
};
