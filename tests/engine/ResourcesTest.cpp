/*
 * Exercises resource look-up, registered templates, the data folder and the file helpers against
 * real files in temporary folders. The roots, the template registry, the data folder path and the
 * application description are shared static state, so fixtures and tests set them first and put
 * them back afterwards. Failing calls run inside CaptureLog, which lets a test check both the
 * result and that one line was logged. Results captured that way start out with a value the call
 * must change, so a call that did nothing would be noticed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/resources/DataFolder.h"
#include "engine/resources/FileUtil.h"
#include "engine/resources/Resources.h"
#include "tests/engine/ResourceTestSupport.h"

namespace {
// The two folders are members, so they exist before SetUp points the roots at them and are removed
// only after TearDown has let go of them.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(folder.path());
        Resources::SetGeneratedRoot(generated.path());
    }
    // An empty root hands the choice back to the application's description. Templates are cleared
    // because a registered builder may hold references to a test's local variables, which are gone
    // by now.
    void TearDown() override {
        Resources::SetRoot("");
        Resources::SetGeneratedRoot("");
        Resources::ClearTemplates();
    }
    TempFolder folder;     // the resource root
    TempFolder generated;  // the generated root, searched second
};

// The caller gives no extension, so the look-up has to try the known ones as well as the bare
// name. both/Table exists as .txt and .xml and the .xml file wins, although it was written second.
// A leading slash still means a path below the root.
TEST_F(ResourcesTest, LoadTextFindsAResourceByPathWithoutExtension) {
    folder.Put("xml/MapInfo.xml", "<Infos/>");
    folder.Put("text/Credits.txt", "credits");
    folder.Put("data/Config.json", "{}");
    folder.Put("plain/LICENSE", "plain");
    folder.Put("both/Table.txt", "from txt");
    folder.Put("both/Table.xml", "from xml");
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"xml/MapInfo", "<Infos/>"}, {"text/Credits", "credits"}, {"data/Config", "{}"},
        {"plain/LICENSE", "plain"},  {"both/Table", "from xml"},  {"/xml/MapInfo", "<Infos/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Resources::LoadText(c.path), std::optional<std::string>(c.text));
    }
}

TEST_F(ResourcesTest, FindFileTriesTheExtensionsInOrder) {
    const std::string png = folder.Put("Sprites/hero.png");
    const std::string webp = folder.Put("Sprites/hero.webp");
    EXPECT_EQ(Resources::FindFile("Sprites/hero", {".webp", ".png"}), webp);
    // Extensions may be given without their dot. No hero.jpg exists, so the search goes on to png
    // and finds hero.png.
    EXPECT_EQ(Resources::FindFile("Sprites/hero", {"jpg", "png"}), png);
}

TEST_F(ResourcesTest, AMissingResourceLogsOneLineNamingItsPath) {
    folder.Put("xml/Sound/hero/attack1.wav");  // a folder named like the resource is no file
    // xml/Missing does not exist at all, while xml/Sound exists only as a folder; both have to
    // count as missing.
    for (const char* path : {"xml/Missing", "xml/Sound"}) {
        SCOPED_TRACE(path);
        std::optional<std::string> text;
        const std::string log = CaptureLog([&] { text = Resources::LoadText(path); });
        EXPECT_FALSE(text);
        EXPECT_EQ(LineCount(log), 1);
        EXPECT_NE(log.find(path), std::string::npos) << log;
    }
}

TEST_F(ResourcesTest, RootsComeFromTheSetterThenTheApplication) {
    // The description is shared by the whole process, so it is kept here and described again at
    // the end. The checks in between are EXPECTs, which carry on after a failure, so the last line
    // is still reached.
    const ApplicationInfo game = Application::info();
    Application::Describe({.resourceRoot = "/kept", .generatedResourceRoot = "/built"});
    Resources::SetRoot("");
    Resources::SetGeneratedRoot("");
    // With both setters empty the two roots come from the description, the resource root first.
    // The roots need not exist for this, as only their paths are compared.
    EXPECT_EQ(Resources::roots(), (std::vector<std::string>{"/kept", "/built"}));
    Resources::SetRoot("/from/call");
    // Each root falls back on its own: setting the first leaves the second coming from the
    // application.
    EXPECT_EQ(Resources::roots(), (std::vector<std::string>{"/from/call", "/built"}));
    Resources::SetGeneratedRoot("/made");
    EXPECT_EQ(Resources::roots(), (std::vector<std::string>{"/from/call", "/made"}));
    // FullPath joins the path to the first root and adds no extension; the test makes no such
    // file.
    EXPECT_EQ(Resources::FullPath("xml/MapInfo"), "/from/call/xml/MapInfo");
    Application::Describe(game);
}

// coin.wav is in both folders with different content, so the path returned tells which root won.
// bomb.wav and Made.xml are only in the generated root and are found by falling through to it.
TEST_F(ResourcesTest, FilesAreLookedUpInTheResourceRootThenTheGeneratedRoot) {
    folder.Put("Sound/coin.wav", "kept");
    generated.Put("Sound/coin.wav", "made");
    const std::string bomb = generated.Put("Sound/bomb.wav", "made");
    generated.Put("xml/Made.xml", "<Made/>");
    EXPECT_EQ(Resources::FindFile("Sound/coin", {".wav"}), folder / "Sound/coin.wav");
    // Neither root has a bomb.ogg, so this passes only if the second extension is also tried in
    // the second root.
    EXPECT_EQ(Resources::FindFile("Sound/bomb", {".ogg", ".wav"}), bomb);
    EXPECT_EQ(Resources::LoadText("xml/Made"), std::optional<std::string>("<Made/>"));

    // A file missing from both roots still gives one log line, not one per root, and that line
    // names both.
    const std::string log = CaptureLog([] { EXPECT_FALSE(Resources::FindFile("Sound/none", {".wav"})); });
    EXPECT_EQ(LineCount(log), 1);
    EXPECT_NE(log.find(folder.path()), std::string::npos) << log;
    EXPECT_NE(log.find(generated.path()), std::string::npos) << log;
}

// Names are ordered by their characters, not by number or regardless of case: 10.wav comes before
// 2.wav because '1' is less than '2', and B.wav comes before a.ogg because capitals sort ahead of
// small letters.
TEST_F(ResourcesTest, ListFolderGivesTheWantedFilesInNameOrder) {
    for (const char* name : {"b.wav", "a.ogg", "10.wav", "2.wav", "notes.txt", "B.wav"}) {
        folder.Put(std::string("Sound/hero/attack/") + name);
    }
    folder.Put("Sound/hero/attack/deeper/z.wav");  // subfolders are not listed
    const std::string base = folder / "Sound/hero/attack/";
    const std::vector<std::string> expected = {base + "10.wav", base + "2.wav", base + "B.wav",
                                               base + "a.ogg", base + "b.wav"};
    // The wanted extensions may be written with or without a dot, here .wav and ogg; notes.txt
    // matches neither and is left out.
    EXPECT_EQ(Resources::ListFolder("Sound/hero/attack", {".wav", "ogg"}), expected);
    // An empty list of extensions means no filter: the six files count, notes.txt among them, but
    // not the deeper folder.
    EXPECT_EQ(Resources::ListFolder("Sound/hero/attack", {}).size(), 6u);
}

// The merged list is ordered by file name rather than full path, so files of the two roots
// alternate. Sorting full paths would keep each root's files together and put swing2 before or
// after both others.
TEST_F(ResourcesTest, ListFolderMergesBothRootsInNameOrder) {
    for (const char* name : {"swing2.wav", "notes.txt"}) folder.Put(std::string("Sound/hero/attack/") + name);
    for (const char* name : {"swing1.wav", "swing2.wav", "swing3.wav"})
        generated.Put(std::string("Sound/hero/attack/") + name);
    generated.Put("Sound/bomb/bomb1.wav");
    const std::string kept = folder / "Sound/hero/attack/", made = generated / "Sound/hero/attack/";
    // swing2 is in both roots: the resource root's file shadows the generated one.
    EXPECT_EQ(Resources::ListFolder("Sound/hero/attack", {".wav"}),
              (std::vector<std::string>{made + "swing1.wav", kept + "swing2.wav", made + "swing3.wav"}));
    EXPECT_EQ(Resources::ListFolder("Sound/bomb", {".wav"}),
              std::vector<std::string>{generated / "Sound/bomb/bomb1.wav"})
        << "a folder only the generated root has";
}

// A folder that neither root has gives an empty list and a single log line, which names the folder
// asked for and the generated root that was searched too.
TEST_F(ResourcesTest, ListFolderOfAMissingFolderLogsAndIsEmpty) {
    std::vector<std::string> files;
    const std::string log = CaptureLog([&] { files = Resources::ListFolder("Sound/nobody", {".wav"}); });
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(LineCount(log), 1);
    EXPECT_NE(log.find("Sound/nobody"), std::string::npos) << log;
    EXPECT_NE(log.find(generated.path()), std::string::npos) << log;
}

TEST_F(ResourcesTest, TemplatesAreBuiltFromTheirRegisteredFunction) {
    int built = 0;
    // The builder counts its calls in a local variable, so it may only run while this test does;
    // it is replaced below and cleared in TearDown.
    Resources::RegisterTemplate("Prefabs/tips", [&](Scene& scene) {
        ++built;
        return scene.CreateObject("tips");
    });
    const Template* tips = Resources::LoadTemplate("Prefabs/tips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->path, "Prefabs/tips");

    Engine engine;
    GameObject* first = engine.scene().Instantiate(*tips);
    GameObject* second = engine.scene().Instantiate(*tips);
    // Two instances give a count of two, so the builder runs once per Instantiate and LoadTemplate
    // does not run it.
    EXPECT_EQ(built, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name, "tips");

    // Registering again replaces the builder behind pointers already handed out.
    Resources::RegisterTemplate("Prefabs/tips", [](Scene& scene) { return scene.CreateObject("tips2"); });
    // The registry keeps the same Template object when a path is registered again. Code that holds
    // the pointer stays valid and gets the new builder with its next instance.
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/tips"), tips);
    EXPECT_EQ(engine.scene().Instantiate(*tips)->name, "tips2");
}

// Path 1001 was registered and then cleared, Prefabs/none never was; after ClearTemplates the two
// must behave alike.
TEST_F(ResourcesTest, AnUnknownTemplateLogsOneLineAndIsNull) {
    Resources::RegisterTemplate("1001", [](Scene& scene) { return scene.CreateObject("foe"); });
    Resources::ClearTemplates();
    for (const char* path : {"1001", "Prefabs/none"}) {
        const Template* found = nullptr;
        const std::string log = CaptureLog([&] { found = Resources::LoadTemplate(path); });
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(LineCount(log), 1);
        EXPECT_NE(log.find(path), std::string::npos) << log;
    }
}

class DataFolderTest : public testing::Test {
protected:
    // Clears the path set by a test, so later look-ups go by the environment again.
    void TearDown() override { DataFolder::SetPath(""); }
    TempFolder folder;
};

// A path set by hand is used as it stands, without the application's folder name. Otherwise the
// name is appended to XDG_DATA_HOME, or to .local/share under HOME when that variable is unset or
// not an absolute path.
TEST_F(DataFolderTest, SetPathWinsOverTheApplicationsFolderUnderXdgOrHome) {
    const std::string set = folder / "set", xdg = folder / "xdg", home = folder / "home";
    const struct {
        const char* name;
        bool setPath;
        std::string xdgHome;  // empty: unset
        std::string expected;
    } cases[] = {
        {"everything", true, xdg, set},
        {"xdg", false, xdg, xdg + "/demo"},
        {"home", false, "", home + "/.local/share/demo"},
        {"relative xdg is ignored", false, "relative/data", home + "/.local/share/demo"},
    };
    const ApplicationInfo game = Application::info();
    Application::Describe({.dataFolderName = "demo"});
    // HOME stays replaced for the whole loop, while XDG_DATA_HOME is set and put back in each
    // round, so no case sees the value of the one before.
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder::SetPath(c.setPath ? set : "");
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgHome.empty() ? nullptr : c.xdgHome.c_str());
        EXPECT_EQ(DataFolder::persistentDataPath(), c.expected);
        // Asking for the path also makes the folder, parents included: the xdg folder itself does
        // not exist before the second case.
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << "created on demand";
    }
    Application::Describe(game);
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsEmptyWithOneLogLine) {
    // A regular file stands where a parent folder would be needed, so file/brawl cannot be created
    // whatever the user's rights.
    folder.Put("file");
    DataFolder::SetPath(folder / "file/brawl");
    std::string path = "unset";
    const std::string log = CaptureLog([&] { path = DataFolder::persistentDataPath(); });
    EXPECT_EQ(path, "");
    EXPECT_EQ(LineCount(log), 1);
}

class FileUtilTest : public testing::Test {
protected:
    TempFolder folder;
};

TEST_F(FileUtilTest, WriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    const std::string save = folder / "save.xml";
    ASSERT_TRUE(FileUtil::Write(save, "first"));
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 6 + 1 + 6 = 13 bytes.
    ASSERT_TRUE(FileUtil::Write(save, std::string("second\0binary", 13)));
    EXPECT_EQ(FileUtil::Read(save), std::string("second\0binary", 13));
    // Listing the folder shows any helper file left beside the target, whatever its name.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.xml"});
    // Other users must be able to read the result. A file created for its owner alone, as mkstemp
    // makes them, would fail this check.
    EXPECT_EQ(std::filesystem::status(save).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);
}

// The file size limit makes the write itself fail halfway, as a full disk would.
TEST_F(FileUtilTest, AFailedWriteLeavesTheOldFileIntact) {
    const std::string save = folder.Put("save.xml", "old content");
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write call fails with an error instead, and that is the path under test.
    auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard one stays, so the old value can be set again
    // without special rights. The 8192 bytes written below do not fit into 1024.
    rlimit tight = old;
    tight.rlim_cur = 1024;  // room for the log line, which also goes to a file here
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    bool written = true;
    const std::string log = CaptureLog([&] { written = FileUtil::Write(save, std::string(8192, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldSignal);

    // The checks come after the limit and the signal are restored, so a failure message is not cut
    // off by the small limit.
    EXPECT_FALSE(written);
    EXPECT_EQ(LineCount(log), 1);
    EXPECT_EQ(FileUtil::Read(save), "old content");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.xml"});
}

// Each action is reduced to a bool, with the reads reporting has_value(), so one loop can check
// them the same way.
TEST_F(FileUtilTest, FailuresLogOneLineAndReturnFalseOrEmpty) {
    folder.Put("file", "x");
    folder.Put("full/inside", "x");
    const struct {
        const char* name;
        std::function<bool()> action;
    } cases[] = {
        {"write into a missing folder", [&] { return FileUtil::Write(folder / "missing/save.xml", "x"); }},
        {"write over a folder", [&] { return FileUtil::Write(folder / "full", "x"); }},
        {"read a missing file", [&] { return FileUtil::Read(folder / "missing.xml").has_value(); }},
        {"read a folder", [&] { return FileUtil::Read(folder / "full").has_value(); }},
        {"copy a missing file", [&] { return FileUtil::Copy(folder / "missing.xml", folder / "copy"); }},
        {"folder where a file is", [&] { return FileUtil::CreateFolder(folder / "file/sub"); }},
        {"delete a full folder", [&] { return FileUtil::Delete(folder / "full"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool result = true;
        const std::string log = CaptureLog([&] { result = c.action(); });
        EXPECT_FALSE(result);
        EXPECT_EQ(LineCount(log), 1) << log;
    }
    // The cases share one folder, so this final look shows that none of the failures left a
    // partial copy or a temporary file, and that the full folder kept its content.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"file", "full"}));
    EXPECT_EQ(folder.Names("full"), std::vector<std::string>{"inside"});
}

TEST_F(FileUtilTest, CopyCreateFolderAndDelete) {
    const std::string from = folder.Put("a.txt", "content");
    // CreateFolder makes the missing parents as well: neither x nor x/y exists yet.
    ASSERT_TRUE(FileUtil::CreateFolder(folder / "x/y/z"));
    EXPECT_TRUE(FileUtil::CreateFolder(folder / "x/y/z")) << "an existing folder is fine";
    ASSERT_TRUE(FileUtil::Copy(from, folder / "x/y/z/b.txt"));
    EXPECT_EQ(FileUtil::Read(folder / "x/y/z/b.txt"), "content");

    EXPECT_TRUE(FileUtil::Delete(from));
    EXPECT_FALSE(FileUtil::Exists(from));
    // Deleting what is not there counts as success and logs nothing, since the wanted state is
    // already reached.
    std::string log = CaptureLog([&] { EXPECT_TRUE(FileUtil::Delete(from)) << "already gone"; });
    EXPECT_EQ(log, "");
}
}  // namespace
