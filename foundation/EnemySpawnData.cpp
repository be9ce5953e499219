#include "foundation/EnemySpawnData.h"

#include "foundation/XmlNumber.h"

std::optional<EnemySpawnData> EnemySpawnData::FromXml(const XmlElement& element, std::string_view file) {
    EnemySpawnData data;
    const bool ok = XmlNumber::ReadInt(element, "enemyId", file, data.enemyId) &&
                    XmlNumber::ReadInt(element, "hp", file, data.hp) &&
                    XmlNumber::ReadInt(element, "atk", file, data.atk) &&
                    XmlNumber::ReadFloat(element, "thinkTime", file, data.thinkTime) &&
                    XmlNumber::ReadInt(element, "addMoney", file, data.addMoney) &&
                    XmlNumber::ReadFloat(element, "posX", file, data.posX) &&
                    XmlNumber::ReadFloat(element, "posY", file, data.posY);
    if (!ok) return std::nullopt;
    return data;
}
