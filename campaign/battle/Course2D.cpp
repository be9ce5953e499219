/*
 * Moves the tutorial window from one tip box to the next. Start hides what is not yet taught and
 * hooks the stick's release to CourseManager, which calls back into OnCompele. That removes the
 * finished box and starts ShowNext, which waits before revealing the next box and control.
 */
#include "campaign/battle/Course2D.h"

#include "campaign/battle/CourseManager.h"
#include "campaign/battle/GameManager2D.h"
#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/joystick/VirtualJoystick.h"

namespace {
void SetShown(const std::vector<Weak<GameObject>>& objects, bool shown) {
    for (const Weak<GameObject>& object : objects)
        if (GameObject* go = object.Get()) go->SetActive(shown);
}
}  // namespace

void Course2D::Awake() { share = this; }

void Course2D::Start() {
    // The stick reports no step itself: letting it go after a move is the first step done.
    if (VirtualJoystick* stick = joystick.Get())
        stick->onMoveEnd.AddListener([] {
            if (CourseManager* course = CourseManager::share.Get()) course->Compele_Joystick();
        });
    const GameManager2D* battle = GameManager2D::share.Get();
    if (battle && battle->isCourse) {
        SetShown(_otherObj, false);
        SetShown(_courseObj, false);
    }
    for (size_t i = 1; i < _tipBoxs.size(); ++i)
        if (GameObject* box = _tipBoxs[i].Get()) box->SetActive(false);
}

void Course2D::OnDestroy() { SetShown(_otherObj, true); }

void Course2D::OnCompele(int courseIndex, float druation) {
    // Comes before the checks, so time runs again even when the step was already done or has no
    // box.
    Time::timeScale = 1;
    if (courseIndex < 0 || courseIndex >= static_cast<int>(_tipBoxs.size())) return;
    GameObject* box = _tipBoxs[static_cast<size_t>(courseIndex)].Get();
    // The box doubles as the record that its step is open: once it is destroyed, repeating the
    // step stops here.
    if (!box || box->IsDestroying()) return;
    box->SetActive(false);
    scene().Destroy(box);
    StartCoroutine(ShowNext(courseIndex, druation));
}

Routine Course2D::ShowNext(int courseIndex, float druation) {
    co_await WaitForSeconds{druation};
    const size_t i = static_cast<size_t>(courseIndex);
    // Step 1 reveals control 1 and box 2; a step past the end of either list reveals nothing from
    // it.
    if (i < _courseObj.size())
        if (GameObject* control = _courseObj[i].Get()) control->SetActive(true);
    if (i + 1 < _tipBoxs.size())
        if (GameObject* next = _tipBoxs[i + 1].Get()) next->SetActive(true);
}

void Course2D::OnProbe(Json& out) {
    // Stays -1 during the delay between two boxes, when the old one is gone and the next is still
    // hidden.
    int shown = -1;
    for (size_t i = 0; i < _tipBoxs.size() && shown < 0; ++i)
        if (const GameObject* box = _tipBoxs[i].Get(); box && box->activeSelf() && !box->IsDestroying())
            shown = static_cast<int>(i);
    out["step"] = shown;
}
