/*
 * Checks rendering at three levels: the order of draw requests, the mapping between world, screen
 * and window, and the pixels that come out. Sorting tests run a frame against a RecordingBackend
 * that only notes what it is asked to draw, while pixel tests use an OffscreenTarget and read
 * single pixels back. Most tests share a fixture with an Engine, a tagged camera and a temporary
 * folder. The output size and the resource root live outside the fixture, so it puts them back
 * after each test. The window tests stand apart and choose SDL's video driver through the
 * environment.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/resources/Resources.h"

namespace {

// Records what the world renderer asks for; every picture "exists" at 100 x 100 pixels except
// paths starting with "missing/".
class RecordingBackend : public RenderBackend {
public:
    struct Call {
        std::string what;  // the texture path, "placeholder" text, or "fill"
        std::vector<Vertex> vertices;
    };
    // A texture's id is its index in this list, so entries must not be removed or moved while ids
    // are in use.
    std::vector<std::string> paths;
    std::vector<Call> calls;
    Letterbox box;

    TextureId LoadTexture(std::string_view path) override {
        if (path.starts_with("missing/")) return NoTexture;
        // The same path gives the same id again, so loading a picture twice adds no second entry.
        for (size_t i = 0; i < paths.size(); ++i)
            if (paths[i] == path) return static_cast<TextureId>(i);
        paths.emplace_back(path);
        return static_cast<TextureId>(paths.size() - 1);
    }
    Vector2 TextureSize(TextureId t) const override { return t == NoTexture ? Vector2{} : Vector2{100, 100}; }
    // Clearing here means that calls holds the latest frame alone, and a test can run several
    // frames and check each.
    void BeginFrame(Color) override { calls.clear(); }
    void EndFrame() override {}
    // The vertices are copied because a span only points at the caller's memory, which may be gone
    // when the test looks.
    void DrawTriangles(TextureId t, std::span<const Vertex> v, std::span<const int>) override {
        calls.push_back(
            {t == NoTexture ? "untextured" : paths[static_cast<size_t>(t)], {v.begin(), v.end()}});
    }
    // Only the top left corner of the destination and the tint are kept; source and flips are not
    // recorded.
    void DrawTexture(TextureId t, const Rect&, const Rect& dest, Color tint, bool, bool) override {
        Vertex corner{{dest.x, dest.y}, tint, {}};
        calls.push_back({paths[static_cast<size_t>(t)], {corner}});
    }
    void FillRect(const Rect&, Color) override { calls.push_back({"fill", {}}); }
    void DrawText(std::string_view text, const Rect&, const TextStyle&) override {
        calls.push_back({"text:" + std::string(text), {}});
    }
    Vector2 MeasureText(std::string_view, const TextStyle&) override { return {}; }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    const Letterbox& letterbox() const override { return box; }
    bool SaveScreenshot(const std::string&) override { return false; }

    std::vector<std::string> Drawn() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.what);
        return out;
    }
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The output size is shared by the whole process, so it is set before anything reads it
        // and set again in TearDown, as some tests change it.
        Screen::SetOutputSize(1280, 720);
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() /
              ("brawl-render-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run with the same id could have left files behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        GameObject* cam = engine.scene().CreateObject("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        // This is half the height of the view: 4.8 units across 720 pixels make 150 pixels per
        // unit, the scale behind the pixel positions below.
        camera->orthographicSize = 2.4f;
        camera->backgroundColor = {0, 0, 0, 1};
    }
    void TearDown() override {
        Screen::SetOutputSize(1280, 720);
        // Otherwise the next test would look for pictures in the folder that is removed below.
        Resources::SetRoot("");
        std::filesystem::remove_all(dir);
    }

    SpriteRenderer* AddSprite(const std::string& name, const std::string& texture, Vector2 pos = {}) {
        GameObject* go = engine.scene().CreateObject(name);
        go->transform.SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(texture);
        return sr;
    }

    // A 100 x 100 picture: left half red, right half blue.
    std::string MakeHalvesPicture() {
        // The full path is returned. A test can hand it to a sprite directly, or set the resource
        // root to the folder and use the name "halves".
        std::string file = (dir / "halves.png").string();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 50, 100}, right{50, 0, 50, 100};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns
        // a string.
        EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
        return file;
    }

    std::filesystem::path dir;
    Engine engine;
    Camera* camera = nullptr;
};

// ---- sorting ----

TEST_F(RenderTest, SortsByLayerThenOrderThenCreation) {
    struct Case {
        const char* name;
        const char* layer;
        int order;
    };
    // Created in this order; expected drawing order below.
    const Case cases[] = {
        {"fg", "ForeGround", -5}, {"d2", "Default", 2},   {"bg", "BackGround", 100},
        {"d0a", "Default", 0},    {"d-1", "Default", -1}, {"d0b", "Default", 0},
    };
    // The name doubles as the texture path, so the list from Drawn() reads as object names.
    for (const Case& c : cases) AddSprite(c.name, c.name)->SetSortingLayerName(c.layer);
    // Orders are set in a second pass, when all renderers exist, so sorting has to use the values
    // current at drawing time.
    for (size_t i = 0; i < std::size(cases); ++i)
        engine.scene().Find(cases[i].name)->GetComponent<SpriteRenderer>()->sortingOrder = cases[i].order;

    RecordingBackend backend;
    RenderSystem system(&backend);
    engine.AddSystem(&system);
    engine.Frame(1.0f / 60);
    // The layer outweighs the order: "bg" comes first in spite of 100 and "fg" last in spite of
    // -5. "d0a" and "d0b" tie on both and keep the order of creation.
    EXPECT_EQ(backend.Drawn(), (std::vector<std::string>{"bg", "d-1", "d0a", "d0b", "d2", "fg"}));
}

TEST_F(RenderTest, DrawsOnlyEnabledRenderersAndOverlaysLast) {
    SpriteRenderer* kept = AddSprite("kept", "kept");
    SpriteRenderer* hidden = AddSprite("hidden", "hidden");
    SpriteRenderer* switchedOff = AddSprite("off", "off");
    SpriteRenderer* gone = AddSprite("gone", "gone");
    AddSprite("empty", "empty")->sprite = nullptr;
    hidden->gameObject->SetActive(false);
    switchedOff->SetEnabled(false);
    // Only marked here and still unfreed when the frame starts, yet it must not be drawn in that
    // frame.
    engine.scene().Destroy(gone->gameObject);
    int layer = SortingLayer::Define("Effects");
    // Defining a known layer again returns its number instead of adding another layer.
    EXPECT_EQ(SortingLayer::Define("Effects"), layer);
    EXPECT_GT(layer, SortingLayer::foreGround);
    SpriteRenderer* effect = AddSprite("effect", "effect");
    effect->SetSortingLayerName("Effects");
    // With -100 against 100 for "kept", the effect can only come later because its layer is
    // higher.
    effect->sortingOrder = -100;
    kept->SetSortingLayerName("ForeGround");
    kept->sortingOrder = 100;

    RecordingBackend backend;
    RenderSystem system(&backend);
    system.AddOverlay([](RenderBackend& b) { b.FillRect({0, 0, 10, 10}, Color::White()); });
    engine.AddSystem(&system);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(backend.Drawn(), (std::vector<std::string>{"kept", "effect", "fill"}));

    hidden->gameObject->SetActive(true);
    switchedOff->SetEnabled(true);
    engine.Frame(1.0f / 60);
    // The two that return are on the default layer and so go below "kept". The destroyed one and
    // the one without a sprite stay away.
    EXPECT_EQ(backend.Drawn(), (std::vector<std::string>{"hidden", "off", "kept", "effect", "fill"}));
}

// ---- conversions ----

TEST_F(RenderTest, WorldScreenConversionsFollowTheLetterbox) {
    camera->transform->SetPosition({2, 1});
    // Half the width of the view, about 4.27 units. It holds for every case below, as the drawing
    // area is 16:9 in each.
    const float halfW = 2.4f * 1280 / 720;
    struct Case {
        int width, height;
        Vector2 world;
        Vector2 screen;
        Vector2 window;  // the same point in window pixels (y down, bars included)
    };
    const Case cases[] = {
        {1280, 720, {2, 1}, {640, 360}, {640, 360}},
        {1280, 720, {2 - halfW, 1 - 2.4f}, {0, 0}, {0, 720}},
        {1280, 720, {2 + halfW, 1 + 2.4f}, {1280, 720}, {1280, 0}},
        // 4:3: the area is 1600 x 900 with bars of 150 above and below.
        {1600, 1200, {2, 1}, {800, 450}, {800, 600}},
        {1600, 1200, {2 - halfW, 1 - 2.4f}, {0, 0}, {0, 1050}},
        {1600, 1200, {2 + halfW, 1 + 2.4f}, {1600, 900}, {1600, 150}},
        // Ultrawide: the area is 1280 x 720 with bars of 640 left and right.
        {2560, 720, {2 + halfW, 1 - 2.4f}, {1280, 0}, {1920, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " world " << c.world.x << "," << c.world.y);
        // Must come before the conversions, which depend on the current output size.
        Screen::SetOutputSize(c.width, c.height);
        Vector2 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 0.01f);
        EXPECT_NEAR(screen.y, c.screen.y, 0.01f);
        Vector2 back = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        // The view's edges, the very numbers ScreenToWorldPoint gives for them.
        float left = 0, right = 0;
        camera->ViewEdgesX(left, right);
        // Compared exactly, not within a tolerance, so both ways of computing an edge have to
        // round alike.
        EXPECT_EQ(left, camera->ScreenToWorldPoint({0, 0}).x);
        EXPECT_EQ(right, camera->ScreenToWorldPoint({Screen::width(), 0}).x);
        // Screen y counts up from the bottom of the drawing area, window y down from the top of
        // the window. At 1600 x 1200, screen (0, 0) is therefore window (0, 1050): 1200 less the
        // lower bar of 150.
        Vector2 window = Screen::letterbox().ScreenToWindow(c.screen);
        EXPECT_NEAR(window.x, c.window.x, 0.01f);
        EXPECT_NEAR(window.y, c.window.y, 0.01f);
        Vector2 fromWindow = Screen::letterbox().WindowToScreen(c.window);
        EXPECT_NEAR(fromWindow.x, c.screen.x, 0.01f);
        EXPECT_NEAR(fromWindow.y, c.screen.y, 0.01f);
    }
    // Viewport coordinates run from 0 to 1 across the view. With the camera at y = 1 the edges are
    // 1 - 2.4 = -1.4 and 1 + 2.4 = 3.4.
    Vector2 bottomLeft = camera->ViewportToWorldPoint({0, 0}),
            topRight = camera->ViewportToWorldPoint({1, 1});
    EXPECT_NEAR(bottomLeft.x, 2 - halfW, 1e-4f);
    EXPECT_NEAR(bottomLeft.y, -1.4f, 1e-4f);
    EXPECT_NEAR(topRight.x, 2 + halfW, 1e-4f);
    EXPECT_NEAR(topRight.y, 3.4f, 1e-4f);
}

TEST_F(RenderTest, MainCameraPrefersTheTaggedOne) {
    GameObject* other = engine.scene().CreateObject("Other");
    Camera* untagged = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    // With no active tagged camera left, any active one is accepted.
    camera->gameObject->SetActive(false);
    EXPECT_EQ(Camera::main(), untagged);
    // Takes effect without a frame, and the tagged camera is still inactive, so nothing is left to
    // find.
    engine.scene().DestroyImmediate(other);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, MainCameraIsWhatTheSearchFindsAfterEveryChange) {
    // The fixture's tagged camera comes first; two untagged ones follow. Each change is made after
    // main() has answered once, so a kept answer that outlived it would show.
    GameObject* second = engine.scene().CreateObject("Second");
    second->AddComponent<Camera>();
    GameObject* third = engine.scene().CreateObject("Third");
    Camera* thirdCamera = third->AddComponent<Camera>();
    GameObject* tagged = camera->gameObject;
    // The cases build on one another, so their order matters. With two tagged cameras, the one
    // activated again later stands behind the other. A camera component marked for destroying is
    // still found until the frame removes it, whereas a marked object drops out at once.
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* expected;  // the object of the camera the search finds; nullptr for none
    } cases[] = {
        {"nothing changes", [] {}, "Main Camera"},
        {"the tagged camera is disabled", [&] { camera->SetEnabled(false); }, "Second"},
        {"it is enabled again", [&] { camera->SetEnabled(true); }, "Main Camera"},
        {"its object is deactivated", [&] { tagged->SetActive(false); }, "Second"},
        {"the first untagged one is tagged", [&] { second->tag = "MainCamera"; }, "Second"},
        {"the tagged object is activated again, after it in order", [&] { tagged->SetActive(true); },
         "Second"},
        {"that tag is taken off again", [&] { second->tag = "Untagged"; }, "Main Camera"},
        {"the tagged one loses its tag", [&] { tagged->tag = "Player"; }, "Second"},
        {"a later one is tagged", [&] { third->tag = "MainCamera"; }, "Third"},
        {"its camera is marked for destroying", [&] { engine.scene().Destroy(thirdCamera); }, "Third"},
        {"the frame removes it", [&] { engine.Frame(1.0f / 60); }, "Second"},
        {"that object is marked for destroying", [&] { engine.scene().Destroy(second); }, "Main Camera"},
        {"the frame frees it", [&] { engine.Frame(1.0f / 60); }, "Main Camera"},
        {"the last camera's object is deactivated", [&] { tagged->SetActive(false); }, nullptr},
        {"it comes back", [&] { tagged->SetActive(true); }, "Main Camera"},
        {"the scene is emptied", [&] { engine.scene().Clear(); }, nullptr},
        {"a new scene brings its camera",
         [&] {
             // Clear has emptied the scene, so the pointers taken above must not be used any more
             // and this case makes its own object.
             GameObject* fresh = engine.scene().CreateObject("Fresh");
             fresh->tag = "MainCamera";
             fresh->AddComponent<Camera>();
         },
         "Fresh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer is dropped on purpose: the call gives main() something to remember before the
        // change.
        Camera::main();
        c.change();
        Camera* found = Camera::main();
        if (!c.expected) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        // ASSERT, because the next line reads through the pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->gameObject->name, c.expected);
    }
}

// ---- pixels (software renderer, no display) ----

TEST_F(RenderTest, NegativeScaleAndFlipMirrorThePicture) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    RenderSystem system(&target.backend());
    engine.AddSystem(&system);
    MakeHalvesPicture();
    Resources::SetRoot(dir.string());
    GameObject* parent = engine.scene().CreateObject("parent");
    SpriteRenderer* sr = AddSprite("actor", "halves");  // a resource path: <root>/halves.png
    sr->transform->SetParent(&parent->transform);
    // The camera is 2.4 units high across 720 pixels: 150 px per unit; the picture is 1 x 1 unit.
    struct Case {
        // A negative scale, a negative parent scale, a flip and a half turn each swap the two
        // colours, and two of them cancel out. Scale -1 alone shows blue on the left; scale -1
        // with flipX shows red again.
        float scaleX, parentScaleX;
        bool flipX;
        float rotation;
        uint32_t left;  // pixel left of the centre
    };
    // Pixels read as red, green, blue, alpha from the highest byte down.
    const uint32_t red = 0xFF0000FF, blue = 0x0000FFFF;
    const Case cases[] = {
        {1, 1, false, 0, red},   {-1, 1, false, 0, blue}, {1, 1, true, 0, blue},    {-1, 1, true, 0, red},
        {1, -1, false, 0, blue}, {-2, 1, false, 0, blue}, {1, 1, false, 180, blue}, {-1, 1, false, 180, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scaleX << " parent " << c.parentScaleX << " flip "
                                        << c.flipX << " rotation " << c.rotation);
        parent->transform.SetLocalScale({c.parentScaleX, 1});
        sr->transform->SetLocalScale({c.scaleX, 1});
        sr->transform->SetLocalRotation(c.rotation);
        sr->flipX = c.flipX;
        engine.Frame(1.0f / 60);
        // The picture is 150 pixels wide at scale 1, so 30 pixels from the centre lies well inside
        // either half, also at scale -2.
        EXPECT_EQ(target.PixelAt(640 - 30, 360), c.left);
        EXPECT_EQ(target.PixelAt(640 + 30, 360), c.left == red ? blue : red);
    }
}

TEST_F(RenderTest, MissingPictureDrawsALabelledPlaceholderAndLogsOnce) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    RenderSystem system(&target.backend());
    engine.AddSystem(&system);
    AddSprite("ghost", "Sprites/nowhere/ghost_body");
    // Two frames ask for the same missing picture, and the captured output must mention it once.
    testing::internal::CaptureStderr();
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    std::string log = testing::internal::GetCapturedStderr();
    int lines = 0;
    // Walks the output line by line. A last line without a line break is counted too: end becomes
    // the size and the loop then stops.
    for (size_t at = 0, end; at < log.size(); at = end + 1) {
        end = log.find('\n', at);
        if (end == std::string::npos) end = log.size();
        if (log.substr(at, end - at).find("ghost_body") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1) << log;

    // 1 x 1.2 units at 150 px per unit, centred on the screen's centre.
    int coloured = 0, white = 0, total = 0;
    // Sampling every third pixel of the 150 x 180 area gives 50 x 60 = 3000 samples, so more than
    // 1500 must differ from the black background.
    for (int y = 360 - 90; y < 360 + 90; y += 3)
        for (int x = 640 - 75; x < 640 + 75; x += 3) {
            uint32_t p = target.PixelAt(x, y);
            ++total;
            if (p != 0x000000FF) ++coloured;
            if (p == 0xFFFFFFFF) ++white;
        }
    EXPECT_GT(coloured, total / 2);
    EXPECT_GT(white, 0) << "the label is written on it";
    // The placeholder reaches only 75 pixels to either side, so 200 to the left must be plain
    // background.
    EXPECT_EQ(target.PixelAt(640 - 200, 360), 0x000000FFu) << "nothing outside the silhouette";
    std::filesystem::path shot = dir / "placeholder.png";
    EXPECT_TRUE(target.SavePng(shot.string()));
}

TEST_F(RenderTest, HeadlessFrameIsWrittenAsPng) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    RenderSystem system(&target.backend());
    engine.AddSystem(&system);
    camera->backgroundColor = {0, 1, 0, 1};
    AddSprite("actor", MakeHalvesPicture());
    engine.Frame(1.0f / 60);
    // SetUp makes only the outer folder, so saving has to create "shots" itself.
    std::filesystem::path file = dir / "shots" / "frame.png";
    ASSERT_TRUE(target.SavePng(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    SDL_FreeSurface(loaded);
    // Far from the picture in the centre, so this is the green background.
    EXPECT_EQ(target.PixelAt(10, 10), 0x00FF00FFu);
}

TEST_F(RenderTest, LetterboxBarsStayBlackOnAnOddSizedOutput) {
    // The 16:9 area inside 1600 x 1200 is 900 high and covers y from 150 to 1050.
    OffscreenTarget target(1600, 1200);
    ASSERT_TRUE(target.ok());
    RenderSystem system(&target.backend());
    engine.AddSystem(&system);
    camera->backgroundColor = {0, 1, 0, 1};
    // The rectangle reaches beyond the output on every side, so the bars stay black only if
    // overlays are clipped to the drawing area.
    system.AddOverlay([](RenderBackend& b) { b.FillRect({-500, -500, 3000, 3000}, Color::Red()); });
    engine.Frame(1.0f / 60);
    EXPECT_EQ(target.PixelAt(800, 100), 0x000000FFu) << "top bar";
    EXPECT_EQ(target.PixelAt(800, 1100), 0x000000FFu) << "bottom bar";
    EXPECT_EQ(target.PixelAt(800, 600), 0xFF0000FFu) << "design area";
    // Screen reports the drawing area without the bars, not the full output of 1600 x 1200.
    EXPECT_EQ(Screen::width(), 1600);
    EXPECT_EQ(Screen::height(), 900);
}

TEST_F(RenderTest, ClipsNestAndTextsAreCachedThenDropped) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    RenderBackend& b = target.backend();
    b.BeginFrame(Color::Black());
    b.PushClip({100, 100, 200, 200});
    // Nested clips intersect: 100 to 300 and 150 to 550 leave 150 to 300 on both axes. Of the
    // points checked below, 120 lies only in the outer clip, 320 only in the inner one and 200 in
    // both.
    b.PushClip({150, 150, 400, 400});
    b.FillRect({0, 0, 1280, 720}, Color::White());
    b.PopClip();
    b.PopClip();
    b.EndFrame();
    EXPECT_EQ(target.PixelAt(120, 120), 0x000000FFu);
    EXPECT_EQ(target.PixelAt(200, 200), 0xFFFFFFFFu);
    EXPECT_EQ(target.PixelAt(320, 320), 0x000000FFu);

    // The count of cached texts is not part of the RenderBackend interface, so the test needs the
    // SDL type.
    auto& sdl = static_cast<SdlRenderBackend&>(b);
    TextStyle style;
    style.size = 40;
    style.effect = TextEffect::Outline;
    b.BeginFrame(Color::Black());
    b.DrawText("Hit 12", {0, 0, 400, 100}, style);
    b.EndFrame();
    EXPECT_EQ(sdl.cachedTextCount(), 2) << "the text and its outline";
    Vector2 size = b.MeasureText("Hit 12", style);
    EXPECT_GT(size.x, 60);
    EXPECT_GT(size.y, 30);
    // The text is not drawn in any of these frames, so its entries grow older than textKeepFrames
    // and must be dropped.
    for (int i = 0; i <= SdlRenderBackend::textKeepFrames + 60; ++i) {
        b.BeginFrame(Color::Black());
        b.EndFrame();
    }
    EXPECT_EQ(sdl.cachedTextCount(), 0);
}

// A text scaling with its panel is not rendered at every size it passes through: another size of
// it stands in, scaled, until its size holds for a second frame.
TEST_F(RenderTest, ATextChangingSizeEveryFrameIsRenderedOnlyOnceItHolds) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    RenderBackend& b = target.backend();
    auto& sdl = static_cast<SdlRenderBackend&>(b);
    TextStyle style;
    // Each call is one whole frame with the text drawn once, so two calls with the same size mean
    // that the size has held.
    auto frame = [&](float size) {
        style.size = size;
        b.BeginFrame(Color::Black());
        b.DrawText("Potion", {100, 100, 400, 100}, style);
        b.EndFrame();
    };
    frame(40);
    EXPECT_EQ(sdl.cachedTextCount(), 1);
    // Ten sizes from 39 down to 30, each seen for one frame only, so the count stays at 1. The
    // next call repeats 30 and raises it to 2.
    for (float size = 39; size >= 30; size -= 1) frame(size);  // shrinking, drawn from the 40
    EXPECT_EQ(sdl.cachedTextCount(), 1);
    frame(30);  // held: rendered at its size
    EXPECT_EQ(sdl.cachedTextCount(), 2);
    frame(45);  // much larger than any rendered: rendered at once, not enlarged
    EXPECT_EQ(sdl.cachedTextCount(), 3);
    // Drawn from the 40 while shrinking, the text still shows white where its glyphs are.
    frame(38);
    // Shifting by 8 drops the alpha byte, so only pure white counts. Of the 200 x 60 = 12000
    // pixels looked at, more than 100 must be lit.
    int lit = 0;
    for (int x = 100; x < 300; ++x)
        for (int y = 100; y < 160; ++y) lit += (target.PixelAt(x, y) >> 8) == 0xFFFFFFu;
    EXPECT_GT(lit, 100);
}

// ---- window ----

TEST(SdlWindowTest, FailsCleanlyWithoutADisplay) {
    // Copied into strings, because the pointers may not outlive the changes to the environment
    // below.
    std::string driver = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
    std::string display = SDL_getenv("DISPLAY") ? SDL_getenv("DISPLAY") : "";
    // The x11 driver cannot connect without a DISPLAY, which makes Open fail even on a machine
    // that has a screen.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DISPLAY");
    {
        // The inner scope destroys the window before the environment is put back.
        SdlWindow window;
        EXPECT_FALSE(window.Open());
        EXPECT_FALSE(window.error().empty());
        EXPECT_FALSE(window.isOpen());
    }
    // An empty string stands for a variable that was not set, so it is removed again instead of
    // being set to nothing.
    if (driver.empty())
        unsetenv("SDL_VIDEODRIVER");
    else
        setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
}

TEST(SdlWindowTest, PumpHandsOverEveryEventTakesScreenshotsAndReportsClose) {
    // SDL's dummy driver opens a window without any display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brawl-window-" + std::to_string(::getpid()));
    // Pictures left by an earlier run would spoil the count of exactly one.
    std::filesystem::remove_all(dir);
    SdlWindow window;
    ASSERT_TRUE(window.Open(640, 480)) << window.error();
    window.SetScreenshotFolder(dir.string());
    std::vector<SDL_Keycode> keys;
    auto record = [&](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN) keys.push_back(e.key.keysym.sym);
    };
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_F12}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = sym;
        SDL_PushEvent(&key);
    }
    // True means that the window stays open, so Escape alone must not close it. F12 is passed on
    // like any other key, although it also asks for a screenshot.
    EXPECT_TRUE(window.PumpEvents(record));
    EXPECT_EQ(keys, (std::vector<SDL_Keycode>{SDLK_ESCAPE, SDLK_F12}));
    // The picture is expected to show this frame, drawn after the key was pumped, so it has to be
    // red.
    window.backend().BeginFrame(Color::Red());
    window.backend().EndFrame();
    int shots = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(dir, std::filesystem::directory_options::none)) {
        if (entry.path().extension() != ".png") continue;
        ++shots;
        // The frame as drawn: red all over its middle.
        SDL_Surface* shot = IMG_Load(entry.path().c_str());
        ASSERT_NE(shot, nullptr);
        Uint8 r = 0, g = 0, b = 0;
        SDL_LockSurface(shot);
        // Rows are pitch bytes apart, which can be more than width times pixel size, so the middle
        // row is found with the pitch.
        const auto* row = static_cast<const Uint8*>(shot->pixels) + shot->h / 2 * shot->pitch;
        Uint32 pixel = 0;
        // Copies as many bytes as the format has, so pictures with 3 or 4 bytes per pixel both
        // work. The variable starts at 0 for the bytes not filled.
        std::memcpy(&pixel, row + shot->w / 2 * shot->format->BytesPerPixel, shot->format->BytesPerPixel);
        SDL_GetRGB(pixel, shot->format, &r, &g, &b);
        SDL_UnlockSurface(shot);
        SDL_FreeSurface(shot);
        EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{255, 0, 0}));
    }
    EXPECT_EQ(shots, 1);
    std::filesystem::remove_all(dir);

    std::vector<Uint32> seen;
    auto recordAll = [&](const SDL_Event& e) { seen.push_back(e.type); };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.PumpEvents(recordAll));
    // The closing event reaches the callback too. Only the last entry is checked, since SDL may
    // have queued events of its own before it.
    EXPECT_EQ(seen.back(), Uint32(SDL_QUIT));
}

}  // namespace

namespace {
// A large see-through draw of an opaque picture (the smoke of a skill): flipped, tinted and blended
// over what is behind it, the first frame and the next.
TEST_F(RenderTest, LargeSeeThroughOpaquePicturesBlendFlipAndTint) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    RenderBackend& backend = target.backend();
    const TextureId halves = backend.LoadTexture(MakeHalvesPicture());
    const Rect whole{0, 0, 1280, 720};
    // Allows a difference of 2 per channel for rounding while blending. Alpha is not compared.
    auto near = [](uint32_t pixel, int r, int g, int b) {
        auto channel = [pixel](int shift) { return static_cast<int>((pixel >> shift) & 0xFF); };
        return std::abs(channel(24) - r) <= 2 && std::abs(channel(16) - g) <= 2 &&
               std::abs(channel(8) - b) <= 2;
    };
    for (int frame = 0; frame < 2; ++frame) {
        backend.BeginFrame(Color::White());
        // Flipped, the blue half lands on the left. At half strength over white, blue gives (128,
        // 128, 255) and red gives (255, 128, 128).
        backend.DrawTexture(halves, {0, 0, 100, 100}, whole, {1, 1, 1, 0.5f}, true);
        backend.EndFrame();
        EXPECT_TRUE(near(target.PixelAt(300, 360), 128, 128, 255)) << std::hex << target.PixelAt(300, 360);
        EXPECT_TRUE(near(target.PixelAt(980, 360), 255, 128, 128)) << std::hex << target.PixelAt(980, 360);
    }
    backend.BeginFrame(Color::White());
    // A black tint takes away the picture's own colour, so half black over white gives an even
    // grey of 128.
    backend.DrawTexture(halves, {0, 0, 100, 100}, whole, {0, 0, 0, 0.5f});
    backend.EndFrame();
    EXPECT_TRUE(near(target.PixelAt(300, 360), 128, 128, 128)) << std::hex << target.PixelAt(300, 360);
}
}  // namespace
