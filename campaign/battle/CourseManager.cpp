/*
 * Translates named tutorial events into step numbers for Course2D. Each Compele_ method passes its
 * fixed number to Complete, which checks that a tutorial battle is running and looks up the delay
 * before the next tip. The numbers index both the delay table and the window's tip boxes, so all
 * three must keep the same order.
 */
#include "campaign/battle/CourseManager.h"

#include <array>

#include "campaign/battle/Course2D.h"
#include "campaign/battle/GameManager2D.h"

namespace {
// Seconds from completing each step to the next tip, by step.
constexpr std::array<float, 14> kNextTipDelay = {0,    0.5f, 0.5f, 0.1f, 0.1f, 0.1f, 0.1f,
                                                 0.1f, 0.1f, 0.1f, 0.1f, 0,    0,    0};
}  // namespace

CourseManager::CourseManager() {
    // These strings are the names the completions answer to when called by name, so changing one
    // cuts off callers that still use the old text.
    Register("Compele_Joystick", &CourseManager::Compele_Joystick);
    Register("Compele_Atk", &CourseManager::Compele_Atk);
    Register("Compele_Skill", &CourseManager::Compele_Skill);
    Register("Compele_Shop", &CourseManager::Compele_Shop);
    Register("Compele_Buy", &CourseManager::Compele_Buy);
    Register("Compele_Skill_Toggle", &CourseManager::Compele_Skill_Toggle);
    Register("Compele_Skill_Load", &CourseManager::Compele_Skill_Load);
    Register("Compele_Attr", &CourseManager::Compele_Attr);
    Register("Compele_Attr_AddHP", &CourseManager::Compele_Attr_AddHP);
    Register("Compele_Attr_OK", &CourseManager::Compele_Attr_OK);
    Register("Compele_Packer", &CourseManager::Compele_Packer);
    Register("Compele_Draing", &CourseManager::Compele_Draing);
    Register("Compele_DragOut", &CourseManager::Compele_DragOut);
    Register("Compele_UseDrug", &CourseManager::Compele_UseDrug);
}

void CourseManager::Awake() { share = this; }

void CourseManager::Complete(int step) {
    const GameManager2D* battle = GameManager2D::share.Get();
    if (!battle || !battle->isCourse) return;
    // The step indexes the table unchecked and must stay within 0 to 13. Step 2 reads 0.5, so the
    // tip after the first skill follows half a second later.
    if (Course2D* window = Course2D::share.Get())
        window->OnCompele(step, kNextTipDelay[static_cast<size_t>(step)]);
}

// Course2D's stick listener calls this on each release, not just the first.
void CourseManager::Compele_Joystick() { Complete(0); }
void CourseManager::Compele_Atk() { Complete(1); }
void CourseManager::Compele_Skill() { Complete(2); }
void CourseManager::Compele_Shop() { Complete(3); }
// Dialogue::Hide calls this whenever the message box closes.
void CourseManager::Compele_Buy() { Complete(4); }
void CourseManager::Compele_Skill_Toggle() { Complete(5); }
void CourseManager::Compele_Skill_Load() { Complete(6); }
void CourseManager::Compele_Attr() { Complete(7); }
void CourseManager::Compele_Attr_AddHP() { Complete(8); }
void CourseManager::Compele_Attr_OK() { Complete(9); }
void CourseManager::Compele_Packer() { Complete(10); }
void CourseManager::Compele_Draing() { Complete(11); }
void CourseManager::Compele_DragOut() { Complete(12); }
// With a delay of 0, this asks for box 14, which shows if the window has one.
void CourseManager::Compele_UseDrug() { Complete(13); }
