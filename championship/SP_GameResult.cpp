/*
 * Fills the result panel: SetWin and SetLose swap the title sprite, then copy the match clock as
 * it stands at that moment, or 0 when there is no live match manager.
 */
#include "championship/SP_GameResult.h"

#include <string>

#include "championship/SP_GameManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SP_GameResult::Awake() { share = this; }

void SP_GameResult::SetWin() {
    ShowTitle(sp_win);
    UpdateContent();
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
}
