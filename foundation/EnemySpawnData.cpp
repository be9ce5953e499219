/*
 * Builds one enemy's spawn record by value from its XML fields, each read with its own ValueRanges
 * entry; both coordinates share the position range, and nothing is kept between calls.
 */
#include "foundation/EnemySpawnData.h"

#include "foundation/ValueRanges.h"

EnemySpawnData EnemySpawnData::FromXml(XmlFields& fields) {
    EnemySpawnData data;
    data.enemyId = fields.Int("enemyId", ValueRanges::enemyId);
    data.hp = fields.Int("hp", ValueRanges::enemyHp);
    data.atk = fields.Int("atk", ValueRanges::enemyAttack);
    data.thinkTime = fields.Float("thinkTime", ValueRanges::thinkTime);
    data.addMoney = fields.Int("addMoney", ValueRanges::reward);
    data.posX = fields.Float("posX", ValueRanges::position);
    data.posY = fields.Float("posY", ValueRanges::position);
    return data;
}
