/*
 * Runs the art tool as a separate process and judges it by its exit code, its error output and the
 * PNG files it leaves. The ArtTest fixture renders the game's own art folder twice for the whole
 * suite; its tests compare the first result with the drawings, the frame lists, the animation
 * files and tables of sizes, and then with the second result. The ArtToolTest cases build small
 * art folders of their own to check placement, replacement and failure. Both groups go through
 * RunArt, FilesUnder and ReadPng.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/ResourceTestSupport.h"

namespace fs = std::filesystem;

namespace {
// Binary mode keeps the bytes exactly as stored, which the comparison of two renderings needs. A
// file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Runs the tool; gives its exit code and what it wrote to standard error.
int RunArt(const std::string& artFolder, const std::string& out, std::string& errors) {
    // Sits beside the output folder, not inside it: "x/out" gives "x/out.stderr". Listings of the
    // output therefore never count it.
    const std::string errorFile = out + ".stderr";
    // The quotes keep a path with spaces as one argument to the shell. Standard output is thrown
    // away, so only the error text is judged.
    const std::string command =
        std::string("'") + BRAWL_ART + "' '" + artFolder + "' '" + out + "' >/dev/null 2>'" + errorFile + "'";
    const int status = std::system(command.c_str());
    errors = ReadBytes(errorFile);
    fs::remove(errorFile);
    // std::system gives a wait status, not the exit code, so the code has to be extracted. An
    // abnormal end becomes -1, which matches neither the 0 nor the 1 the tests ask for.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Relative paths of the files under `folder` whose names end in `ending`, sorted.
std::vector<std::string> FilesUnder(const std::string& folder, const std::string& ending = "") {
    std::vector<std::string> names;
    // The iterator would throw on a missing folder. An empty list instead lets the failure tests
    // accept an output folder that was never made.
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // The default empty ending matches every name, so calling without it lists all regular
        // files.
        if (entry.is_regular_file() && name.ends_with(ending)) names.push_back(name);
    }
    // Directory iteration has no fixed order; sorting lets callers compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

/// A PNG read back through SDL_image, as the game reads it, in RGBA bytes.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    // Rows lie one after another without padding, four bytes a pixel. In a picture 8 wide, At(3,
    // 3) starts at byte (3 * 8 + 3) * 4 = 108. The coordinates are not checked, and the pointer is
    // good only while the picture lives and rgba is not resized.
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Picture ReadPng(const std::string& path) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        // Records the failure without stopping the test, then returns a picture of size 0 by 0
        // with no bytes. Callers that go on to read pixels check the size or the bytes first.
        ADD_FAILURE() << path << ": " << IMG_GetError();
        return picture;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, so index 3 of a pixel is
    // its alpha whatever format the file used.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Copies row by row because a surface's pitch may be larger than width * 4; one block copy
    // would then carry the padding along and shift the later rows.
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
    // Only stores the results. Each test asserts firstExit itself, so a failed rendering is
    // reported there along with the tool's own error text.
    static void SetUpTestSuite() {
        first = std::make_unique<TempFolder>();
        second = std::make_unique<TempFolder>();
        firstExit = RunArt(BRAWL_ART_DIR, *first / "out", firstErrors);
        std::string errors;
        secondExit = RunArt(BRAWL_ART_DIR, *second / "out", errors);
    }
    // These are static, so without the reset the folders would be held until the program ends.
    static void TearDownTestSuite() {
        first.reset();
        second.reset();
    }
    static std::string Out() { return *first / "out"; }

    static inline std::unique_ptr<TempFolder> first, second;
    // Starting at -1 makes the tests fail, not pass, if the tool has not been run.
    static inline int firstExit = -1, secondExit = -1;
    static inline std::string firstErrors;
};

/// The pictures the art folder makes, relative to the output, with the drawing each comes from:
/// every drawing that no frame list names as a pose, and every frame of every frames.xml.
std::map<std::string, std::string> ExpectedPictures(const std::string& artFolder) {
    std::map<std::string, std::string> pictures;
    std::set<std::string> poses;
    for (const std::string& list : FilesUnder(artFolder, "frames.xml")) {
        pugi::xml_document doc;
        // EXPECT, since this function returns a value. A list that does not load is reported and
        // then adds no poses or frames.
        EXPECT_TRUE(doc.load_file((artFolder + "/" + list).c_str())) << list;
        const fs::path folder = fs::path(list).parent_path();
        std::map<std::string, std::string> poseFiles;
        for (pugi::xml_node pose : doc.child("frames").children("pose")) {
            // Pose files are named relative to their list. Normalising turns "guy/../poses/a.svg"
            // into "poses/a.svg", the form FilesUnder gives, so the lookup in poses below can
            // match.
            const std::string file = (folder / pose.attribute("file").value()).lexically_normal().string();
            poseFiles[pose.attribute("name").value()] = file;
            poses.insert(file);
        }
        // A frame's picture lies beside its list, not beside its pose. In Sprites/guy/frames.xml,
        // the frame "still" of pose "half" gives Sprites/guy/still.png, mapped to
        // Sprites/guy/poses/half.svg. An undeclared pose gives an empty drawing name.
        for (pugi::xml_node frame : doc.child("frames").children("frame"))
            pictures[(folder / frame.attribute("name").value()).string() + ".png"] =
                poseFiles[frame.attribute("pose").value()];
    }
    // Has to come after the loop over the lists: until every list is read, a drawing may still
    // turn out to be a pose.
    for (const std::string& d : FilesUnder(artFolder, ".svg"))
        if (!poses.contains(d)) pictures[fs::path(d).replace_extension(".png").string()] = d;
    return pictures;
}

TEST_F(ArtTest, EveryDrawingAndFrameBecomesAPictureOfItsOwnSizeThatShowsSomething) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    const std::map<std::string, std::string> expected = ExpectedPictures(BRAWL_ART_DIR);
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> names;
    for (const auto& [name, drawing] : expected) names.push_back(name);
    // Iterating a std::map gives its keys in the same order that std::sort gives the file names,
    // so the two lists can be compared directly.
    EXPECT_EQ(FilesUnder(Out()), names) << "one picture a drawing or frame, nothing else";

    for (const auto& [name, drawing] : expected) {
        SCOPED_TRACE(name);
        pugi::xml_document svg;
        ASSERT_TRUE(svg.load_file((std::string(BRAWL_ART_DIR) + "/" + drawing).c_str())) << drawing;
        const Picture p = ReadPng(Out() + "/" + name);
        EXPECT_EQ(p.width, svg.child("svg").attribute("width").as_int());
        EXPECT_EQ(p.height, svg.child("svg").attribute("height").as_int());
        // Stops here on an empty picture, since the loops and At(0, 0) need pixels to read.
        ASSERT_FALSE(p.rgba.empty());
        // The joystick's ring and the shadows are see-through by design, so "shows something"
        // means a little opaque.
        int shown = 0;
        bool varied = false;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                if (p.At(x, y)[3] >= 100) ++shown;
                // One pixel that differs from the top left one in any channel, alpha included, is
                // enough.
                varied = varied || !std::equal(p.At(x, y), p.At(x, y) + 4, p.At(0, 0));
            }
        // More than a twentieth of the pixels must have an alpha of at least 100. For a picture of
        // 110 by 120 that is more than 660 of 13200.
        EXPECT_GT(shown, p.width * p.height / 20) << "hardly anything shows";
        EXPECT_TRUE(varied) << "all one colour";
    }
}

// Guards the link between the animations and the art: every frame an animation names is a
// picture of exactly the region its figure's sprite shows (the sizes of HeroTemplate.cpp,
// EnemyTemplates.cpp, BossTemplates.cpp and ArenaBossTemplates.cpp), since a
// frame keeps the region of the sprite it replaces.
TEST_F(ArtTest, EveryAnimationFrameIsAPictureOfItsFiguresSize) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    // Keyed by the folder that holds a figure's frames, with width and height in pixels. A new
    // figure is checked only once its folder is added here.
    const std::map<std::string, std::pair<int, int>> figures = {
        {"Sprites/hero", {110, 120}},         {"Sprites/enemy/1001", {110, 125}},
        {"Sprites/enemy/1002", {95, 115}},    {"Sprites/enemy/1003", {140, 150}},
        {"Sprites/enemy/1004", {105, 135}},   {"Sprites/boss/2001", {170, 190}},
        {"Sprites/boss/2002", {210, 220}},    {"Sprites/boss/2003", {180, 200}},
        {"Sprites/boss/2004", {180, 210}},    {"Sprites/SP/Boss/3001", {170, 190}},
        {"Sprites/SP/Boss/3002", {210, 220}}, {"Sprites/SP/Boss/3003", {180, 200}},
        {"Sprites/SP/Boss/3004", {180, 210}}, {"Sprites/SP/Boss/3005", {140, 150}},
        {"Sprites/SP/Boss/3006", {105, 135}},
    };
    const std::string anims = std::string(BRAWL_RESOURCE_DIR) + "/Anim";
    int checked = 0;
    for (const std::string& file : FilesUnder(anims, ".xml")) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((anims + "/" + file).c_str())) << file;
        for (pugi::xpath_node frame : doc.select_nodes("//Frame[@sprite]")) {
            const std::string sprite = frame.node().attribute("sprite").value();
            const auto figure = figures.find(fs::path(sprite).parent_path().string());
            // Frames from folders outside the table are passed over, not failed.
            if (figure == figures.end()) continue;
            SCOPED_TRACE(file + ": " + sprite);
            const std::string png = Out() + "/" + sprite + ".png";
            ASSERT_TRUE(fs::is_regular_file(png));
            const Picture p = ReadPng(png);
            EXPECT_EQ(p.width, figure->second.first);
            EXPECT_EQ(p.height, figure->second.second);
            ++checked;
        }
    }
    // Without this the test would pass with nothing compared, for instance if the folder names in
    // the table no longer matched the animations.
    EXPECT_GT(checked, 250) << "the animations name the figures' frames";
}

TEST_F(ArtTest, TheGameFindsEveryPictureItDrawsAtTheSizeItExpects) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    struct Case {
        const char* path;
        int width, height;
    };
    // Sizes are in pixels and written out by hand, not read from the drawings, so resizing a
    // drawing fails here until the table is changed too.
    const Case cases[] = {
        {"Sprites/map/map0", 853, 480},
        {"Sprites/map/map1", 853, 480},
        {"Sprites/map/map2", 853, 480},
        {"Sprites/map/sky2", 960, 540},
        {"Sprites/props/cask", 64, 76},
        {"Sprites/props/cask_break_0", 64, 76},
        {"Sprites/props/cask_break_1", 64, 76},
        {"Sprites/props/cask_break_2", 64, 76},
        {"Sprites/props/cask_break_3", 64, 76},
        {"Sprites/items/coin", 36, 36},
        {"Sprites/items/drug_3001", 40, 48},
        {"Sprites/items/drug_3002", 40, 48},
        {"Sprites/items/drug_3003", 40, 48},
        {"Sprites/items/drug_3004", 40, 48},
        {"Sprites/items/drug_3005", 40, 48},
        {"Sprites/items/drug_3006", 40, 48},
        {"Sprites/items/bomb_0", 48, 48},
        {"Sprites/items/bomb_1", 48, 48},
        {"Sprites/effects/explosion", 170, 170},
        {"Sprites/boss/2001/bug", 320, 200},
        {"Sprites/boss/2001/throw", 60, 40},
        {"Sprites/boss/2002/bolt0", 80, 30},
        {"Sprites/boss/2002/bolt1", 60, 50},
        {"Sprites/boss/2002/shockwave", 300, 80},
        {"Sprites/effects/hero_skill1", 90, 60},
        {"UI/boss/boss_3001", 100, 100},
        {"UI/boss/boss_3002", 100, 100},
        {"UI/boss/boss_3003", 100, 100},
        {"UI/boss/boss_3004", 100, 100},
        {"UI/boss/boss_3005", 100, 100},
        {"UI/boss/boss_3006", 100, 100},
        {"Sprites/effects/hero_skill3_fog", 1000, 560},
        {"UI/joystick_base", 176, 176},
        {"UI/joystick_knob", 88, 88},
        {"UI/toggle_open", 88, 88},
        {"UI/toggle_close", 88, 88},
        {"UI/title_win", 360, 100},
        {"UI/title_lose", 360, 100},
        {"UI/menu/background", 1280, 720},
        {"UI/menu/title", 640, 200},
        {"UI/menu/button_red", 320, 96},
        {"UI/menu/button_blue", 320, 96},
        {"UI/menu/button_green", 320, 96},
        {"UI/menu/button_small", 200, 88},
        {"UI/menu/button_green_small", 200, 88},
        {"UI/menu/panel_result", 560, 540},
        {"UI/menu/panel_revive", 760, 480},
        {"UI/menu/panel_dialog", 600, 360},
        {"UI/select/level_open", 140, 140},
        {"UI/select/level_lock", 140, 140},
        {"UI/select/arrow_back", 96, 96},
        {"UI/select/arrow_next", 96, 96},
        {"UI/select/dot_on", 32, 32},
        {"UI/select/dot_off", 32, 32},
        {"UI/select/more", 200, 88},
        {"UI/grade/S", 128, 128},
        {"UI/grade/A", 128, 128},
        {"UI/grade/B", 128, 128},
        {"UI/grade/C", 128, 128},
        {"UI/grade/D", 128, 128},
        {"UI/loading/bar_frame", 680, 56},
        {"UI/loading/bar_fill", 652, 30},
        {"UI/host/video", 640, 360},
        {"Sprites/hero/shadow", 80, 24},
        {"Sprites/shadow", 160, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string file = Out() + "/" + c.path + ".png";
        // A missing picture ends the test at once, while a wrong size below is reported and the
        // loop goes on to the next picture.
        ASSERT_TRUE(fs::is_regular_file(file));
        const Picture p = ReadPng(file);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
    }
}

// The picture sequences of the effects (HeroTemplate.cpp and EnemyTemplates.cpp name each frame
// as Sprites/effects/<name>_<i>): every frame is there at its sequence's size, and no more frames
// than the sequence shows, so a frame list cannot drift from its template.
TEST_F(ArtTest, EveryFrameOfAnEffectSequenceIsAPictureOfItsSize) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    struct Case {
        const char* name;
        int frames, width, height;
    };
    const Case cases[] = {
        {"hero_hit", 3, 90, 90},           {"hero_skill2", 4, 260, 180},
        {"hero_skill3_open", 5, 160, 200}, {"hero_skill3_screen", 8, 860, 480},
        {"enemy_fog", 5, 120, 90},         {"enemySpawnFog", 5, 110, 80},
        {"enemy_hit", 3, 60, 60},
    };
    const std::string folder = Out() + "/Sprites/effects/";
    for (const Case& c : cases) {
        // Runs one index past the sequence on purpose. For hero_hit with 3 frames, _0 to _2 must
        // exist at 90 by 90 and _3 must not exist.
        for (int i = 0; i <= c.frames; ++i) {
            const std::string file = folder + c.name + "_" + std::to_string(i) + ".png";
            SCOPED_TRACE(file);
            if (i == c.frames) {
                EXPECT_FALSE(fs::exists(file)) << "a frame the sequence never shows";
                continue;
            }
            ASSERT_TRUE(fs::is_regular_file(file));
            const Picture p = ReadPng(file);
            EXPECT_EQ(p.width, c.width);
            EXPECT_EQ(p.height, c.height);
        }
    }
}

// A tile with a sky of its own behind it (hung once on the camera) is see-through above its
// skyline; the sky is whole, and so is every tile where the fighters walk.
TEST_F(ArtTest, BackgroundTilesJoinWithoutASeamAndHaveNoHoles) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    struct Background {
        const char* tile;
        const char* sky;
    };
    const Background backgrounds[] = {{"Sprites/map/map0", nullptr},
                                      {"Sprites/map/map1", nullptr},
                                      {"Sprites/map/map2", "Sprites/map/sky2"}};
    // Gives the place of the first pixel that is not fully opaque, from fromRow down, or an empty
    // string if there is none. Comparing that with "" puts the coordinates into the failure
    // message.
    auto whole = [](const Picture& p, int fromRow) {
        for (int y = fromRow; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.At(x, y)[3] != 255)
                    return "see-through at " + std::to_string(x) + "," + std::to_string(y);
        // Spelled as a std::string because a lambda's returns must agree in type, and the return
        // above gives one.
        return std::string();
    };
    for (const Background& b : backgrounds) {
        SCOPED_TRACE(b.tile);
        const Picture p = ReadPng(Out() + "/" + b.tile + ".png");
        ASSERT_EQ(p.width, 853);
        // The right column of one tile sits next to the left column of the next; they differ no
        // more than two neighbouring columns inside a picture do where nothing has an edge.
        long total = 0;
        int rowsApart = 0;
        for (int y = 0; y < p.height; ++y) {
            int rowDifference = 0;
            // Takes the largest gap among the four channels, so each row counts once and a jump in
            // alpha weighs as much as one in colour.
            for (int c = 0; c < 4; ++c)
                rowDifference = std::max(rowDifference, std::abs(p.At(0, y)[c] - p.At(p.width - 1, y)[c]));
            total += rowDifference;
            if (rowDifference > 40) ++rowsApart;
        }
        EXPECT_LT(static_cast<double>(total) / p.height, 6.0);
        // The mean alone would miss a short, sharp edge. At a height of 480, ten rows that differ
        // by 255 add up to 2550, a mean of about 5.3, which passes; but ten rows exceed the 9
        // allowed here.
        EXPECT_LE(rowsApart, p.height / 50);
        // Only the lower half is checked where a sky hangs behind: from row 240 in a tile 480
        // high. Tiles without a sky are checked from the top row.
        EXPECT_EQ(whole(p, b.sky ? p.height / 2 : 0), "");
        if (b.sky) {
            EXPECT_EQ(whole(ReadPng(Out() + "/" + b.sky + ".png"), 0), "") << b.sky;
        }
    }
}

TEST_F(ArtTest, RenderingTwiceWritesTheSameBytes) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    ASSERT_EQ(secondExit, 0);
    // The names come from the first output. A file absent from the second reads as an empty string
    // and so differs from any picture with content.
    for (const std::string& name : FilesUnder(Out()))
        EXPECT_EQ(ReadBytes(Out() + "/" + name), ReadBytes(*second / "out/" + name)) << name;
}

TEST(ArtToolTest, ABrokenDrawingFailsWithOneLineNamingItAndWritesNothing) {
    struct Case {
        const char* what;
        const char* content;
    };
    // The first two fail as XML. The others are well formed and fail for what they say: no size, a
    // size that is not in plain numbers, or a rect at x = 20 that lies wholly outside a canvas 8
    // wide.
    const Case cases[] = {
        {"not XML", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect"},
        {"empty", ""},
        {"no size", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="8" height="8"/></svg>)"},
        {"size in percent", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="50%"/>)"},
        {"draws nothing",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect x="20" width="8" height="8"/></svg>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // Good drawings sort both before and after the broken one, so output left over from either
        // side of the failure would show up.
        folder.Put("art/Sprites/a_good.svg", goodDrawing);
        const std::string broken = folder.Put("art/Sprites/broken.svg", c.content);
        folder.Put("art/UI/z_good.svg", goodDrawing);
        std::string errors;
        // Exactly 1, so that a crash or a shell that cannot start the tool does not pass for a
        // reported error.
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
    // These bytes are not a PNG, so ReadPng below succeeds only if the tool has overwritten the
    // file.
    folder.Put("out/Sprites/deep/down/dot.png", "stale");
    std::string errors;
    ASSERT_EQ(RunArt(folder / "art", folder / "out", errors), 0) << errors;
    EXPECT_EQ(FilesUnder(folder / "out"), std::vector<std::string>{"Sprites/deep/down/dot.png"});
    const Picture p = ReadPng(folder / "out/Sprites/deep/down/dot.png");
    // ASSERT, because At(3, 3) reads by this width. The fill #f00 must come back as red 255 and
    // green 0, which would also expose swapped colour channels.
    ASSERT_EQ(p.width, 8);
    EXPECT_EQ(p.height, 6);
    EXPECT_EQ(p.At(3, 3)[0], 255);
    EXPECT_EQ(p.At(3, 3)[1], 0);
}
}  // namespace

namespace {
// Columns 0 to 3 are red and 4 to 7 are see-through. The lopsided shape makes a move, a mirroring
// or a turn visible in the alpha alone.
constexpr const char* halfDrawing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"><rect width="4" height="6" fill="#f00"/></svg>)";

// Declares the pose "half" and puts the given frames after it. An empty body gives a well-formed
// list that has a pose and no frames, which is one of the failure cases below.
std::string FrameList(const std::string& body) {
    return std::string("<frames>\n  <pose name=\"half\" file=\"poses/half.svg\"/>\n") + body + "</frames>\n";
}
}  // namespace

TEST(ArtToolTest, AFrameIsItsPosePlacedOnThePosesCanvasAndThePoseIsNoPicture) {
    TempFolder folder;
    folder.Put("art/Sprites/guy/poses/half.svg", halfDrawing);
    folder.Put("art/Sprites/guy/frames.xml", FrameList(R"(  <frame name="still" pose="half"/>
  <frame name="moved" pose="half" x="4"/>
  <frame name="mirrored" pose="half" scale="-1 1"/>
  <frame name="flipped" pose="half" rotate="180" y="-6"/>
  <frame name="turned" pose="half" rotate="180" about="centre"/>
  <frame name="faint" pose="half" opacity="0.5"/>
)"));
    std::string errors;
    ASSERT_EQ(RunArt(folder / "art", folder / "out", errors), 0) << errors;
    // The list is in sorted order, as FilesUnder returns it. It has no poses/half.png, which shows
    // that a pose used by a list is not drawn by itself.
    EXPECT_EQ(FilesUnder(folder / "out"),
              (std::vector<std::string>{"Sprites/guy/faint.png", "Sprites/guy/flipped.png",
                                        "Sprites/guy/mirrored.png", "Sprites/guy/moved.png",
                                        "Sprites/guy/still.png", "Sprites/guy/turned.png"}));
    struct Case {
        const char* frame;
        int leftAlpha, rightAlpha;  // at x = 1 and x = 6, middle row
    };
    // Scaling and turning go about the bottom centre (4, 6) unless the frame says the centre
    // (4, 3): mirroring puts the left half on the right, and so does a half turn, lifted back up
    // about the feet and in place about the centre. Opacity fades the pose, not its place.
    for (const Case& c : {Case{"still", 255, 0}, Case{"moved", 0, 255}, Case{"mirrored", 0, 255},
                          Case{"flipped", 0, 255}, Case{"turned", 0, 255}, Case{"faint", 128, 0}}) {
        SCOPED_TRACE(c.frame);
        const Picture p = ReadPng(folder / ("out/Sprites/guy/" + std::string(c.frame) + ".png"));
        ASSERT_EQ(p.width, 8);
        ASSERT_EQ(p.height, 6);
        // Columns 1 and 6 lie well away from the edge at x = 4. For "flipped", the half turn about
        // (4, 6) sends the red from x 0..4, y 0..6 to x 4..8, y 6..12, and y = -6 lifts it back to
        // rows 0..6. For "faint", half of 255 is 127.5, so the tolerance of 1 accepts rounding
        // either way.
        EXPECT_NEAR(p.At(1, 3)[3], c.leftAlpha, 1);
        EXPECT_NEAR(p.At(6, 3)[3], c.rightAlpha, 1);
    }
}

TEST(ArtToolTest, ABrokenFrameListFailsWithOneLineNamingItAndWritesNothing) {
    struct Case {
        const char* what;
        std::string list;
        const char* named;  // the file the line names
    };
    // Apart from the first two cases and the missing pose file, the lists are built by FrameList,
    // so the frames in the body are what is at fault. In the last case x = 40 puts the red at
    // 40..44 on a canvas 8 wide; the list itself reads well and the drawing comes out empty, so
    // the error names the drawing.
    const Case cases[] = {
        {"not XML", "<frames><frame", "frames.xml"},
        {"wrong root", "<poses/>", "frames.xml"},
        {"no frames", FrameList(""), "frames.xml"},
        {"unknown pose", FrameList("  <frame name=\"a\" pose=\"nobody\"/>\n"), "frames.xml"},
        {"bad number", FrameList("  <frame name=\"a\" pose=\"half\" x=\"3px\"/>\n"), "frames.xml"},
        {"bad scale", FrameList("  <frame name=\"a\" pose=\"half\" scale=\"0\"/>\n"), "frames.xml"},
        {"unknown about", FrameList("  <frame name=\"a\" pose=\"half\" about=\"top\"/>\n"), "frames.xml"},
        {"opacity zero", FrameList("  <frame name=\"a\" pose=\"half\" opacity=\"0\"/>\n"), "frames.xml"},
        {"opacity above one", FrameList("  <frame name=\"a\" pose=\"half\" opacity=\"1.5\"/>\n"),
         "frames.xml"},
        {"unknown attribute", FrameList("  <frame name=\"a\" pose=\"half\" rotation=\"3\"/>\n"),
         "frames.xml"},
        {"frame listed twice",
         FrameList("  <frame name=\"a\" pose=\"half\"/>\n  <frame name=\"a\" pose=\"half\" y=\"1\"/>\n"),
         "frames.xml"},
        {"frame named like a drawing beside it", FrameList("  <frame name=\"dot\" pose=\"half\"/>\n"),
         "frames.xml"},
        {"name leaves the folder", FrameList("  <frame name=\"../a\" pose=\"half\"/>\n"), "frames.xml"},
        {"missing pose file",
         "<frames><pose name=\"p\" file=\"poses/none.svg\"/><frame name=\"a\" pose=\"p\"/></frames>",
         "frames.xml"},
        {"frame moved off its canvas", FrameList("  <frame name=\"a\" pose=\"half\" x=\"40\"/>\n"),
         "half.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.Put("art/Sprites/a_good.svg", goodDrawing);
        // Would become dot.png in the folder of the list, the same picture as a frame called
        // "dot"; the case of the frame named like a drawing needs it.
        folder.Put("art/Sprites/guy/dot.svg", goodDrawing);
        folder.Put("art/Sprites/guy/poses/half.svg", halfDrawing);
        folder.Put("art/Sprites/guy/frames.xml", c.list);
        std::string errors;
        // A folder made afresh for each case means that no output or list from an earlier case can
        // affect this result.
        EXPECT_EQ(RunArt(folder / "art", folder / "out", errors), 1);
        EXPECT_EQ(LineCount(errors), 1) << errors;
        EXPECT_NE(errors.find(c.named), std::string::npos) << errors;
        // a_good.svg and dot.svg could be rendered by themselves, so an empty output shows that
        // one bad list holds back the whole run, not just its own folder.
        EXPECT_TRUE(FilesUnder(folder / "out").empty()) << "nothing is written";
    }
}
