#include "campaign/menus/SkillManager2D.h"

#include <string>

namespace {
const std::string kFile = "SkillInfo";
const std::string kPath = "/Infos/skill";
}  // namespace

void SkillManager2D::Awake() {
    share = this;
    InitSKillDict();
}

void SkillManager2D::InitSKillDict() {
    dict.clear();
    skillInfoList = XmlManager::GetXml(kFile, kPath);
    for (const XmlElement& element : skillInfoList) {
        XmlFields fields(skillInfoList, element);
        const SkillInfo2D info = SkillInfo2D::FromXml(fields);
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
