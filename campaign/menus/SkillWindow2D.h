#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

/// The bag's skill page: one row per bought skill ("skill" + id), where it is loaded onto its shortcut button
/// or taken off it.
class SkillWindow2D : public Component {
public:
    /// The live page; empty once its object is gone.
    static inline Weak<SkillWindow2D> share;
    /// A row (a SkillItem2D) and the rows' parent. Scene.
    Template skillItem;
    Weak<GameObject> rect;
    /// Distance between one row and the next, canvas units downward.
    float rowSpacing = 96;

    void Awake() override;

    /// A row for skill `skillId`, below the rows there are.
    void AddSkillToWindow(int32_t skillId);

private:
    int rows_ = 0;
};
