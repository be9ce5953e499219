#include "campaign/menus/HeroInfoManager2D.h"

#include <string>
#include <utility>

#include "campaign/battle/GameManager2D.h"
#include "foundation/XmlNumber.h"

namespace {
const std::string kFile = "HeroInfo";
const std::string kPath = "/Infos/Info";
}  // namespace

void HeroInfoManager2D::Awake() {
    share = this;
    InitHeroIfno();
}

void HeroInfoManager2D::Start() { _heroDate = GameManager2D::currentHeroDate; }

void HeroInfoManager2D::InitHeroIfno() {
    heroInfoList = XmlManager::GetXml(kFile, kPath);
    for (const XmlElement& element : heroInfoList) {
        std::optional<HeroInfo> read = HeroInfo::FromXml(element, heroInfoList.file());
        if (!read) return;
        *heroInfo = *read;
    }
}

void HeroInfoManager2D::SaveHeroInfoToXml() {
    // The hero data shares this record, so its changes during the battle are what is saved.
    const std::pair<const char*, float> values[] = {
        {"hp", heroInfo->hp}, {"mp", heroInfo->mp}, {"atk", heroInfo->atk}, {"def", heroInfo->defend}};
    for (const auto& [key, value] : values) {
        if (!XmlManager::SetXml(kFile, kPath, key, XmlNumber::FloatText(value))) return;
    }
}

void HeroInfoManager2D::SetMoneyToXML(int32_t money) {
    XmlManager::SetXml(kFile, kPath, "money", std::to_string(money));
}
