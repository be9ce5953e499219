/*
 * Opens and closes a tweened window and switches between its four pages. The pages' scale is the
 * only record of which one is shown: Turn sets it and OnProbe reads it back. Some of the page
 * methods also report the visit to CourseManager, after the page has been switched.
 */
#include "campaign/menus/Knapsack.h"

#include "campaign/battle/CourseManager.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweener.h"

void Knapsack::Awake() { share = this; }

void Knapsack::Turn(const Weak<GameObject>& page) {
    for (const Weak<GameObject>* each : {&skillWindow, &shopWindow, &attrWindow, &packWindow}) {
        // The argument is one of the four members, so its own entry gets scale 1 and the others 0.
        const float scale = *each == page ? 1.0f : 0.0f;
        if (GameObject* go = each->Get()) go->transform.SetLocalScale({scale, scale});
    }
}

void Knapsack::OnTurnSkillWindow() {
    Turn(skillWindow);
    if (CourseManager* course = CourseManager::share.Get()) course->Compele_Skill_Toggle();
}

void Knapsack::OnTurnShopWindow() { Turn(shopWindow); }

void Knapsack::OnTurnAttrWindow() {
    Turn(attrWindow);
    if (CourseManager* course = CourseManager::share.Get()) course->Compele_Attr();
}

void Knapsack::OnTurnPackWindow() {
    Turn(packWindow);
    if (CourseManager* course = CourseManager::share.Get()) course->Compele_Packer();
}

void Knapsack::OpenKnapsack() {
    if (Tweener* tween = tweenKanpsack.Get()) tween->PlayForward();
    isShow = true;
}

void Knapsack::CloseKnapsack() {
    if (Tweener* tween = tweenKanpsack.Get()) tween->PlayBackward();
    isShow = false;
    // Sets normal speed whatever the scale was before; no earlier value is kept or restored.
    Time::timeScale = 1;
}

void Knapsack::OnProbe(Json& out) {
    out["isShow"] = isShow;
    const char* page = "";
    const std::pair<const Weak<GameObject>*, const char*> pages[] = {
        {&skillWindow, "skill"}, {&shopWindow, "shop"}, {&attrWindow, "attr"}, {&packWindow, "pack"}};
    // Turn leaves scales of 0 or 1, and 0.5 tells them apart. If several pages are at full size,
    // the last in this order is reported; if none is, the name stays empty.
    for (const auto& [window, name] : pages)
        if (const GameObject* go = window->Get(); go && go->transform.localScale().x > 0.5f) page = name;
    out["page"] = page;
}
