/*
 * Loads the level list once at start and creates one button for each entry, handing every button
 * the level it stands for.
 */
#include "campaign/menus/Main.h"

#include <string>

#include "campaign/menus/LevelSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/LevelEvent.h"

void Main::Start() {
    m_levels = LevelSystem::LoadLevels();
    GameObject* grid = scene().Find("UI Root/LevelManager/Grid");
    if (!grid || !levelItem.build) {
        Log::Warn("Main: no \"UI Root/LevelManager/Grid\" or no level button template; no level buttons");
        return;
    }
    for (size_t i = 0; i < m_levels.size(); ++i) {
        GameObject* item = scene().Instantiate(levelItem, &grid->transform);
        // A button that could not be made is skipped, and the later ones keep their list
        // positions.
        if (!item) continue;
        if (Transform* mask = item->transform.Find("mask")) mask->gameObject->SetActive(!m_levels[i].UnLock);
        item->transform.SetLocalScale({1, 1});
        if (LevelEvent* event = item->GetComponent<LevelEvent>()) event->SetLevelInfo(m_levels[i]);
        // Counted from zero whatever the level's id: the first button is "Level0".
        item->name = "Level" + std::to_string(i);
    }
}
