/*
 * Runs one coroutine from Start that shows a list of objects in turn and then destroys its own.
 */
#include "campaign/hero/SkillEffect03.h"

#include "campaign/battle/GameManager2D.h"
#include "campaign/hero/HeroAttack.h"
#include "engine/core/Scene.h"

void SkillEffect03::Start() {
    _heroAttack = GameManager2D::currentHeroAttack;
    StartCoroutine(HieAndShow());
}

Routine SkillEffect03::HieAndShow() {
    for (const Weak<GameObject>& entry : effects) {
        if (GameObject* go = entry.Get()) go->SetActive(true);
        co_await WaitForSeconds{0.1f};
        // Looked up again because the entry may have been destroyed during the wait.
        if (GameObject* go = entry.Get()) go->SetActive(false);
    }
    scene().Destroy(gameObject);
}
