/*
 * Adds a random hint to the campaign's loading screen, once the base Start has run, and supplies
 * the scene to load.
 */
#include "championship/SP_Loading.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "foundation/SP_GameSetting.h"

void SP_Loading::Start() {
    Loading::Start();
    Text* text = tipText.Get();
    if (text && !tips.empty())
        text->text = tips[static_cast<size_t>(Random::Range(0, static_cast<int>(tips.size())))];
}

int32_t SP_Loading::NextScene() const { return SP_GameSetting::nextLevelId; }
