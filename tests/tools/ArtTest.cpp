#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/ResourceTestSupport.h"

namespace fs = std::filesystem;

namespace {
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Runs the tool; gives its exit code and what it wrote to standard error.
int RunArt(const std::string& artFolder, const std::string& out, std::string& errors) {
    const std::string errorFile = out + ".stderr";
    const std::string command =
        std::string("'") + BRAWL_ART + "' '" + artFolder + "' '" + out + "' >/dev/null 2>'" + errorFile + "'";
    const int status = std::system(command.c_str());
    errors = ReadBytes(errorFile);
    fs::remove(errorFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Relative paths of the files under `folder` whose names end in `ending`, sorted.
std::vector<std::string> FilesUnder(const std::string& folder, const std::string& ending = "") {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_regular_file() && name.ends_with(ending)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// A PNG read back through SDL_image, as the game reads it, in RGBA bytes.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Picture ReadPng(const std::string& path) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        ADD_FAILURE() << path << ": " << IMG_GetError();
        return picture;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    rgba->w * 4, picture.rgba.begin() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
    SDL_FreeSurface(rgba);
    return picture;
}

constexpr const char* goodDrawing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"><rect width="8" height="6" fill="#f00"/></svg>)";

// The game's drawings rendered once for the whole suite, and a second time to compare.
class ArtTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        first = std::make_unique<TempFolder>();
        second = std::make_unique<TempFolder>();
        firstExit = RunArt(BRAWL_ART_DIR, *first / "out", firstErrors);
        std::string errors;
        secondExit = RunArt(BRAWL_ART_DIR, *second / "out", errors);
    }
    static void TearDownTestSuite() {
        first.reset();
        second.reset();
    }
    static std::string Out() { return *first / "out"; }

    static inline std::unique_ptr<TempFolder> first, second;
    static inline int firstExit = -1, secondExit = -1;
    static inline std::string firstErrors;
};

TEST_F(ArtTest, EveryDrawingBecomesAPictureOfItsOwnSizeThatShowsSomething) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    const std::vector<std::string> drawings = FilesUnder(BRAWL_ART_DIR, ".svg");
    ASSERT_FALSE(drawings.empty());
    std::vector<std::string> expected;
    for (const std::string& d : drawings) expected.push_back(fs::path(d).replace_extension(".png").string());
    EXPECT_EQ(FilesUnder(Out()), expected) << "one picture a drawing, nothing else";

    for (const std::string& drawing : drawings) {
        SCOPED_TRACE(drawing);
        pugi::xml_document svg;
        ASSERT_TRUE(svg.load_file((std::string(BRAWL_ART_DIR) + "/" + drawing).c_str()));
        const Picture p = ReadPng(Out() + "/" + fs::path(drawing).replace_extension(".png").string());
        EXPECT_EQ(p.width, svg.child("svg").attribute("width").as_int());
        EXPECT_EQ(p.height, svg.child("svg").attribute("height").as_int());
        ASSERT_FALSE(p.rgba.empty());
        // The joystick's ring is see-through by design, so "shows something" means half opaque.
        int shown = 0;
        bool varied = false;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                if (p.At(x, y)[3] >= 128) ++shown;
                varied = varied || !std::equal(p.At(x, y), p.At(x, y) + 4, p.At(0, 0));
            }
        EXPECT_GT(shown, p.width * p.height / 20) << "hardly anything shows";
        EXPECT_TRUE(varied) << "all one colour";
    }
}

TEST_F(ArtTest, TheGameFindsEveryPictureItDrawsAtTheSizeItExpects) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    struct Case {
        const char* path;
        int width, height;
    };
    const Case cases[] = {
        {"Sprites/map/map0", 853, 480},          {"Sprites/map/map1", 853, 480},
        {"Sprites/map/map2", 853, 480},          {"Sprites/props/cask", 64, 76},
        {"Sprites/props/cask_break_0", 64, 76},  {"Sprites/props/cask_break_1", 64, 76},
        {"Sprites/props/cask_break_2", 64, 76},  {"Sprites/props/cask_break_3", 64, 76},
        {"Sprites/items/coin", 36, 36},          {"Sprites/items/drug_3001", 40, 48},
        {"Sprites/items/drug_3002", 40, 48},     {"Sprites/items/drug_3003", 40, 48},
        {"Sprites/items/drug_3004", 40, 48},     {"Sprites/items/drug_3005", 40, 48},
        {"Sprites/items/drug_3006", 40, 48},     {"Sprites/items/bomb_0", 48, 48},
        {"Sprites/items/bomb_1", 48, 48},        {"Sprites/effects/explosion", 170, 170},
        {"Sprites/effects/enemy_fog", 100, 80},  {"Sprites/effects/enemySpawnFog", 100, 80},
        {"Sprites/effects/enemy_hit", 100, 80},  {"UI/joystick_base", 176, 176},
        {"UI/joystick_knob", 88, 88},            {"UI/toggle_open", 88, 88},
        {"UI/toggle_close", 88, 88},             {"UI/title_win", 360, 100},
        {"UI/title_lose", 360, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string file = Out() + "/" + c.path + ".png";
        ASSERT_TRUE(fs::is_regular_file(file));
        const Picture p = ReadPng(file);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
    }
}

