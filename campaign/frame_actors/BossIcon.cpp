/*
 * Publishes the most recently awakened portrait holder through `share` and swaps its picture,
 * checking the id's range before it indexes the list.
 */
#include "campaign/frame_actors/BossIcon.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void BossIcon::Awake() { share = this; }

void BossIcon::SetBossIcon(int32_t id) {
    if (id < 0 || id >= static_cast<int32_t>(bossIcons.size())) {
        Log::Warn("BossIcon: no portrait " + std::to_string(id));
        return;
    }
    if (Image* image = bossIcon.Get()) image->sprite = bossIcons[static_cast<size_t>(id)];
}
