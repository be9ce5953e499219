/*
 * Pairs the loaded levels with the scene's buttons by index once on waking, then tints one picture
 * every frame. Awake loads the list, chooses the pictures and leaves behind a weak reference to
 * the image that Update colours; the probe reads the same list and buttons back. Levels beyond the
 * last button get only a warning, and buttons beyond the last level stay as the scene has them.
 */
#include "campaign/menus/LevelManager.h"

#include <cmath>
#include <string>

#include "campaign/menus/LevelSystem.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/LevelEvent.h"

namespace {
// Every third level is a boss level: positions 2, 5, 8 and 11 of the row.
constexpr size_t kBossEvery = 3;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void LevelManager::Awake() {
    m_levels = LevelSystem::LoadLevels();
    if (levelItems.size() < m_levels.size())
        Log::Warn("LevelManager: " + std::to_string(m_levels.size()) + " levels but only " +
                  std::to_string(levelItems.size()) + " buttons; the rest are not shown");
    for (size_t i = 0; i < m_levels.size() && i < levelItems.size(); ++i) {
        Button* button = levelItems[i].Get();
        if (!button) continue;
        const Level& level = m_levels[i];
        if (LevelEvent* event = button->gameObject->GetComponent<LevelEvent>()) event->SetLevelInfo(level);
        Image* image = button->gameObject->GetComponent<Image>();
        // Index 5 is a boss, as 5 % 3 is 2, and 5 / 3 = 1 picks the second boss picture. Index 14
        // would need picture 4 of an array of 4, so the size check makes it an ordinary level.
        const bool boss = i % kBossEvery == kBossEvery - 1 && i / kBossEvery < bossLockSprie.size();
        if (image) {
            if (boss)
                image->sprite =
                    level.UnLock ? bossUnLockSprie[i / kBossEvery] : bossLockSprie[i / kBossEvery];
            else
                image->sprite = level.UnLock ? UnLockSprite : LockSprite;
        }
        button->SetInteractable(level.UnLock);
        // An open level whose successor is locked. If the list has several such places the last
        // one wins; a fully open list has none, so nothing pulses.
        const bool newest = level.UnLock && i + 1 < m_levels.size() && !m_levels[i + 1].UnLock;
        if (newest) pulsing_ = image;
    }
}

void LevelManager::Update() {
    Image* image = pulsing_.Get();
    // The pulse length is a divisor below, so zero or less turns the pulse off.
    if (!image || pulseSeconds <= 0) return;
    pulseTime_ += Time::unscaledDeltaTime;
    // Back and forth: 0 to 1 over one pulse, then back.
    const float phase = std::fmod(pulseTime_ / pulseSeconds, 2.0f);
    // With pulseSeconds 0.5 and 0.75 seconds gone the phase is 1.5, so t is 0.5 on the way back
    // and each channel is 1 - 0.5 * 0.5 = 0.75.
    const float t = phase <= 1 ? phase : 2 - phase;
    image->color = {1 + (kGrey.r - 1) * t, 1 + (kGrey.g - 1) * t, 1 + (kGrey.b - 1) * t, 1};
}

void LevelManager::OnProbe(Json& out) {
    Json levels = Json::MakeArray();
    for (size_t i = 0; i < m_levels.size(); ++i) {
        Json level = Json::MakeObject();
        level["id"] = m_levels[i].ID;
        level["unlock"] = m_levels[i].UnLock;
        // A level without a button is reported as not interactable.
        const Button* button = i < levelItems.size() ? levelItems[i].Get() : nullptr;
        level["interactable"] = button != nullptr && button->interactable();
        levels.Push(level);
    }
    out["levels"] = levels;
    const Image* image = pulsing_.Get();
    out["pulsing"] = image ? image->gameObject->name : std::string();
}
