/*
 * Loads the boss roster from XML at Awake and later spawns the boss the game settings select. Each
 * record is read in full and checked for a repeated id before it enters both the list and the map,
 * so the two hold the same bosses. Spawning looks the id up in the map, so LoadXml must have run
 * first.
 */
#include "championship/SP_BossManager.h"

#include <string>

#include "championship/SP_BossAI.h"
#include "championship/SP_DataFile.h"
#include "championship/SP_SpawnManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/xml/XmlDocument.h"
#include "foundation/SP_GameSetting.h"
#include "foundation/XmlManager.h"

namespace {
const char* const kFile = "SP/xml/EnemyList";

// Fills `d` from one "Info"; false (logged) at the first missing or bad attribute.
bool ReadRecord(const XmlElement& e, SP_EnemyData& d) {
    using F = SP_DataFile;
    auto i = [&e](const char* a, ValueRange<int32_t> r, int32_t& out) { return F::Int(e, a, kFile, r, out); };
    auto f = [&e](const char* a, ValueRange<float> r, float& out) { return F::Float(e, a, kFile, r, out); };
    // The && chain stops at the first attribute that fails, leaving `d` partly filled; LoadXml
    // then drops that record.
    return i("hp", F::health, d.HP) && i("mp", F::points, d.MP) && i("atkPoint", F::points, d.atkPoint) &&
           i("skill1Point", F::points, d.skill1Point) && i("skill2Point", F::points, d.skill2Point) &&
           i("skill1CostMP", F::points, d.skill1CostMP) && i("skill2CostMP", F::points, d.skill2CostMP) &&
           f("atkRate", F::seconds, d.atkRate) && f("moveSpeed", F::distance, d.moveSpeed) &&
           f("skillRate", F::seconds, d.skillRate) && f("dis_min", F::distance, d.dis_min) &&
           f("dis_min_y", F::distance, d.dis_min_y) && i("enemyId", F::bossId, d.enemyId) &&
           i("addHP", F::points, d.addHP) && i("addMoney", F::points, d.addMoeny) &&
           f("thinkTime", F::seconds, d.thinkTime) && i("icon", F::index, d.icon) &&
           f("posX", F::distance, d.posX) && f("posY", ValueRanges::position, d.posY) &&
           f("anglyValue", F::fraction, d.anglyValue) && f("anxiousValue", F::fraction, d.anxiousValue);
}
}  // namespace

void SP_BossManager::Awake() {
    share = this;
    LoadXml();
}

bool SP_BossManager::LoadXml() {
    // Both containers are emptied before the file is opened, so a repeated call cannot mix old and
    // new records, and a failed open leaves the roster empty.
    enemyDataList.clear();
    myDict.clear();
    XmlDocument xmlDoc;
    if (!XmlManager::LoadReadOnly(kFile, xmlDoc)) return false;
    for (const XmlElement& e : xmlDoc.SelectNodes("/Infos/Info")) {
        SP_EnemyData d;
        if (!ReadRecord(e, d)) return false;
        // Tested before either container is written. With ids 3001, 3002, 3001 the first two
        // records stay, the third is refused and the result is false.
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
    // An unknown id gives a default record rather than an error, which is why SpawnEnemy asks
    // HasEnemy first.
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
    // The record is handed over only after the object exists; a boss without this component is
    // still returned, just without the record.
    if (SP_BossAI* ai = boss->GetComponent<SP_BossAI>()) ai->SetEnemyData(data);
    return boss;
}
