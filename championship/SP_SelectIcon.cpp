/*
 * Links a portrait to its rung through the parent object, then passes clicks up to that rung and
 * shows the highlight on request.
 */
#include "championship/SP_SelectIcon.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "foundation/LevelEvent.h"

void SP_SelectIcon::Awake() {
    tween = gameObject->GetComponent<Tweener>();
    button = gameObject->GetComponent<Button>();
    if (Transform* parent = gameObject->transform.parent()) {
        levelEvent = parent->gameObject->GetComponent<LevelEvent>();
        if (Transform* mark = parent->Find("effect")) {
            effect = mark->gameObject;
            mark->gameObject->SetActive(false);
        }
    }
}

void SP_SelectIcon::OnClickCall() {
    if (LevelEvent* rung = levelEvent.Get()) rung->OnClick_SP();
}

// Relies on the references Awake stored; before that both are empty and nothing happens.
void SP_SelectIcon::SetSelect() {
    if (Tweener* pop = tween.Get()) pop->PlayForward();
    if (GameObject* mark = effect.Get()) mark->SetActive(true);
}
