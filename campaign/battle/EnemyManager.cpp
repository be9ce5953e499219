/*
 * Wakes sleeping enemies by their distance to the hero. Update first finds the hero through
 * GameManager2D's movement slot, then on check frames copies the registry's list and switches on
 * the live entries in range. GameManager2D::EnemySpawn supplies both sides of this: it registers
 * the enemies and sets canShowEnemy when its queue runs out.
 */
#include "campaign/battle/EnemyManager.h"

#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/enemies/EnemyId.h"
#include "campaign/hero/HeroMove.h"
#include "engine/core/Json.h"
#include "foundation/GameSetting.h"

namespace {
// The wake check runs every this many frames.
constexpr int kCheckEveryFrames = 20;
}  // namespace

void EnemyManager::Awake() { share = this; }

void EnemyManager::Update() {
    // The frame that finds the hero does no check; if the hero's object goes away, the search
    // starts again.
    if (!target) {
        if (Component* heroMove = GameManager2D::currentHeroMove.Get()) target = heroMove->gameObject;
        return;
    }
    count += 1;
    if (count % kCheckEveryFrames != 0 || !canShowEnemy || !GameSetting::isGame) return;
    if (transform->childCount() == 0) return;

    CharacterManager* registry = CharacterManager::share();
    if (!registry) return;
    enemysList = registry->GetEnemyList();
    const Vector2 heroPos = target->transform.position();
    for (const Weak<GameObject>& entry : enemysList) {
        GameObject* enemy = entry.Get();
        if (!enemy) continue;
        // Strictly nearer than wakeDistance: at 2.9 units an enemy wakes, at exactly 3 it sleeps
        // on.
        if (Vector2::Distance(enemy->transform.position(), heroPos) >= wakeDistance) continue;
        enemy->SetActive(true);
        const Enemy* actor = enemy->GetComponent<Enemy>();
        // Reached at every check while a boss is near; ShowBossWarn itself ignores the repeats.
        if (actor && EnemyId::IsBoss(actor->enemyId)) {
            if (GameManager2D* battle = GameManager2D::share.Get()) battle->ShowBossWarn();
        }
    }
}

void EnemyManager::OnProbe(Json& out) {
    out["canShowEnemy"] = canShowEnemy;
    Json enemies = Json::MakeArray();
    GameManager2D* battle = GameManager2D::share.Get();
    if (GameObject* parent = battle ? battle->mEnemyParent.Get() : nullptr) {
        for (Transform* child : parent->transform.children()) {
            Json entry = Json::MakeObject();
            const Enemy* actor = child->gameObject->GetComponent<Enemy>();
            entry["id"] = actor ? actor->enemyId : 0;
            entry["name"] = child->gameObject->name;
            entry["x"] = child->position().x;
            entry["y"] = child->position().y;
            entry["active"] = child->gameObject->activeSelf();
            enemies.Push(std::move(entry));
        }
    }
    out["enemies"] = std::move(enemies);
}
