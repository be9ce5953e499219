/*
 * Reads the skill records into a map by id at Awake and answers lookups from that map. The two
 * setters write to the file through XmlManager and never touch the map, so a lookup after a write
 * still gives the old state. The static helpers build a skill's icon path and damage text from its
 * id alone.
 */
#include "campaign/menus/SkillManager2D.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/XmlFields.h"

namespace {
const std::string kFile = "SkillInfo";
const std::string kPath = "/Infos/skill";
// Skills 2001 to 2004 hit for attack times (id - kFactorBase).
constexpr int32_t kFirstFactorSkill = 2001;
constexpr int32_t kLastFactorSkill = 2004;
constexpr int32_t kFactorBase = 1998;
}  // namespace

void SkillManager2D::Awake() {
    share = this;
    InitSKillDict();
}

void SkillManager2D::InitSKillDict() {
    // Without this a second read would find each id already present and drop the rows as repeats.
    dict.clear();
    skillInfoList = XmlManager::GetXml(kFile, kPath);
    for (const XmlElement& element : skillInfoList) {
        XmlFields fields(skillInfoList, element);
        const SkillInfo2D info = SkillInfo2D::FromXml(fields);
        // The first row with an id wins.
        if (dict.count(info.id)) {
            Log::Warn(skillInfoList.file() + ": " + element.path() + " skill " + std::to_string(info.id) +
                      " repeats its id; left out");
            continue;
        }
        dict[info.id] = info;
    }
}

const SkillInfo2D* SkillManager2D::GetSkillInfoById(int32_t skillId) const {
    const auto found = dict.find(skillId);
    return found == dict.end() ? nullptr : &found->second;
}

void SkillManager2D::SetSkillBuyState(int32_t skillId, bool isBuy) {
    XmlManager::SetXml(kFile, kPath, skillId, "BS", isBuy ? "1" : "0");
}

void SkillManager2D::SetSKillLockState(int32_t skillId, bool isLock) {
    XmlManager::SetXml(kFile, kPath, skillId, "LS", isLock ? "1" : "0");
}

SpriteRef SkillManager2D::Icon(int32_t skillId) {
    return Sprite::Create("button/" + std::to_string(skillId));
}

std::string SkillManager2D::DamageText(int32_t skillId) {
    // For example, 2003 gives 2003 - 1998 = 5, shown as "ATK*5".
    const bool known = skillId >= kFirstFactorSkill && skillId <= kLastFactorSkill;
    return "ATK*" + std::to_string(known ? skillId - kFactorBase : 0);
}
