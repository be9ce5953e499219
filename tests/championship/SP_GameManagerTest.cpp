/*
 * Checks that the match clock stops in a pause and ends the match, that the registry's boss list
 * decides a win, and that loading a boss roster stops at a repeated id. The clock and registry
 * tests call Build() before they touch the manager, then move the game on with Seconds() or
 * Frames() and read its public state. The roster test needs no arena and loads its own file from a
 * temporary resource root.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "championship/SP_BossManager.h"
#include "championship/SP_CharacterManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "tests/championship/ArenaFixture.h"

namespace {

class SP_GameManagerTest : public ArenaFixture {};

TEST_F(SP_GameManagerTest, APausedClockDoesNotTickAndGoesOnWhenResumed) {
    Build();
    Seconds(2.5f);
    manager()->SetPause(1);
    // None of these ten seconds may count. The first tick falls between 2.5 and 3.1 running
    // seconds, so 2.5 before the pause and 1 after it make 3.5 and one tick, 60 to 59.
    Seconds(10);
    EXPECT_EQ(manager()->gameTime_current, 60);
    manager()->SetPause(0);
    Seconds(1);
    EXPECT_EQ(manager()->gameTime_current, 59);
    EXPECT_EQ(Get<Text>("Canvas/UI/time/text")->text, "59");
}

TEST_F(SP_GameManagerTest, TheClockShowsALeadingZeroAndEndsTheMatchAtZero) {
    Build();
    manager()->gameTime_current = 10;
    Seconds(3.1f);
    EXPECT_EQ(Get<Text>("Canvas/UI/time/text")->text, "09");
    EXPECT_EQ(manager()->supplyWaves, 0) << "the waves fall after 31, 21 and 11";
    // One tick from the end but run for three seconds, so the clock must stop at zero instead of
    // counting below it.
    manager()->gameTime_current = 1;
    Seconds(3);
    EXPECT_EQ(Get<Text>("Canvas/UI/time/text")->text, "00");
    EXPECT_EQ(manager()->result, SP_GameManager::Result::Lose);
}

TEST_F(SP_GameManagerTest, TheRegistrySortsPlayersFromBossesAndTheBossListDecidesTheWin) {
    Build();
    Frames(1);  // the boss, spawned in the first frame, registers before its own first frame
    SP_CharacterManager* registry = SP_CharacterManager::share.Get();
    ASSERT_NE(registry, nullptr);
    ASSERT_EQ(registry->GetPlayerList().size(), 1u);
    ASSERT_EQ(registry->GetBossList().size(), 1u);
    GameObject* untagged = engine.scene().CreateObject("someone");
    registry->AddCharacter(untagged);
    EXPECT_EQ(registry->GetBossList().size(), 2u) << "anything not tagged Player counts as a boss";
    registry->RemoveBoss(untagged);
    // With the extra object gone, index 0 can only be the real boss; removing it too empties the
    // list that OnGameResult() judges by.
    GameObject* theBoss = registry->GetBossList()[0].Get();
    registry->RemoveBoss(theBoss);
    EXPECT_EQ(registry->GetCharacterList().size(), 3u) << "the boss stays among the characters";
    manager()->OnGameResult();
    EXPECT_EQ(manager()->result, SP_GameManager::Result::Win);
}

TEST_F(SP_GameManagerTest, ARosterWithABossListedTwiceStopsAtTheSecond) {
    const auto dir = std::filesystem::temp_directory_path() / ("brawl-roster-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "SP/xml");
    const std::string boss =
        " hp=\"100\" mp=\"10\" atkPoint=\"5\" skill1Point=\"5\" skill2Point=\"5\" skill1CostMP=\"1\""
        " skill2CostMP=\"1\" atkRate=\"1\" moveSpeed=\"1\" skillRate=\"1\" dis_min=\"1\" dis_min_y=\"1\""
        " addHP=\"0\" addMoney=\"0\" thinkTime=\"1\" icon=\"0\" posX=\"5\" posY=\"-1\" anglyValue=\"0.5\""
        " anxiousValue=\"0.2\"/>";
    std::ofstream(dir / "SP/xml/EnemyList.xml")
        << "<Infos><Info enemyId=\"3001\"" << boss << "<Info enemyId=\"3002\"" << boss
        << "<Info enemyId=\"3002\"" << boss << "<Info enemyId=\"3003\"" << boss << "</Infos>";
    const std::string root = Resources::root();
    Resources::SetRoot(dir.string());
    auto* roster = engine.scene().CreateObject("BossManager")->AddComponent<SP_BossManager>();
    EXPECT_FALSE(roster->LoadXml());
    // The root is shared by the whole process, so it is put back before an ASSERT can leave the
    // test early.
    Resources::SetRoot(root);
    std::filesystem::remove_all(dir);
    // Reading 3001, 3002, 3002, 3003 keeps the first two and never gets to 3003.
    ASSERT_EQ(roster->enemyDataList.size(), 2u);
    EXPECT_TRUE(roster->HasEnemy(3002));
    EXPECT_FALSE(roster->HasEnemy(3003));
    EXPECT_EQ(roster->GetDataByEnemyId(3009).HP, 0) << "an unknown boss is an all-zero record";
}

}  // namespace
