#include <gtest/gtest.h>

#include <string>

#include "engine/xml/XmlDocument.h"
#include "foundation/DrugInfo.h"
#include "foundation/EnemySpawnData.h"
#include "foundation/GridInfo.h"
#include "foundation/HeroInfo.h"
#include "foundation/SkillInfo2D.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {
XmlElement First(XmlDocument& doc, const std::string& markup) {
    EXPECT_TRUE(doc.Parse(markup));
    return doc.root().children().at(0);
}

class RecordsTest : public FreshDataFolder {};

TEST_F(RecordsTest, ReadEveryAttributeOfTheirLayout) {
    XmlDocument doc;
    auto hero = HeroInfo::FromXml(
        First(
            doc,
            R"(<Infos><Info hp="150.5" mp="100" atk="10" def="5" CHM="1" CMM="2" CAM="3" CDM="4" money="200"/></Infos>)"),
        "HeroInfo.xml");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->hp, 150.5f);
    EXPECT_EQ(hero->mp, 100);
    EXPECT_EQ(hero->atk, 10);
    EXPECT_EQ(hero->defend, 5);
    EXPECT_EQ(hero->costHPMoney, 1);
    EXPECT_EQ(hero->costMPMoney, 2);
    EXPECT_EQ(hero->costAtkMoney, 3);
    EXPECT_EQ(hero->costDefMoney, 4);
    EXPECT_EQ(hero->money, 200);
    EXPECT_EQ(hero->id, 0);
    EXPECT_EQ(hero->heroName, "");

    auto drug = DrugInfo::FromXml(
        First(
            doc,
            R"(<Infos><drug id="3001" name="Tonic" LS="0" spriteName="s" type="hp" value="50" BM="20"/></Infos>)"),
        "DrugInfo.xml");
    ASSERT_TRUE(drug);
    EXPECT_EQ(drug->id, 3001);
    EXPECT_EQ(drug->name, "Tonic");
    EXPECT_EQ(drug->LoadState, "0");
    EXPECT_EQ(drug->spriteName, "s");
    EXPECT_EQ(drug->type, "hp");
    EXPECT_EQ(drug->value, 50);
    EXPECT_EQ(drug->buyMoney, 20);

    auto grid = GridInfo::FromXml(First(doc, R"(<Infos><grid id="8" childId="3002" count="0"/></Infos>)"),
                                  "KnapsackInfo.xml");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->id, 8);
    EXPECT_EQ(grid->childId, 3002);
    EXPECT_EQ(grid->count, 0);

    auto skill = SkillInfo2D::FromXml(
        First(doc, R"(<Infos><skill id="2002" BS="1" LS="0" name="Bolt" CMV="30" CT="6" BM="300"/></Infos>)"),
        "SkillInfo.xml");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->id, 2002);
    EXPECT_EQ(skill->BS, 1);
    EXPECT_EQ(skill->LS, 0);
    EXPECT_EQ(skill->name, "Bolt");
    EXPECT_EQ(skill->CMV, 30);
    EXPECT_EQ(skill->CT, 6);
    EXPECT_EQ(skill->BM, 300);

    auto enemy = EnemySpawnData::FromXml(
        First(
            doc,
            R"(<Infos><Info enemyId="2001" hp="600" atk="20" thinkTime="1.2" addMoney="80" posX="20.5" posY="-1.25"/></Infos>)"),
        "EnemyList.xml");
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->enemyId, 2001);
    EXPECT_EQ(enemy->hp, 600);
    EXPECT_EQ(enemy->atk, 20);
    EXPECT_EQ(enemy->thinkTime, 1.2f);
    EXPECT_EQ(enemy->addMoney, 80);
    EXPECT_EQ(enemy->posX, 20.5f);
    EXPECT_EQ(enemy->posY, -1.25f);
}

TEST_F(RecordsTest, ARecordWithABadNumberIsNotReadAndSaysWhere) {
    const struct {
        const char* markup;
        const char* file;
        const char* attribute;
        bool (*read)(const XmlElement&, const char*);
    } cases[] = {
        {R"(<Infos><Info hp="" mp="1" atk="1" def="1" CHM="1" CMM="1" CAM="1" CDM="1" money="1"/></Infos>)",
         "HeroInfo.xml", "\"hp\"",
         [](const XmlElement& e, const char* f) { return HeroInfo::FromXml(e, f).has_value(); }},
        {R"(<Infos><Info hp="1" mp="1" atk="1" def="1" CHM="1" CMM="1" CAM="1" CDM="1"/></Infos>)",
         "HeroInfo.xml", "\"money\"",
         [](const XmlElement& e, const char* f) { return HeroInfo::FromXml(e, f).has_value(); }},
        {R"(<Infos><drug id="3001" value="lots" BM="1"/></Infos>)", "DrugInfo.xml", "\"value\"",
         [](const XmlElement& e, const char* f) { return DrugInfo::FromXml(e, f).has_value(); }},
        {R"(<Infos><grid id="1" childId="3001" count="2.5"/></Infos>)", "KnapsackInfo.xml", "\"count\"",
         [](const XmlElement& e, const char* f) { return GridInfo::FromXml(e, f).has_value(); }},
        {R"(<Infos><skill id="2001" BS="1" LS="1" CMV="x" CT="1" BM="1"/></Infos>)", "SkillInfo.xml",
         "\"CMV\"",
         [](const XmlElement& e, const char* f) { return SkillInfo2D::FromXml(e, f).has_value(); }},
        {R"(<Infos><Info enemyId="1001" hp="1" atk="1" thinkTime="1" addMoney="1" posX="4" posY=" -1"/></Infos>)",
         "EnemyList.xml", "\"posY\"",
         [](const XmlElement& e, const char* f) { return EnemySpawnData::FromXml(e, f).has_value(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        XmlDocument doc;
        const XmlElement e = First(doc, c.markup);
        bool read = true;
        const std::string log = CaptureLog([&] { read = c.read(e, c.file); });
        EXPECT_FALSE(read);
        EXPECT_EQ(LineCount(log), 1) << log;
        EXPECT_NE(log.find(c.file), std::string::npos) << log;
        EXPECT_NE(log.find(c.attribute), std::string::npos) << log;
    }
}
}  // namespace
