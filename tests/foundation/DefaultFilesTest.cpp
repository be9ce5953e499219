/*
 * Checks the default XML tables against the rules they must keep: value ranges, ids, row order,
 * and a difficulty that grows from level to level. Each test starts with a fresh data folder,
 * fetches tables through XmlManager, and reads rows either by single attributes or as whole
 * records. Reading a record must log nothing, as a value out of range would. Tables that depend on
 * each other are read in one test, so the bag's contents can be matched to the drug ids.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Number.h"
#include "foundation/DrugInfo.h"
#include "foundation/EnemySpawnData.h"
#include "foundation/GameSetting.h"
#include "foundation/GridInfo.h"
#include "foundation/HeroInfo.h"
#include "foundation/SkillInfo2D.h"
#include "foundation/XmlManager.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {
constexpr int kLevels = 12;
// Levels count from 0, so a boss closes every third one, and level 11 is the last of the twelve.
const std::map<int, int> kBossOfLevel = {{2, 2001}, {5, 2002}, {8, 2003}, {11, 2004}};

// Text that is not a whole number fails the test with the file, path and attribute in the message.
// The -1 returned then lets the caller go on, and lies outside every range checked with it.
int Int(const XmlElement& e, const char* attribute, const std::string& file) {
    const std::optional<int32_t> value = Number::ParseInt(e.GetAttribute(attribute));
    EXPECT_TRUE(value) << file << " " << e.path() << " " << attribute;
    return value.value_or(-1);
}

// A default record read the game's way; a default value out of its range would log.
template <typename Record>
Record ReadRecord(XmlNodeList& list, const XmlElement& e) {
    XmlFields fields(list, e);
    Record record;
    // Comparing the captured log with an empty string makes any complaint from FromXml the failure
    // text itself.
    EXPECT_EQ(CaptureLog([&] { record = Record::FromXml(fields); }), "") << e.path();
    return record;
}

// The shipped defaults, read the way the game reads them: through the store, into a fresh folder.
class DefaultFilesTest : public FreshDataFolder {};

TEST_F(DefaultFilesTest, EveryDefaultParsesWithTheCommonRoot) {
    for (const char* name :
         {"MapInfo", "levelLock", "HeroInfo", "DrugInfo", "KnapsackInfo", "SkillInfo", "EnemyList"}) {
        SCOPED_TRACE(name);
        // The root check runs inside the capture, so a table must both have the right root and
        // load without logging.
        EXPECT_EQ(CaptureLog([&] { EXPECT_EQ(XmlManager::GetXmlDoc(name).root().name(), "Infos"); }), "");
    }
}

TEST_F(DefaultFilesTest, LevelTablesHaveOneRowPerLevelInOrder) {
    const XmlNodeList maps = XmlManager::GetXml("MapInfo", "/Infos/Info");
    const XmlNodeList locks = XmlManager::GetXml("levelLock", "/Infos/Info");
    // These stop the test at once, because the loop indexes both lists by level and a short table
    // would be read past its end.
    ASSERT_EQ(maps.size(), size_t(kLevels));
    ASSERT_EQ(locks.size(), size_t(kLevels));
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE(level);
        const XmlElement& map = maps[level];
        // The row's position is the level number, so each row must also carry that number as its
        // id.
        EXPECT_EQ(Int(map, "levelId", maps.file()), level);
        const int time = Int(map, "time", maps.file());
        EXPECT_GE(time, 60);
        EXPECT_LE(time, 180);
        const int mapId = Int(map, "mapId", maps.file());
        EXPECT_TRUE(mapId >= 0 && mapId < 3) << "the battle lays three background pictures: " << mapId;
        const int music = Int(map, "music", maps.file());
        EXPECT_TRUE(music >= 0 && music <= 2) << music;
        // Level 0 alone carries a 1 here, and the same holds for the lock attribute below.
        EXPECT_EQ(map.GetAttribute("course"), level == 0 ? "1" : "0");
        EXPECT_EQ(Int(map, "combo", maps.file()), 0);
        EXPECT_EQ(Int(map, "passTime", maps.file()), 0);

        const XmlElement& lock = locks[level];
        EXPECT_EQ(Int(lock, "id", locks.file()), level);
        EXPECT_FALSE(lock.GetAttribute("name").empty());
        EXPECT_EQ(lock.GetAttribute("lock"), level == 0 ? "1" : "0");
    }
}

TEST_F(DefaultFilesTest, EnemyListsStandInTheBandWithBossesLast) {
    // A level's strength is the sum of hit points times attack over its ordinary enemies, leaving
    // the boss out: two enemies with 30 hp and 5 atk make 300. Starting from 0 asks only that
    // level 0 be above zero.
    int previousStrength = 0;
    // Each boss is at least as tough as the one before: as many hit points, as hard a blow, as
    // quick a thought.
    EnemySpawnData previousBoss;
    // Think time may only shrink from boss to boss, so the starting value is huge and the first
    // boss passes the at-most check.
    previousBoss.thinkTime = 1e9f;
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE(level);
        XmlNodeList rows = XmlManager::GetXml("EnemyList", "/Infos/level" + std::to_string(level) + "/Info");
        ASSERT_FALSE(rows.empty());
        std::vector<EnemySpawnData> enemies;
        for (const XmlElement& e : rows) {
            enemies.push_back(ReadRecord<EnemySpawnData>(rows, e));
        }
        int strength = 0;
        for (size_t i = 0; i < enemies.size(); ++i) {
            const EnemySpawnData& e = enemies[i];
            EXPECT_GE(e.posY, GameSetting::BottomPosY);
            EXPECT_LE(e.posY, GameSetting::UpPosY);
            EXPECT_GE(e.posX, 3.0f);
            EXPECT_LE(e.posX, 21.0f);
            EXPECT_GT(e.hp, 0);
            EXPECT_GT(e.atk, 0);
            EXPECT_GT(e.thinkTime, 0.0f);
            EXPECT_GE(e.addMoney, 0);
            // Only the last row of a boss level may hold the boss. A boss id in any other row goes
            // to the else branch and fails the 1001 to 1004 range.
            const bool last = i + 1 == enemies.size();
            if (last && kBossOfLevel.count(level)) {
                EXPECT_EQ(e.enemyId, kBossOfLevel.at(level));
                EXPECT_GE(e.hp, previousBoss.hp);
                EXPECT_GE(e.atk, previousBoss.atk);
                EXPECT_LE(e.thinkTime, previousBoss.thinkTime);
                previousBoss = e;
            } else {
                EXPECT_TRUE(e.enemyId >= 1001 && e.enemyId <= 1004) << e.enemyId;
                strength += e.hp * e.atk;
            }
        }
        // The comparison is strict, so two levels of equal strength fail.
        EXPECT_GT(strength, previousStrength) << "each level is harder than the one before";
        previousStrength = strength;
    }
}

TEST_F(DefaultFilesTest, ProfileBagPotionsAndSkillsFollowTheirLayouts) {
    XmlNodeList hero = XmlManager::GetXml("HeroInfo", "/Infos/Info");
    // Exactly one profile row is required before the first is read.
    ASSERT_EQ(hero.size(), 1u);
    const auto profile = std::optional(ReadRecord<HeroInfo>(hero, hero[0]));
    EXPECT_GT(profile->hp, 0);
    EXPECT_GT(profile->mp, 0);
    EXPECT_LE(profile->defend, 50);
    EXPECT_GT(profile->money, 0);

    // Filled from the drug table and used again below to check what the bag holds.
    std::set<int> drugIds;
    XmlNodeList drugs = XmlManager::GetXml("DrugInfo", "/Infos/drug");
    for (const XmlElement& e : drugs) {
        const auto drug = std::optional(ReadRecord<DrugInfo>(drugs, e));
        EXPECT_TRUE(drug->type == "hp" || drug->type == "mp") << drug->type;
        EXPECT_GT(drug->value, 0);
        EXPECT_GT(drug->buyMoney, 0);
        drugIds.insert(drug->id);
    }
    // Compares whole sets, so neither a missing id nor an extra one passes.
    EXPECT_EQ(drugIds, (std::set<int>{3001, 3002, 3003, 3004, 3005, 3006}));

    XmlNodeList grids = XmlManager::GetXml("KnapsackInfo", "/Infos/grid");
    ASSERT_EQ(grids.size(), 12u);
    int potions = 0;
    for (int cell = 0; cell < 12; ++cell) {
        const auto grid = std::optional(ReadRecord<GridInfo>(grids, grids[cell]));
        // Cells are taken by position, so row 0 must have id 0, and so on up to 11.
        EXPECT_EQ(grid->id, cell);
        EXPECT_TRUE(grid->count >= 0 && grid->count <= 99);
        // What an empty cell names is not checked; a filled one must name a drug from the table
        // above.
        if (grid->count > 0) {
            EXPECT_TRUE(drugIds.count(grid->childId)) << grid->childId;
        }
        potions += grid->count;
    }
    // Single cells may be empty, but the bag as a whole may not.
    EXPECT_GT(potions, 0);

    std::set<int> skillIds;
    int bought = 0;
    XmlNodeList skills = XmlManager::GetXml("SkillInfo", "/Infos/skill");
    for (const XmlElement& e : skills) {
        const auto skill = std::optional(ReadRecord<SkillInfo2D>(skills, e));
        EXPECT_TRUE(skill->BS == 0 || skill->BS == 1);
        EXPECT_TRUE(skill->LS == 0 || skill->BS == 1) << "only a bought skill sits on the bar";
        EXPECT_GT(skill->CMV, 0);
        EXPECT_GT(skill->CT, 0);
        // BM is checked only where BS is 0; a row with BS 1 may have any value there.
        if (skill->BS == 0) {
            EXPECT_GT(skill->BM, 0);
        }
        // BS was held to 0 or 1 above, so this sum counts the rows that have 1.
        bought += skill->BS;
        skillIds.insert(skill->id);
    }
    EXPECT_GE(bought, 1);
    // These ids must be present, but others may stand beside them, unlike the exact set of drugs.
    for (int id : {2001, 2002, 2003}) EXPECT_TRUE(skillIds.count(id)) << id;
}
}  // namespace
