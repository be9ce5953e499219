#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/HeroInfo.h"
#include "foundation/XmlManager.h"

class HeroDate;

/// Loads the hero profile from "HeroInfo" when the battle scene is created and writes its four
/// attributes and the coin balance back. One per battle scene.
class HeroInfoManager2D : public Component {
public:
    /// The live instance; empty once its object is gone.
    static inline Weak<HeroInfoManager2D> share;

    /// The elements last read from the profile file.
    XmlNodeList heroInfoList;
    /// The hero data, from GameManager2D::currentHeroDate before the first frame.
    Weak<HeroDate> _heroDate;
    /// The profile. The hero data and the attribute window hold this same record.
    std::shared_ptr<HeroInfo> heroInfo = std::make_shared<HeroInfo>();

    /// Sets `share` and loads the profile.
    void Awake() override;
    /// Takes the hero data from the battle manager's slot.
    void Start() override;

    /// Reads every "/Infos/Info" element of "HeroInfo" into `heroInfo`; the last one wins. A
    /// number that does not parse stops the reading there (one log line).
    void InitHeroIfno();
    std::shared_ptr<HeroInfo> GetHeroInfo() const { return heroInfo; }
    /// Writes "hp", "mp", "atk" and "def" of the profile the hero data holds (this one without
    /// hero data), in that order, as the shortest decimal text of each; each write saves the file.
    void SaveHeroInfoToXml();
    /// Writes the coin balance as "money".
    void SetMoneyToXML(int32_t money);
    /// Writes the four attributes as SaveHeroInfoToXml does and the coin balance `money` in one
    /// save of the file: an upgrade and the coins it cost land together.
    void SaveHeroInfoAndMoneyToXml(int32_t money);

private:
    const HeroInfo& SavedProfile() const;
};
