/*
 * Keeps the battle's lists of characters and rations how many enemies may attack at once.
 * AddCharacter fills the lists, and TakeAttackSlot and LeaveAttackSlot manage the places in
 * attackers_. The cap also counts bosses near currentHero, which BossesAtHand finds through
 * enemyList. Since entries are weak, a destroyed enemy frees its place without calling
 * LeaveAttackSlot.
 */
#include "campaign/battle/CharacterManager.h"

#include <algorithm>
#include <cstdint>

#include "campaign/battle/BattleFeel.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/enemies/EnemyId.h"
#include "engine/core/Time.h"
#include "foundation/Tags.h"

void CharacterManager::Awake() { _share = this; }

void CharacterManager::OnDestroy() {
    characterList.clear();
    herosList.clear();
}

void CharacterManager::AddCharacter(GameObject* go) {
    if (!go) return;
    characterList.emplace_back(go);
    if (!go->CompareTag(Tags::Hero)) enemyList.emplace_back(go);
}

void CharacterManager::RemoveCharacter(GameObject* go) {
    // Erases the first match, so a character added twice stays listed once.
    auto it = std::find_if(characterList.begin(), characterList.end(),
                           [go](const Weak<GameObject>& entry) { return entry.Get() == go; });
    if (it != characterList.end()) characterList.erase(it);
}

bool CharacterManager::TakeAttackSlot(GameObject* enemy) {
    // Places of enemies that are gone are free again.
    std::erase_if(attackers_, [](const Weak<GameObject>& a) { return !a; });
    // Checked before the cap, so a holder keeps its place even when an approaching boss has since
    // filled the limit.
    for (const Weak<GameObject>& a : attackers_)
        if (a.Get() == enemy) return true;
    // With a cap of 3, two holders and one boss at hand give 2 + 1 >= 3, and a newcomer is
    // refused.
    if (static_cast<int32_t>(attackers_.size()) + BossesAtHand() >= BattleFeel::maxAttackers) return false;
    attackers_.emplace_back(enemy);
    return true;
}

int32_t CharacterManager::BossesAtHand() {
    // Counted once a frame: every enemy asks.
    if (bossesCountedAt_ == Time::frameCount) return bossesAtHand_;
    // Stamped before the hero check, so a missing hero also caches 0 for the rest of the frame.
    bossesCountedAt_ = Time::frameCount;
    bossesAtHand_ = 0;
    const GameObject* hero = currentHero.Get();
    if (!hero) return 0;
    int32_t& bosses = bossesAtHand_;
    for (const Weak<GameObject>& entry : enemyList) {
        const GameObject* go = entry.Get();
        // Asked first: a resting enemy of the pool needs no search of its components.
        if (!go || !go->activeInHierarchy()) continue;
        const Enemy* enemy = go->GetComponent<Enemy>();
        if (!enemy || !EnemyId::IsBoss(enemy->enemyId) || enemy->isDead || enemy->isBigDamage) continue;
        if (Vector2::Distance(go->transform.position(), hero->transform.position()) <=
            BattleFeel::waitDistance)
            ++bosses;
    }
    return bosses;
}

void CharacterManager::LeaveAttackSlot(GameObject* enemy) {
    std::erase_if(attackers_, [enemy](const Weak<GameObject>& a) { return !a || a.Get() == enemy; });
}

void CharacterManager::AddHero(Component* hero) {
    if (hero) herosList.emplace_back(hero);
}

Component* CharacterManager::GetCurrentHero(int index) const {
    if (index < 0 || index >= static_cast<int>(herosList.size())) return nullptr;
    return herosList[static_cast<size_t>(index)].Get();
}
