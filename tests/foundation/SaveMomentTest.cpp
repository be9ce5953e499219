/*
 * Checks that saves made while a SaveMoment is open land together or not at all, and that Recover
 * settles what a killed process left behind. Set-up puts two small files in the save folder, and
 * Win changes one value in each, so a half-finished commit would show as one new value beside an
 * old one. The tests compare what XmlManager reads with what lies on disk, and the set of file
 * names in the folder shows any leftovers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/resources/DataFolder.h"
#include "engine/resources/FileUtil.h"
#include "foundation/SaveMoment.h"
#include "foundation/XmlManager.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {
class SaveMomentTest : public FreshDataFolder {
protected:
    void SetUp() override {
        FreshDataFolder::SetUp();
        // The resource root must be switched before the first read, or the shipped files would be
        // copied instead of these two.
        UseOnlyResourcesIn(resources.path());
        resources.Put("xml/MapInfo.xml", R"(<Infos><Info levelId="1" combo="0"/></Infos>)");
        resources.Put("xml/levelLock.xml", R"(<Infos><Info id="2" lock="0"/></Infos>)");
        // The first read of each file makes the player's copy, so every test starts with both
        // files on disk, combo 0 and lock 0.
        XmlManager::GetXml("MapInfo", "/Infos/Info");
        XmlManager::GetXml("levelLock", "/Infos/Info");
    }
    std::string Combo() { return XmlManager::GetXml("MapInfo", "/Infos/Info")[0].GetAttribute("combo"); }
    std::string Lock() { return XmlManager::GetXml("levelLock", "/Infos/Info")[0].GetAttribute("lock"); }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(saveFolder()))
            names.insert(e.path().filename());
        return names;
    }
    void Win() {
        // This call names the attribute that selects the row; the next one gives just the number 2
        // and matches it against id.
        XmlManager::SetXml("MapInfo", "/Infos/Info", "levelId", 1, "combo", "9");
        XmlManager::SetXml("levelLock", "/Infos/Info", 2, "lock", "1");
    }

    TempFolder resources;
};

TEST_F(SaveMomentTest, StagedSavesAreSeenInsideAndLandTogetherOnCommit) {
    {
        SaveMoment moment;
        Win();
        EXPECT_EQ(Combo(), "9") << "reads in the moment see its own saves";
        EXPECT_EQ(FileUtil::Read(SaveFile("MapInfo"))->find("combo=\"9\""), std::string::npos)
            << "nothing is on disk before the commit";
        {
            SaveMoment inner;  // joins the open one
            // No file has a passTime attribute yet, so finding one on disk would prove that the
            // inner commit wrote early.
            XmlManager::SetXml("MapInfo", "/Infos/Info", "levelId", 1, "passTime", "30");
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(FileUtil::Read(SaveFile("MapInfo"))->find("passTime"), std::string::npos)
            << "only the outer moment commits";
        EXPECT_TRUE(moment.Commit());
    }
    EXPECT_EQ(Combo(), "9");
    EXPECT_EQ(Lock(), "1");
    EXPECT_EQ(Names(), (std::set<std::string>{"MapInfo.xml", "levelLock.xml"}))
        << "no journal, no staged file";
}

TEST_F(SaveMomentTest, ADataFolderNamedWithATrailingSlashStillCommits) {
    // Paths are built by adding a slash and a name to the folder, so this folder yields a double
    // slash that the commit must cope with.
    DataFolder::SetPath(saveFolder() + "/");
    SaveMoment moment;
    Win();
    EXPECT_TRUE(moment.Commit());
    EXPECT_EQ(Combo(), "9");
    EXPECT_EQ(Lock(), "1");
}

TEST_F(SaveMomentTest, AMomentNeverCommittedLandsNothing) {
    {
        SaveMoment moment;
        Win();
    }
    // The moment ended without a commit, so its staged saves are dropped and reads return to the
    // values on disk.
    EXPECT_EQ(Combo(), "0");
    EXPECT_EQ(Lock(), "0");
    Win();
    EXPECT_EQ(Combo(), "9") << "with no moment open, saves land at once";
}

// A kill after the journal landed: the next start finishes the moment. Temporary files of writes
// that never landed go; files kept aside stay; a journal line that leads elsewhere is ignored.
TEST_F(SaveMomentTest, RecoverCompletesAJournalledMomentAndRemovesLeftovers) {
    const std::string folder = saveFolder();
    ASSERT_TRUE(
        FileUtil::Write(SaveFile("MapInfo") + ".moment", R"(<Infos><Info levelId="1" combo="9"/></Infos>)"));
    ASSERT_TRUE(
        FileUtil::Write(SaveFile("levelLock") + ".moment", R"(<Infos><Info id="2" lock="1"/></Infos>)"));
    ASSERT_TRUE(FileUtil::Write(temp / "outside.moment", "<x/>"));
    // The journal lists the files to finish, and each has its new content waiting under the same
    // name with .moment added. The third entry would turn outside.moment into outside, one level
    // above the save folder.
    ASSERT_TRUE(FileUtil::Write(folder + "/save-moment.journal", "MapInfo.xml\nlevelLock.xml\n../outside\n"));
    ASSERT_TRUE(FileUtil::Write(folder + "/HeroInfo.xml.tmp-Ab12Cd", "<Inf"));
    // The journal does not list this staged file, so it is removed and no SkillInfo.xml appears.
    ASSERT_TRUE(FileUtil::Write(folder + "/SkillInfo.xml.moment", "<Infos/>"));
    ASSERT_TRUE(FileUtil::Write(folder + "/MapInfo.xml.damaged", "<kept"));

    SaveMoment::Recover();
    EXPECT_EQ(Combo(), "9");
    EXPECT_EQ(Lock(), "1");
    EXPECT_EQ(Names(), (std::set<std::string>{"MapInfo.xml", "levelLock.xml", "MapInfo.xml.damaged"}));
    EXPECT_TRUE(FileUtil::Exists(temp / "outside.moment")) << "nothing outside the folder is touched";
    EXPECT_FALSE(FileUtil::Exists(temp / "outside"));
}

TEST_F(SaveMomentTest, AKillBeforeTheJournalLandsNothing) {
    ASSERT_TRUE(
        FileUtil::Write(SaveFile("MapInfo") + ".moment", R"(<Infos><Info levelId="1" combo="9"/></Infos>)"));
    // With no journal the staged file counts as unfinished: it is deleted, and combo stays 0
    // although the new content was complete.
    SaveMoment::Recover();
    EXPECT_EQ(Combo(), "0");
    EXPECT_EQ(Names(), (std::set<std::string>{"MapInfo.xml", "levelLock.xml"}));
}
}  // namespace
