#include "campaign/enemies/Enemy.h"

void Enemy::SetEnemyInfo(const EnemySpawnData& data) {
    enemyId = data.enemyId;
    hp = data.hp;
    atkPoint = data.atk;
    thinkTime = data.thinkTime;
    addMoney = data.addMoney;
    mStartHP = hp;
}
