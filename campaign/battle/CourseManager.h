#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

/// Where the tutorial hears that the player did what a step asks. Each completion passes its step
/// and the delay before the next tip to the tutorial window (Course2D) while the battle runs the
/// tutorial; outside it every operation does nothing, so callers may call at any time. One per
/// battle scene.
class CourseManager : public Component {
public:
    /// The live manager; empty once its object is gone.
    static inline Weak<CourseManager> share;

    /// Registers the fourteen completions by name.
    CourseManager();
    void Awake() override;

    /// Steps 0 to 13, in order: stick moved, attack, first skill, bag opened, message box closed,
    /// skill page, skill loaded, attribute page, a point of hit points, attributes confirmed,
    /// potion page, potion lifted, potion dropped, potion used.
    void Compele_Joystick();
    void Compele_Atk();
    void Compele_Skill();
    void Compele_Shop();
    void Compele_Buy();
    void Compele_Skill_Toggle();
    void Compele_Skill_Load();
    void Compele_Attr();
    void Compele_Attr_AddHP();
    void Compele_Attr_OK();
    void Compele_Packer();
    void Compele_Draing();
    void Compele_DragOut();
    void Compele_UseDrug();

private:
    static void Complete(int step);
};
