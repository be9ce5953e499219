/*
 * Checks that XmlManager reads game data from a copy in the save folder, which the first read
 * makes from the default resource, and that its writes change the copy and leave the default
 * alone. Each case starts with a three-row default, plants a file in the save folder where it
 * needs one, calls GetXml or SetXml, and compares the rows, the bytes on disk and the captured
 * log. A write succeeds only when a readable copy is already in place, so cases read first or
 * plant one. The last case covers the IOUntility file helpers on their own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/FileUtil.h"
#include "engine/resources/Resources.h"
#include "engine/xml/XmlDocument.h"
#include "foundation/IOUntility.h"
#include "foundation/XmlManager.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {
// The course values run 1, 1, 0, so a write of 0 to all rows shows in the first two and tells a
// changed copy from the default.
const char* kLevels = R"(<Infos>
  <Info levelId="0" course="1" time="60"/>
  <Info levelId="1" course="1" time="70"/>
  <Info levelId="2" course="0" time="80"/>
</Infos>)";

// Binary mode keeps the bytes as they are on disk, which the damaged-copy cases compare exactly. A
// file that can't be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives one entry per node in list order, with "" for a node that lacks the attribute, so
// comparing the result checks the number of rows as well as their values.
std::vector<std::string> Attribute(const XmlNodeList& nodes, const char* name) {
    std::vector<std::string> values;
    for (const XmlElement& e : nodes) values.push_back(e.GetAttribute(name));
    return values;
}

/// Defaults come from a resource folder of the test's own, so each case sees exactly its rows.
class XmlManagerTest : public FreshDataFolder {
protected:
    // The base set-up runs first, then lookups are narrowed to this test's folder. No copy is made
    // here, so a case that writes must first read or plant one.
    void SetUp() override {
        FreshDataFolder::SetUp();
        UseOnlyResourcesIn(resources.path());
        resources.Put("xml/MapInfo.xml", kLevels);
    }
    // Kept apart from temp, which holds the save folder, so a default and its copy are different
    // files.
    TempFolder resources;
};

TEST_F(XmlManagerTest, FirstReadMakesTheFolderCopiesTheDefaultAndReadsTheCopy) {
    // If the folder were already there, the checks below would not show that the read made it.
    ASSERT_FALSE(std::filesystem::exists(saveFolder()));
    XmlNodeList rows = XmlManager::GetXml("MapInfo", "/Infos/Info");

    EXPECT_EQ(Attribute(rows, "levelId"), (std::vector<std::string>{"0", "1", "2"}));
    // The list names the copy as its source, so even the first read goes through the copy and not
    // straight from the resource.
    EXPECT_EQ(rows.file(), SaveFile("MapInfo"));
    ASSERT_TRUE(std::filesystem::exists(SaveFile("MapInfo")));
    XmlDocument copy;
    ASSERT_TRUE(copy.Load(SaveFile("MapInfo")));
    EXPECT_EQ(copy.SelectNodes("/Infos/Info").size(), 3u);

    // From now on the copy is what is read, not the default.
    temp.Put("save/MapInfo.xml", R"(<Infos><Info levelId="7"/></Infos>)");
    // Id 7 is not in the default, so reading the default by mistake would show as three other
    // rows.
    EXPECT_EQ(Attribute(XmlManager::GetXml("MapInfo", "/Infos/Info"), "levelId"),
              std::vector<std::string>{"7"});
}

// An id is matched as text against the plain decimal form of the number. For 3 that is "3" alone,
// while "03", " 3", "3 ", "+3" and the row without an id are passed over, and -3 finds only "-3".
// Id 4 finds no row, yet the write still returns true.
TEST_F(XmlManagerTest, WriteByIdMatchesOnlyTheExactDecimalText) {
    temp.Put("save/levelLock.xml", R"(<Infos>
      <Info id="3"/><Info id="03"/><Info id=" 3"/><Info id="3 "/><Info id="+3"/><Info id="-3"/><Info/>
    </Infos>)");
    const struct {
        int id;
        std::vector<std::string> locks;
    } cases[] = {
        {3, {"1", "", "", "", "", "", ""}},
        {-3, {"", "", "", "", "", "1", ""}},
        {4, {"", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string before = ReadAll(SaveFile("levelLock"));
        ASSERT_TRUE(XmlManager::SetXml("levelLock", "/Infos/Info", c.id, "lock", "1"));
        XmlDocument saved;
        // Parsed again from disk, so the check covers what was saved and not a document still held
        // in memory.
        ASSERT_TRUE(saved.Load(SaveFile("levelLock")));
        std::vector<std::string> locks;
        for (const XmlElement& e : saved.SelectNodes("/Infos/Info")) locks.push_back(e.GetAttribute("lock"));
        EXPECT_EQ(locks, c.locks);
        // Undo for the next case, the plain way.
        std::ofstream(SaveFile("levelLock")) << before;
    }
}

TEST_F(XmlManagerTest, WriteByNamedIdAndWriteToAll) {
    // Called for its side effect: it makes the copy, without which the writes below would return
    // false.
    XmlManager::GetXml("MapInfo", "/Infos/Info");
    // Here the caller names the id attribute. Level 1 is the second row, so the new attribute
    // appears there and the rows around it stay without one.
    ASSERT_TRUE(XmlManager::SetXml("MapInfo", "/Infos/Info", "levelId", 1, "passTime", "42"));
    EXPECT_EQ(Attribute(XmlManager::GetXml("MapInfo", "/Infos/Info"), "passTime"),
              (std::vector<std::string>{"", "42", ""}));

    // With no id given, the write reaches each node the path selects: 1, 1, 0 becomes 0, 0, 0.
    ASSERT_TRUE(XmlManager::SetXml("MapInfo", "/Infos/Info", "course", "0"));
    EXPECT_EQ(Attribute(XmlManager::GetXml("MapInfo", "/Infos/Info"), "course"),
              (std::vector<std::string>{"0", "0", "0"}));
}

// No row has id 12, so lock stays 0, but the document is written out again and the call returns
// true. A caller can't learn from the result whether a row was found.
TEST_F(XmlManagerTest, AnIdThatMatchesNothingStillSavesTheFile) {
    temp.Put("save/levelLock.xml", R"(<Infos><Info id="1" lock="0"/></Infos>)");
    ASSERT_TRUE(XmlManager::SetXml("levelLock", "/Infos/Info", 12, "lock", "1"));
    const std::string saved = ReadAll(SaveFile("levelLock"));
    EXPECT_NE(saved, R"(<Infos><Info id="1" lock="0"/></Infos>)") << "saved again, in the store's own layout";
    EXPECT_NE(saved.find(R"(lock="0")"), std::string::npos);
}

// After the write the copy holds 0, 0, 0 while this document still holds 1, 1, 0. GetXmlDoc is
// therefore the way to the untouched default, and GetXml the way to the player's values.
TEST_F(XmlManagerTest, GetXmlDocGivesTheDefaultEvenAfterTheCopyChanged) {
    XmlManager::GetXml("MapInfo", "/Infos/Info");
    ASSERT_TRUE(XmlManager::SetXml("MapInfo", "/Infos/Info", "course", "0"));
    XmlDocument fromDefault = XmlManager::GetXmlDoc("MapInfo");
    std::vector<std::string> courses;
    for (const XmlElement& e : fromDefault.SelectNodes("/Infos/Info"))
        courses.push_back(e.GetAttribute("course"));
    EXPECT_EQ(courses, (std::vector<std::string>{"1", "1", "0"}));
}

// The text stops inside an attribute, so it can't be parsed. The read moves it aside byte for
// byte, copies the default into its place and returns those rows, with a single log line that
// names both files.
TEST_F(XmlManagerTest, ADamagedCopyIsKeptAsideAndTheDefaultCopiedAgain) {
    const std::string garbage = "<Infos><Info levelId=\"0\" course=";
    temp.Put("save/MapInfo.xml", garbage);

    XmlNodeList rows;
    const std::string log = CaptureLog([&] { rows = XmlManager::GetXml("MapInfo", "/Infos/Info"); });

    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_NE(log.find(SaveFile("MapInfo")), std::string::npos) << log;
    EXPECT_NE(log.find("MapInfo.xml.damaged"), std::string::npos) << log;
    EXPECT_EQ(ReadAll(SaveFile("MapInfo") + ".damaged"), garbage) << "the player's file can be recovered";
    EXPECT_EQ(Attribute(rows, "levelId"), (std::vector<std::string>{"0", "1", "2"}));

    // The game goes on from the fresh copy: it can be written and read again without complaint.
    const std::string again = CaptureLog([] {
        // A write needs a readable copy, so success here shows that the default really was put
        // back on disk. Level 2 is the third row, hence the 9 in the last place.
        EXPECT_TRUE(XmlManager::SetXml("MapInfo", "/Infos/Info", "levelId", 2, "combo", "9"));
        EXPECT_EQ(Attribute(XmlManager::GetXml("MapInfo", "/Infos/Info"), "combo"),
                  (std::vector<std::string>{"", "", "9"}));
    });
    EXPECT_EQ(again, "");
}

// Deep nesting used to make the next save grow with the square of the depth (10,000 levels: 100 MB).
TEST_F(XmlManagerTest, ACopyNestedDeeperThanAnyLayoutIsDamagedAndTheNextSaveStaysSmall) {
    // The nesting is well-formed XML, so only the depth limit can turn this text down.
    std::string nested;
    for (int i = 0; i < 10'000; ++i) nested += "<x>";
    for (int i = 0; i < 10'000; ++i) nested += "</x>";
    const std::string deep = R"(<Infos><Info levelId="0" course="1"/>)" + nested + "</Infos>";
    temp.Put("save/MapInfo.xml", deep);

    const std::string log = CaptureLog([] { XmlManager::GetXml("MapInfo", "/Infos/Info"); });
    EXPECT_NE(log.find("nested deeper than"), std::string::npos) << log;
    EXPECT_EQ(ReadAll(SaveFile("MapInfo") + ".damaged"), deep);
    // This write succeeds because the read above has already put the default in place of the deep
    // copy.
    EXPECT_TRUE(XmlManager::SetXml("MapInfo", "/Infos/Info", "levelId", 0, "combo", "9"));
    EXPECT_LT(ReadAll(SaveFile("MapInfo")).size(), 4'096u) << "the save holds what the game stores";

    XmlDocument shallow;
    std::string ok;
    for (int i = 0; i < XmlDocument::kMaxDepth; ++i) ok += "<x>";
    for (int i = 0; i < XmlDocument::kMaxDepth; ++i) ok += "</x>";
    EXPECT_TRUE(shallow.Parse(ok)) << "the limit itself still parses";
    // One more element around the deepest accepted text goes past the limit, and that failure has
    // to be logged too.
    EXPECT_FALSE(CaptureLog([&] { EXPECT_FALSE(shallow.Parse("<y>" + ok + "</y>")); }).empty());
}

// A named pipe in a save's place used to block the game forever on its first read.
TEST_F(XmlManagerTest, ANamedPipeInASavesPlaceIsNotOpened) {
    std::filesystem::create_directories(saveFolder());
    // The owner may read and write the pipe, so a refusal can't come from its permissions.
    ASSERT_EQ(::mkfifo(SaveFile("MapInfo").c_str(), 0600), 0);
    XmlNodeList rows;
    const std::string log = CaptureLog([&] { rows = XmlManager::GetXml("MapInfo", "/Infos/Info"); });
    EXPECT_EQ(Attribute(rows, "levelId"), (std::vector<std::string>{"0", "1", "2"})) << "the default is used";
    EXPECT_NE(log.find("not a regular file"), std::string::npos) << log;
    CaptureLog([] { EXPECT_FALSE(XmlManager::SetXml("MapInfo", "/Infos/Info", "combo", "1")); });
}

// The first read puts a fresh default in place, which the second round overwrites with new
// garbage. As ".damaged" is taken by then, the second file gets ".damaged.2" and the earlier one
// is not lost.
TEST_F(XmlManagerTest, ASecondDamagedCopyKeepsTheFirstOne) {
    for (const std::string garbage : {"<first", "<second"}) {
        temp.Put("save/MapInfo.xml", garbage);
        CaptureLog([] { XmlManager::GetXml("MapInfo", "/Infos/Info"); });
    }
    EXPECT_EQ(ReadAll(SaveFile("MapInfo") + ".damaged"), "<first");
    EXPECT_EQ(ReadAll(SaveFile("MapInfo") + ".damaged.2"), "<second");
}

// SetXml neither makes nor repairs a copy; that is left to GetXml. Each of the three forms returns
// false with one log line, and the unchanged list of names shows that no default was copied and no
// ".damaged" file appeared.
TEST_F(XmlManagerTest, AWriteToAMissingOrDamagedCopyTouchesNoFile) {
    const struct {
        const char* what;
        const char* copy;  // nullptr: no copy at all
    } cases[] = {{"missing", nullptr}, {"damaged", "<Infos><Info"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the round before left, so the missing case really starts without a folder.
        std::filesystem::remove_all(saveFolder());
        if (c.copy) temp.Put("save/MapInfo.xml", c.copy);
        const std::vector<std::string> before =
            std::filesystem::exists(saveFolder()) ? temp.Names("save") : std::vector<std::string>{};
        const std::string log = CaptureLog([] {
            EXPECT_FALSE(XmlManager::SetXml("MapInfo", "/Infos/Info", "levelId", 0, "combo", "3"));
            EXPECT_FALSE(XmlManager::SetXml("MapInfo", "/Infos/Info", 0, "combo", "3"));
            EXPECT_FALSE(XmlManager::SetXml("MapInfo", "/Infos/Info", "course", "0"));
        });
        EXPECT_EQ(LineCount(log), 3) << log;
        EXPECT_NE(log.find("MapInfo"), std::string::npos) << log;
        EXPECT_EQ(temp.Names("save"), before);
        if (c.copy) {
            EXPECT_EQ(ReadAll(SaveFile("MapInfo")), c.copy);
        }
    }
}

// The caller gets an empty list it can loop over, and no file is left that a later read would take
// for a copy.
TEST_F(XmlManagerTest, AMissingDefaultGivesNoNodesAndNoFile) {
    XmlNodeList rows;
    const std::string log = CaptureLog([&] { rows = XmlManager::GetXml("Nothing", "/Infos/Info"); });
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(LineCount(log), 1) << log;
    EXPECT_FALSE(std::filesystem::exists(SaveFile("Nothing")));
}

// The inner block destroys the first list before the rows are used, so the elements must work
// through what the move handed over.
TEST_F(XmlManagerTest, NodesOutliveTheListTheyWereMovedFrom) {
    XmlNodeList rows;
    {
        XmlNodeList first = XmlManager::GetXml("MapInfo", "/Infos/Info");
        rows = std::move(first);
    }
    EXPECT_EQ(Attribute(rows, "time"), (std::vector<std::string>{"60", "70", "80"}));
}

class IOUntilityTest : public FreshDataFolder {};

TEST_F(IOUntilityTest, CreateFileMakesFoldersAndReplacesTheWholeFile) {
    const std::string file = temp / "a/b/c.xml";
    // The first text is longer on purpose: writing over it without cutting the file would leave
    // "second longer text".
    IOUntility::CreateFile(file, "first, longer text");
    IOUntility::CreateFile(file, "second");
    EXPECT_TRUE(IOUntility::isFileExists(file));
    EXPECT_EQ(ReadAll(file), "second");
    EXPECT_EQ(temp.Names("a/b"), std::vector<std::string>{"c.xml"}) << "no temporary file left behind";

    IOUntility::DeleteFile(file);
    EXPECT_FALSE(IOUntility::isFileExists(file));
    EXPECT_EQ(CaptureLog([&] { IOUntility::DeleteFile(file); }), "") << "deleting a missing file is no error";

    IOUntility::CreateFolder(temp / "x/y");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "x/y"));
}
}  // namespace
