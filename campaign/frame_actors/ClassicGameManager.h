#pragma once
#include <cstdint>
#include <map>

#include "campaign/battle/GameManager2D.h"
#include "engine/core/Template.h"

/// The battle manager of a classic battle: the campaign's battle with the frame-animated family.
/// The level's foes ("EnemyList") are placed at once, awake, under the enemy parent as
/// frame-animated foes (ordinary ids as EnemyAI2D, boss ids as their Boss) instead of being queued;
/// a win opens the next level of the level list ("level_01") and keeps no campaign records; the
/// revive and the result reach Hero2D.
class ClassicGameManager : public GameManager2D {
public:
    /// The frame-animated foe of each enemy id. Scene.
    std::map<int32_t, Template> foes;

    /// The campaign's battle start; a level that opens the campaign's tutorial starts at once here.
    void Awake() override;
    void InitEnemy() override;
    void SetLevelState(int32_t levelId, int32_t state) override;
    void SaveData() override;

protected:
    void LockHero() override;
    void ReviveHero() override;
};
