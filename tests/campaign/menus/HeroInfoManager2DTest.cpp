/*
 * Checks how the hero's profile travels from XML into a HeroInfo and back. The manager loads as
 * soon as it is added to an object, so a test puts its files in place before calling Create().
 * Without a save file the default in the test's own resource folder is used; a save file takes its
 * place. Results of saving are read again from disk, not from the manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/menus/HeroInfoManager2D.h"
#include "engine/core/Engine.h"
#include "engine/resources/FileUtil.h"
#include "engine/resources/Resources.h"
#include "engine/xml/XmlDocument.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {
// The default profile. The four costs differ from each other, so a mixed-up cost column would
// show.
const char* kProfile =
    R"(<Infos><Info hp="150" mp="100" atk="10" def="5" CHM="50" CMM="60" CAM="80" CDM="100" money="200"/></Infos>)";

class HeroInfoManager2DTest : public FreshDataFolder {
protected:
    void SetUp() override {
        FreshDataFolder::SetUp();
        // Keeps the game's own resources out of the search, so the numbers expected below come
        // from kProfile.
        UseOnlyResourcesIn(resources.path());
        resources.Put("xml/HeroInfo.xml", kProfile);
    }
    HeroInfoManager2D* Create() {
        return engine.scene().CreateObject("HeroInfo")->AddComponent<HeroInfoManager2D>();
    }
    XmlElement SavedProfile() {
        // The document is a member so that it outlives this call while the caller uses the
        // returned element; the next call replaces it.
        saved = XmlDocument();
        EXPECT_TRUE(saved.Load(SaveFile("HeroInfo")));
        return saved.SelectSingleNode("/Infos/Info");
    }

    TempFolder resources;
    Engine engine;
    XmlDocument saved;
};

TEST_F(HeroInfoManager2DTest, LoadsTheProfileWhenCreated) {
    HeroInfoManager2D* manager = Create();
    EXPECT_EQ(HeroInfoManager2D::share.Get(), manager);
    const HeroInfo& info = *manager->GetHeroInfo();
    EXPECT_EQ(info.hp, 150);
    EXPECT_EQ(info.mp, 100);
    EXPECT_EQ(info.atk, 10);
    EXPECT_EQ(info.defend, 5);
    EXPECT_EQ(info.costHPMoney, 50);
    EXPECT_EQ(info.costMPMoney, 60);
    EXPECT_EQ(info.costAtkMoney, 80);
    EXPECT_EQ(info.costDefMoney, 100);
    EXPECT_EQ(info.money, 200);
    EXPECT_EQ(manager->heroInfoList.size(), 1u);

    // Destroying the object must also clear the static handle, or later users would find a manager
    // that is gone.
    engine.scene().DestroyImmediate(manager->gameObject);
    EXPECT_FALSE(HeroInfoManager2D::share);
}

TEST_F(HeroInfoManager2DTest, WithTwoRowsTheSecondWins) {
    temp.Put("save/HeroInfo.xml", R"(<Infos>
      <Info hp="1" mp="1" atk="1" def="1" CHM="1" CMM="1" CAM="1" CDM="1" money="1"/>
      <Info hp="2" mp="2" atk="2" def="2" CHM="2" CMM="2" CAM="2" CDM="2" money="2"/>
    </Infos>)");
    // An hp of 150 here would mean that the default was read instead of the save.
    const HeroInfo& info = *Create()->GetHeroInfo();
    EXPECT_EQ(info.hp, 2);
    EXPECT_EQ(info.money, 2);
}

TEST_F(HeroInfoManager2DTest, ABadNumberTakesItsDefaultAndThePlayersCoinsStay) {
    // Three values are bad: the word, the number with a trailing blank and the empty balance. Each
    // is mended within its own row, so the first row keeps its 5000 coins.
    const std::string damaged = R"(<Infos>
      <Info hp="abc" mp="1" atk="1" def="1" CHM="1" CMM="1" CAM="1" CDM="100 " money="5000"/>
      <Info hp="2" mp="2" atk="2" def="2" CHM="2" CMM="2" CAM="2" CDM="2" money=""/>
    </Infos>)";
    temp.Put("save/HeroInfo.xml", damaged);
    HeroInfoManager2D* manager = nullptr;
    const std::string log = CaptureLog([&] { manager = Create(); });
    EXPECT_EQ(LineCount(log), 4) << "three bad values and the file kept aside once: " << log;
    const HeroInfo& info = *manager->GetHeroInfo();
    EXPECT_EQ(info.hp, 2) << "the last row wins, as ever";
    EXPECT_EQ(info.costDefMoney, 2);
    // The default's balance, 200 here, is what the second row gets: neither 0 nor the first row's
    // 5000.
    const XmlDocument shipped = XmlManager::GetXmlDoc("HeroInfo");
    const XmlElement byDefault = shipped.SelectSingleNode("/Infos/Info");
    EXPECT_EQ(std::to_string(info.money), byDefault.GetAttribute("money"))
        << "a row with no good balance takes the default's, never 0";
    // The copy kept aside is the player's text unchanged, with the bad values still in it.
    EXPECT_EQ(*FileUtil::Read(SaveFile("HeroInfo") + ".damaged"), damaged);
    // Reads the save again to show that the mended values were written back, not just used in
    // memory.
    const XmlNodeList mended = XmlManager::GetXml("HeroInfo", "/Infos/Info");
    EXPECT_EQ(mended[0].GetAttribute("hp"), byDefault.GetAttribute("hp"));
    EXPECT_EQ(mended[0].GetAttribute("CDM"), byDefault.GetAttribute("CDM"));
    EXPECT_EQ(mended[0].GetAttribute("money"), "5000");
}

TEST_F(HeroInfoManager2DTest, SavesTheAttributesAsShortestDecimalsAndTheMoney) {
    HeroInfoManager2D* manager = Create();
    // Shares the manager's own record, so the edits below are what SaveHeroInfoToXml() writes.
    std::shared_ptr<HeroInfo> shared = manager->GetHeroInfo();
    shared->hp = 120;
    shared->mp = 100.5f;
    // A float can't hold 0.1 exactly; the saved text must be the shortest that reads back the
    // same, not 0.100000001.
    shared->atk = 0.1f;
    shared->defend = 50;
    shared->money = 9999;  // money goes only through SetMoneyToXML
    manager->SaveHeroInfoToXml();
    XmlElement row = SavedProfile();
    EXPECT_EQ(row.GetAttribute("hp"), "120");
    EXPECT_EQ(row.GetAttribute("mp"), "100.5");
    EXPECT_EQ(row.GetAttribute("atk"), "0.1");
    EXPECT_EQ(row.GetAttribute("def"), "50");
    EXPECT_EQ(row.GetAttribute("money"), "200");
    EXPECT_EQ(row.GetAttribute("CHM"), "50");

    // Writes the amount it is given and takes no notice of the 9999 in the record.
    manager->SetMoneyToXML(345);
    EXPECT_EQ(SavedProfile().GetAttribute("money"), "345");
}

TEST_F(HeroInfoManager2DTest, SavingWithoutACopyWritesNothing) {
    HeroInfoManager2D* manager = Create();
    // Removed after loading, so the manager still holds good values but has no file to update.
    // Neither operation may create a new one.
    std::filesystem::remove(SaveFile("HeroInfo"));
    const std::string log = CaptureLog([&] {
        manager->SaveHeroInfoToXml();
        manager->SetMoneyToXML(1);
    });
    EXPECT_EQ(LineCount(log), 2) << "one line per operation: the save stops at its first failed write\n"
                                 << log;
    EXPECT_FALSE(std::filesystem::exists(SaveFile("HeroInfo")));
}
}  // namespace