TEST_F(ArtTest, BackgroundTilesJoinWithoutASeamAndHaveNoHoles) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    for (const char* map : {"Sprites/map/map0", "Sprites/map/map1", "Sprites/map/map2"}) {
        SCOPED_TRACE(map);
        const Picture p = ReadPng(Out() + "/" + map + ".png");
        ASSERT_EQ(p.width, 853);
        // The right column of one tile sits next to the left column of the next; they differ no
        // more than two neighbouring columns inside a picture do where nothing has an edge.
        long total = 0;
        int rowsApart = 0;
        for (int y = 0; y < p.height; ++y) {
            int rowDifference = 0;
            for (int c = 0; c < 3; ++c)
                rowDifference = std::max(rowDifference, std::abs(p.At(0, y)[c] - p.At(p.width - 1, y)[c]));
            total += rowDifference;
            if (rowDifference > 40) ++rowsApart;
        }
        EXPECT_LT(static_cast<double>(total) / p.height, 6.0);
        EXPECT_LE(rowsApart, p.height / 50);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.At(x, y)[3] != 255) FAIL() << "see-through at " << x << "," << y;
    }
}

TEST_F(ArtTest, RenderingTwiceWritesTheSameBytes) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    ASSERT_EQ(secondExit, 0);
    for (const std::string& name : FilesUnder(Out()))
        EXPECT_EQ(ReadBytes(Out() + "/" + name), ReadBytes(*second / "out/" + name)) << name;
}

TEST(ArtToolTest, ABrokenDrawingFailsWithOneLineNamingItAndWritesNothing) {
    struct Case {
        const char* what;
        const char* content;
    };
    const Case cases[] = {
        {"not XML", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect"},
        {"empty", ""},
        {"no size", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="8" height="8"/></svg>)"},
        {"size in percent", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="50%"/>)"},
        {"draws nothing", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect x="20" width="8" height="8"/></svg>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.Put("art/Sprites/a_good.svg", goodDrawing);
        const std::string broken = folder.Put("art/Sprites/broken.svg", c.content);
        folder.Put("art/UI/z_good.svg", goodDrawing);
        std::string errors;
        EXPECT_EQ(RunArt(folder / "art", folder / "out", errors), 1);
        EXPECT_EQ(LineCount(errors), 1) << errors;
        EXPECT_NE(errors.find(broken), std::string::npos) << errors;
        EXPECT_TRUE(FilesUnder(folder / "out").empty()) << "the good drawings are not written either";
    }
}

TEST(ArtToolTest, AMissingArtFolderFailsWithOneLineNamingIt) {
    TempFolder folder;
    std::string errors;
    EXPECT_EQ(RunArt(folder / "nowhere", folder / "out", errors), 1);
    EXPECT_EQ(LineCount(errors), 1) << errors;
    EXPECT_NE(errors.find(folder / "nowhere"), std::string::npos) << errors;
}

TEST(ArtToolTest, PicturesKeepTheirFoldersAndReplaceOldOnes) {
    TempFolder folder;
    folder.Put("art/Sprites/deep/down/dot.svg", goodDrawing);
    folder.Put("out/Sprites/deep/down/dot.png", "stale");
    std::string errors;
    ASSERT_EQ(RunArt(folder / "art", folder / "out", errors), 0) << errors;
    EXPECT_EQ(FilesUnder(folder / "out"), std::vector<std::string>{"Sprites/deep/down/dot.png"});
    const Picture p = ReadPng(folder / "out/Sprites/deep/down/dot.png");
    ASSERT_EQ(p.width, 8);
    EXPECT_EQ(p.height, 6);
    EXPECT_EQ(p.At(3, 3)[0], 255);
    EXPECT_EQ(p.At(3, 3)[1], 0);
}
}  // namespace
