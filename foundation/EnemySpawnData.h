#pragma once
#include <cstdint>

#include "foundation/XmlFields.h"

/// One enemy of a level: what it is, how strong, and where it stands. Copied by value.
class EnemySpawnData {
public:
    /// Kind of enemy and name of its template; above 2000 a boss.
    int32_t enemyId = 0;
    /// Starting hit points.
    int32_t hp = 0;
    int32_t atk = 0;
    /// Seconds between the enemy's decisions.
    float thinkTime = 0;
    /// Coins dropped when it dies.
    int32_t addMoney = 0;
    /// Its place on the level, world units, inside the walkable band.
    float posX = 0;
    float posY = 0;

    /// One "/Infos/level<n>/Info" element of "EnemyList" ("enemyId", "hp", "atk", "thinkTime",
    /// "addMoney", "posX", "posY"). A bad value takes its default (XmlFields).
    static EnemySpawnData FromXml(XmlFields& fields);
};
