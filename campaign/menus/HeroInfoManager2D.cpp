/*
 * Moves the hero profile between a shared record in memory and an XML file. Awake loads the file,
 * and Start picks up the hero data, whose own record then takes precedence whenever attributes are
 * saved. The coin balance is passed in by the caller for each write.
 */
#include "campaign/menus/HeroInfoManager2D.h"

#include <string>
#include <utility>

#include "campaign/battle/GameManager2D.h"
#include "campaign/hero/HeroDate.h"
#include "engine/core/Number.h"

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
    // Values are assigned into the existing record instead of a new one, so whoever already shares
    // the pointer sees what was loaded.
    for (const XmlElement& element : heroInfoList) {
        XmlFields fields(heroInfoList, element);
        *heroInfo = HeroInfo::FromXml(fields);
    }
}

// The attribute window may have handed the hero data another record: the hero's is saved.
const HeroInfo& HeroInfoManager2D::SavedProfile() const {
    const HeroDate* date = _heroDate.Get();
    // Falls back to the own record while the hero data is absent, as it is before Start, or holds
    // no record.
    return date && date->heroInfo ? *date->heroInfo : *heroInfo;
}

void HeroInfoManager2D::SaveHeroInfoToXml() {
    const HeroInfo& info = SavedProfile();
    const std::pair<const char*, float> values[] = {
        {"hp", info.hp}, {"mp", info.mp}, {"atk", info.atk}, {"def", info.defend}};
    for (const auto& [key, value] : values) {
        // Stops at the first failed write; fields earlier in the list have already been written by
        // then.
        if (!XmlManager::SetXml(kFile, kPath, key, Number::Text(value))) return;
    }
}

void HeroInfoManager2D::SaveHeroInfoAndMoneyToXml(int32_t money) {
    const HeroInfo& info = SavedProfile();
    // Passing all five fields in one call avoids a file with new attributes but the old balance.
    XmlManager::SetXml(kFile, kPath,
                       {{"hp", Number::Text(info.hp)},
                        {"mp", Number::Text(info.mp)},
                        {"atk", Number::Text(info.atk)},
                        {"def", Number::Text(info.defend)},
                        {"money", std::to_string(money)}});
}

void HeroInfoManager2D::SetMoneyToXML(int32_t money) {
    XmlManager::SetXml(kFile, kPath, "money", std::to_string(money));
}
