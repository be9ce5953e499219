/*
 * Runs a classic battle on top of GameManager2D. After the base start it skips the tutorial, and
 * after the base InitEnemy it turns the records in mSpawnDataList straight into registered foes.
 * The other overrides pass the level state to LevelSystem, store the money, and hand locking and
 * revival to Hero2D::share, doing nothing when there is no hero.
 */
#include "campaign/frame_actors/ClassicGameManager.h"

#include <string>

#include "campaign/battle/CharacterManager.h"
#include "campaign/frame_actors/Boss.h"
#include "campaign/frame_actors/EnemyAI2D.h"
#include "campaign/frame_actors/Hero2D.h"
#include "campaign/menus/LevelSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/GameSetting.h"

void ClassicGameManager::Awake() {
    GameManager2D::Awake();
    // Without a tutorial the base start stands as it is; otherwise the lines below open the battle
    // themselves, half a second before PlayReadyGo.
    if (!isCourse) return;
    // The tutorial belongs to the campaign's hero.
    isCourse = false;
    for (const Weak<GameObject>& window : {courseWindow, courseBg})
        if (GameObject* go = window.Get()) go->SetActive(false);
    if (GameObject* controls = fightControls.Get()) controls->SetActive(true);
    GameSetting::isGame = true;
    Invoke("PlayReadyGo", 0.5f);
}

void ClassicGameManager::InitEnemy() {
    GameManager2D::InitEnemy();
    GameObject* parent = mEnemyParent.Get();
    for (const EnemySpawnData& data : mSpawnDataList) {
        const auto foe = foes.find(data.enemyId);
        if (foe == foes.end() || !foe->second.build) {
            Log::Warn("ClassicGameManager: no frame-animated foe for enemy " + std::to_string(data.enemyId) +
                      "; it is left out");
            continue;
        }
        GameObject* go = scene().Instantiate(foe->second, {data.posX, data.posY}, 0,
                                             parent ? &parent->transform : nullptr);
        if (!go) continue;
        // The counter goes up only once a foe exists, so skipped records leave no gap in the
        // names.
        go->name = "enemy" + std::to_string(_enemyCount++);
        if (EnemyAI2D* enemy = go->GetComponent<EnemyAI2D>()) enemy->SetEnemyInfo(data);
        if (Boss* boss = go->GetComponent<Boss>()) boss->SetEnemyInfo(data);
        if (CharacterManager* registry = CharacterManager::share()) registry->AddCharacter(go);
    }
    // The records are used up here, so none is left in the list to be placed a second time.
    mSpawnDataList.clear();
}

void ClassicGameManager::SetLevelState(int32_t levelId, int32_t state) {
    LevelSystem::SetLevels(levelId, state);
}

void ClassicGameManager::SaveData() { SaveMyMoneyToXml(); }

void ClassicGameManager::LockHero() {
    if (Hero2D* hero = Hero2D::share.Get()) hero->LockControl();
}

void ClassicGameManager::ReviveHero() {
    if (Hero2D* hero = Hero2D::share.Get()) hero->OnRelive();
}
