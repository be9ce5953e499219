#include "championship/SP_BossManager.h"

#include <string>

#include "championship/SP_BossAI.h"
#include "championship/SP_SpawnManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/xml/XmlDocument.h"
#include "foundation/SP_GameSetting.h"
#include "foundation/XmlManager.h"
#include "foundation/XmlNumber.h"

namespace {
const char* const kFile = "SP/xml/EnemyList";

// Fills `d` from one "Info"; false (logged by XmlNumber) at the first missing or bad attribute.
bool ReadRecord(const XmlElement& e, SP_EnemyData& d) {
    return XmlNumber::ReadInt(e, "hp", kFile, d.HP) && XmlNumber::ReadInt(e, "mp", kFile, d.MP) &&
           XmlNumber::ReadInt(e, "atkPoint", kFile, d.atkPoint) &&
           XmlNumber::ReadInt(e, "skill1Point", kFile, d.skill1Point) &&
           XmlNumber::ReadInt(e, "skill2Point", kFile, d.skill2Point) &&
           XmlNumber::ReadInt(e, "skill1CostMP", kFile, d.skill1CostMP) &&
           XmlNumber::ReadInt(e, "skill2CostMP", kFile, d.skill2CostMP) &&
           XmlNumber::ReadFloat(e, "atkRate", kFile, d.atkRate) &&
           XmlNumber::ReadFloat(e, "moveSpeed", kFile, d.moveSpeed) &&
           XmlNumber::ReadFloat(e, "skillRate", kFile, d.skillRate) &&
           XmlNumber::ReadFloat(e, "dis_min", kFile, d.dis_min) &&
           XmlNumber::ReadFloat(e, "dis_min_y", kFile, d.dis_min_y) &&
           XmlNumber::ReadInt(e, "enemyId", kFile, d.enemyId) && XmlNumber::ReadInt(e, "addHP", kFile, d.addHP) &&
           XmlNumber::ReadInt(e, "addMoney", kFile, d.addMoeny) &&
           XmlNumber::ReadFloat(e, "thinkTime", kFile, d.thinkTime) &&
           XmlNumber::ReadInt(e, "icon", kFile, d.icon) && XmlNumber::ReadFloat(e, "posX", kFile, d.posX) &&
           XmlNumber::ReadFloat(e, "posY", kFile, d.posY) &&
           XmlNumber::ReadFloat(e, "anglyValue", kFile, d.anglyValue) &&
           XmlNumber::ReadFloat(e, "anxiousValue", kFile, d.anxiousValue);
}
}  // namespace

void SP_BossManager::Awake() {
    share = this;
    LoadXml();
}

bool SP_BossManager::LoadXml() {
    enemyDataList.clear();
    myDict.clear();
    XmlDocument xmlDoc;
    if (!XmlManager::LoadReadOnly(kFile, xmlDoc)) return false;
    for (const XmlElement& e : xmlDoc.SelectNodes("/Infos/Info")) {
        SP_EnemyData d;
        if (!ReadRecord(e, d)) return false;
        if (myDict.contains(d.enemyId)) {
            Log::Error(std::string(kFile) + ": Info enemyId=\"" + std::to_string(d.enemyId) +
                       "\" is listed twice; the roster stops there");
            return false;
        }
        enemyDataList.push_back(d);
        myDict[d.enemyId] = d;
    }
    return true;
}

SP_EnemyData SP_BossManager::GetDataByEnemyId(int32_t _enemyId) const {
    const auto it = myDict.find(_enemyId);
    return it == myDict.end() ? SP_EnemyData{} : it->second;
}

GameObject* SP_BossManager::SpawnEnemy() {
    const int32_t id = SP_GameSetting::curEnemyId;
    SP_SpawnManager* spawner = SP_SpawnManager::share();
    if (!HasEnemy(id) || !spawner) {
        Log::Error("SP_BossManager: boss " + std::to_string(id) + " is not in the roster; no boss spawned");
        return nullptr;
    }
    const SP_EnemyData data = GetDataByEnemyId(id);
    GameObject* boss = spawner->SpawnEnemy(std::to_string(id), {data.posX, data.posY});
    if (!boss) return nullptr;
    if (SP_BossAI* ai = boss->GetComponent<SP_BossAI>()) ai->SetEnemyData(data);
    return boss;
}
