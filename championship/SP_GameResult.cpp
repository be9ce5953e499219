#include "championship/SP_GameResult.h"

#include <string>

#include "championship/SP_GameManager.h"
#include "championship/SP_PauseMenu.h"
#include "championship/SP_SelectManager.h"
#include "championship/SP_UI.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SP_GameSetting.h"

void SP_GameResult::Awake() { share = this; }

void SP_GameResult::SetWin() {
    ShowTitle(sp_win);
    UpdateContent();
    SP_SelectManager::SetLevel(SP_GameSetting::curLevelId + 1);
}

void SP_GameResult::SetLose() {
    ShowTitle(sp_lose);
    UpdateContent();
}

void SP_GameResult::ShowTitle(const SpriteRef& sprite) {
    if (Image* image = title.Get()) image->sprite = sprite;
}

void SP_GameResult::UpdateContent() {
    const SP_GameManager* manager = SP_GameManager::share.Get();
    if (Text* text = time_text.Get()) text->text = std::to_string(manager ? manager->gameTime_current : 0);
    const SP_UI* counter = SP_UI::share.Get();
    if (Text* text = combo_text.Get()) text->text = std::to_string(counter ? counter->maxCombo : 0);
}

void SP_GameResult::OnClick_Menu() { SP_PauseMenu::OnClick_Menu(); }

void SP_GameResult::OnClick_Restart() { SP_PauseMenu::OnClick_Restrat(); }

void SP_GameResult::OnClick_Continue() {
    SP_GameSetting::nextLevelId = SP_GameSetting::scene_select;
    SceneManager::LoadScene(SP_GameSetting::scene_loading);
}
