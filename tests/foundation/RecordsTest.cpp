/*
 * Checks how records are built from the attributes of an XML element, and what happens when a
 * number in the player's file is unusable. Read writes markup as the player's copy in the save
 * folder, fetches it through XmlManager and passes the first matching element to the record's
 * FromXml. The first test compares attributes with record fields; the second damages one attribute
 * at a time and follows the fallback value, the log, the file kept aside and the mended copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/resources/FileUtil.h"
#include "engine/xml/XmlDocument.h"
#include "foundation/DrugInfo.h"
#include "foundation/EnemySpawnData.h"
#include "foundation/GridInfo.h"
#include "foundation/HeroInfo.h"
#include "foundation/SkillInfo2D.h"
#include "foundation/XmlManager.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {
class RecordsTest : public FreshDataFolder {
protected:
    // The player's copy of `name` holds `markup`; the record is read from its first `path` element.
    template <typename Record>
    Record Read(const std::string& name, const std::string& path, const std::string& markup) {
        // The fixture leaves the save folder uncreated, so it has to be made before the file can
        // be written.
        EXPECT_TRUE(FileUtil::CreateFolder(saveFolder()));
        EXPECT_TRUE(FileUtil::Write(SaveFile(name), markup));
        XmlNodeList list = XmlManager::GetXml(name, path);
        EXPECT_FALSE(list.empty());
        // The fields object gets the list as well as the element, and the list stays alive in this
        // function until the record has been built.
        XmlFields fields(list, list[0]);
        return Record::FromXml(fields);
    }
};

TEST_F(RecordsTest, ReadEveryAttributeOfTheirLayout) {
    const auto hero = Read<HeroInfo>(
        "HeroInfo", "/Infos/Info",
        R"(<Infos><Info hp="150.5" mp="100" atk="10" def="5" CHM="1" CMM="2" CAM="3" CDM="4" money="200"/></Infos>)");
    // 150.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(hero.hp, 150.5f);
    EXPECT_EQ(hero.mp, 100);
    EXPECT_EQ(hero.atk, 10);
    EXPECT_EQ(hero.defend, 5);
    EXPECT_EQ(hero.costHPMoney, 1);
    EXPECT_EQ(hero.costMPMoney, 2);
    EXPECT_EQ(hero.costAtkMoney, 3);
    EXPECT_EQ(hero.costDefMoney, 4);
    EXPECT_EQ(hero.money, 200);
    // The markup holds neither an id nor a name, so these two fields must keep their initial
    // values.
    EXPECT_EQ(hero.id, 0);
    EXPECT_EQ(hero.heroName, "");

    const auto drug = Read<DrugInfo>(
        "DrugInfo", "/Infos/drug",
        R"(<Infos><drug id="3001" name="Tonic" LS="0" spriteName="s" type="hp" value="50" BM="20"/></Infos>)");
    EXPECT_EQ(drug.id, 3001);
    EXPECT_EQ(drug.name, "Tonic");
    // LS is kept as text in this record, while SkillInfo2D below reads an attribute of the same
    // name as a number.
    EXPECT_EQ(drug.LoadState, "0");
    EXPECT_EQ(drug.spriteName, "s");
    EXPECT_EQ(drug.type, "hp");
    EXPECT_EQ(drug.value, 50);
    EXPECT_EQ(drug.buyMoney, 20);

    const auto grid = Read<GridInfo>("KnapsackInfo", "/Infos/grid",
                                     R"(<Infos><grid id="8" childId="3002" count="0"/></Infos>)");
    EXPECT_EQ(grid.id, 8);
    EXPECT_EQ(grid.childId, 3002);
    EXPECT_EQ(grid.count, 0);

    const auto skill = Read<SkillInfo2D>(
        "SkillInfo", "/Infos/skill",
        R"(<Infos><skill id="2002" BS="1" LS="0" name="Bolt" CMV="30" CT="6" BM="300"/></Infos>)");
    EXPECT_EQ(skill.id, 2002);
    EXPECT_EQ(skill.BS, 1);
    EXPECT_EQ(skill.LS, 0);
    EXPECT_EQ(skill.name, "Bolt");
    EXPECT_EQ(skill.CMV, 30);
    EXPECT_EQ(skill.CT, 6);
    EXPECT_EQ(skill.BM, 300);

    const auto enemy = Read<EnemySpawnData>(
        "EnemyList", "/Infos/level1/Info",
        R"(<Infos><level1><Info enemyId="2001" hp="600" atk="20" thinkTime="1.2" addMoney="80" posX="20.5" posY="-1.25"/></level1></Infos>)");
    EXPECT_EQ(enemy.enemyId, 2001);
    EXPECT_EQ(enemy.hp, 600);
    EXPECT_EQ(enemy.atk, 20);
    // 1.2 has no exact binary form; equality holds because the parsed value must be the float
    // nearest to 1.2, just as the literal is.
    EXPECT_EQ(enemy.thinkTime, 1.2f);
    EXPECT_EQ(enemy.addMoney, 80);
    EXPECT_EQ(enemy.posX, 20.5f);
    EXPECT_EQ(enemy.posY, -1.25f);
}

// A bad number costs that number only: it takes the default file's value at the same place, the
// file as it was is kept aside, the copy is mended, and every other value stays the player's.
TEST_F(RecordsTest, ABadOrOutOfRangeNumberTakesItsDefaultAndKeepsTheFileAside) {
    // The values damaged below differ from the defaults they fall back to, for example hp 300
    // against 240 and money 777 against 200, so a default can't be mistaken for the player's own
    // value.
    const std::string goodHero =
        R"(hp="300" mp="120" atk="20" def="10" CHM="1" CMM="2" CAM="3" CDM="4" money="777")";
    // Returns the good markup with one attribute changed, or with that attribute removed when text
    // is empty, which covers a missing value as well as a bad one.
    auto hero = [&](const std::string& attribute, const std::string& text) {
        std::string markup = goodHero;
        const size_t at = markup.find(attribute + "=\"");
        // The search starts just past the opening quote. For hp the attribute begins at 0 and its
        // value at 0 + 2 + 2 = 4, the closing quote is found at 7, and 7 - 0 + 1 = 8 characters
        // are replaced.
        const size_t end = markup.find('"', at + attribute.size() + 2);
        markup.replace(at, end - at + 1, text.empty() ? "" : attribute + "=\"" + text + "\"");
        return "<Infos><Info " + markup + "/></Infos>";
    };
    // The defaults shipped in resources/xml/HeroInfo.xml and EnemyList.xml.
    const XmlDocument shipped = XmlManager::GetXmlDoc("HeroInfo");
    const XmlElement heroDefault = shipped.SelectSingleNode("/Infos/Info");
    // In the CDM row the text "100 " and the default both come to 100, so it is the log and the
    // kept file that show the trailing space was refused. The rows with 2147483647 fit an int but
    // lie outside the range the record accepts.
    const struct {
        std::string markup;
        const char* attribute;
        // Wrapping each read in a function that returns double lets rows with different record
        // types share one table; a double holds each int and float exactly.
        std::function<double(const std::string&)> read;  // the value the record took
        double expected;
    } cases[] = {
        {hero("hp", "abc"), "hp", [&](auto& m) { return Read<HeroInfo>("HeroInfo", "/Infos/Info", m).hp; },
         240},
        {hero("CDM", "100 "), "CDM",
         [&](auto& m) { return Read<HeroInfo>("HeroInfo", "/Infos/Info", m).costDefMoney; }, 100},
        {hero("atk", "2147483647"), "atk",
         [&](auto& m) { return Read<HeroInfo>("HeroInfo", "/Infos/Info", m).atk; }, 16},
        {hero("money", "2147483647"), "money",
         [&](auto& m) { return Read<HeroInfo>("HeroInfo", "/Infos/Info", m).money; }, 200},
        {hero("def", "-5"), "def",
         [&](auto& m) { return Read<HeroInfo>("HeroInfo", "/Infos/Info", m).defend; }, 8},
        {hero("mp", ""), "mp", [&](auto& m) { return Read<HeroInfo>("HeroInfo", "/Infos/Info", m).mp; }, 100},
        {R"(<Infos><level0><Info enemyId="1001" hp="-2147483648" atk="8" thinkTime="1.6" addMoney="5" posX="5.0" posY="-0.7"/></level0></Infos>)",
         "hp", [&](auto& m) { return Read<EnemySpawnData>("EnemyList", "/Infos/level0/Info", m).hp; }, 60},
        {R"(<Infos><skill id="2001" BS="1" LS="1" name="W" CMV="2147483647" CT="3" BM="0"/></Infos>)", "CMV",
         [&](auto& m) { return Read<SkillInfo2D>("SkillInfo", "/Infos/skill", m).CMV; }, 20},
        {R"(<Infos><grid id="0" childId="3001" count="2.5"/></Infos>)", "count",
         [&](auto& m) { return Read<GridInfo>("KnapsackInfo", "/Infos/grid", m).count; }, 3},
    };
    ASSERT_EQ(heroDefault.GetAttribute("hp"), "240") << "the table follows the shipped default";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        // Several rows write the same file name, and the search below expects a single .xml file,
        // so nothing may be left from the row before.
        std::filesystem::remove_all(saveFolder());
        double value = 0;
        const std::string log = CaptureLog([&] { value = c.read(c.markup); });
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(LineCount(log), 2) << "the value and the file kept aside: " << log;
        EXPECT_NE(log.find(std::string("\"") + c.attribute + "\""), std::string::npos) << log;
        EXPECT_NE(log.find(".xml"), std::string::npos) << log;
        std::string file;
        // The copy kept aside ends in .damaged, so its extension is not .xml and the loop finds
        // the live file.
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder()))
            if (entry.path().extension() == ".xml") file = entry.path();
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(FileUtil::Read(file + ".damaged"), c.markup) << "the file as it was";
        // Reading the mended text through the same path must log nothing; a value still out of
        // range would be reported again.
        EXPECT_EQ(CaptureLog([&] { c.read(*FileUtil::Read(file)); }), "") << "the copy was mended";
    }
    std::filesystem::remove_all(saveFolder());
    HeroInfo rest;
    // Just hp is bad here, so the checks that follow show that its neighbours were not replaced
    // along with it.
    CaptureLog([&] { rest = Read<HeroInfo>("HeroInfo", "/Infos/Info", hero("hp", "abc")); });
    EXPECT_EQ(rest.money, 777) << "the player's coins stay";
    EXPECT_EQ(rest.atk, 20);
    EXPECT_EQ(rest.costDefMoney, 4);
}
}  // namespace
