#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "championship/SP_EnemyData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class GameObject;

/// The boss roster: reads the read-only resource "SP/xml/EnemyList" (never a copy in the data
/// folder) and spawns the boss SP_GameSetting::curEnemyId names. One per arena.
class SP_BossManager : public Component {
public:
    /// The live roster; empty once its object is gone.
    static inline Weak<SP_BossManager> share;
    /// Records in file order, and by boss id.
    std::vector<SP_EnemyData> enemyDataList;
    std::map<int32_t, SP_EnemyData> myDict;
    /// Boss-bar portraits, indexed by a record's `icon`. Scene.
    std::vector<SpriteRef> bossIcons;

    /// Sets `share` and reads the roster, so it is there before any first frame.
    void Awake() override;
    /// Reads the roster. A record with a missing or bad attribute, or an id already read, stops
    /// the read there with one log line; the records before it stay. False when the file is
    /// missing, does not parse, or the read stopped.
    bool LoadXml();
    /// The record of that boss; all zero when the roster has none.
    SP_EnemyData GetDataByEnemyId(int32_t _enemyId) const;
    /// True when the roster holds that boss.
    bool HasEnemy(int32_t _enemyId) const { return myDict.contains(_enemyId); }
    /// Spawns the boss of SP_GameSetting::curEnemyId at its record's place and hands it the
    /// record. Returns it, or nullptr when the roster or the templates have no such boss.
    GameObject* SpawnEnemy();
};
