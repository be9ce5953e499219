/*
 * Checks how pointer input finds its target and what the target then does: polygon hit tests,
 * shaped buttons, the query for a pointer over the UI, event listeners and button sounds. The
 * polygon cases call the hit test directly, while the others place elements on a canvas, move or
 * press a simulated pointer and step the engine so that the event system handles it. The sound
 * tests add an audio system and small WAV files written on the spot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/GameSetting.h"
#include "foundation/IPointerOverUI.h"
#include "foundation/ImagePlus.h"
#include "foundation/PlayButtonSound.h"
#include "foundation/UnregularButtonWithCollider.h"
#include "tests/engine/ResourceTestSupport.h"
#include "tests/engine/UiTestSupport.h"

namespace {

// A diamond around (10, 20) with corners one unit out, and a square with a notch whose lowest
// point (1, 1) is the lower end of both its edges.
const std::vector<Vector2> kDiamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
const std::vector<Vector2> kNotched{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};

// The shape is held by address and lives as a constant for the whole run. The point is in the same
// space as the offset, not relative to the shape.
struct HitCase {
    const std::vector<Vector2>* points;
    Vector2 offset;
    Vector2 point;
    bool inside;
    const char* why;
};

class PolygonHitTest : public testing::TestWithParam<HitCase> {
protected:
    Engine engine;
};

// A ray runs to the right from the point and an odd number of crossings means inside. An edge
// counts from its lower end up to, but not including, its upper end, and the crossing must lie
// strictly to the right. At the diamond's centre the upper right edge crosses one unit to the
// right and the upper left edge one unit to the left, so the count is 1.
TEST_P(PolygonHitTest, EvenOddWithHalfOpenEdges) {
    const HitCase c = GetParam();
    GameObject* go = engine.scene().CreateObject("button");
    go->transform.SetPosition(c.offset);
    auto* collider = go->AddComponent<PolygonCollider2D>();
    collider->SetPoints(*c.points);
    EXPECT_EQ(ImagePlus::PolygonHit(*collider, c.point), c.inside) << c.why;
}

// For the notched shape, the point (0.5, 1) meets both notch edges at x = 1 and the right side at
// x = 2, which makes 3 and is inside. The point (1, 1.5) meets one notch edge at 1.5 and the right
// side at 2, which makes 2 and is outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonHitTest,
    testing::Values(
        HitCase{
            &kDiamond, {10, 20}, {10, 20}, true, "level with both side corners: only the edges above count"},
        HitCase{&kDiamond, {10, 20}, {10.5f, 20.2f}, true, "plainly inside"},
        HitCase{&kDiamond, {10, 20}, {11, 20}, false, "on the right corner: not left of the edge above it"},
        HitCase{&kDiamond, {10, 20}, {9, 20}, true, "on the left corner: the ray meets the right edge above"},
        HitCase{&kDiamond, {10, 20}, {10, 19}, false, "on the lowest corner: both edges start there"},
        HitCase{&kDiamond, {10, 20}, {10, 21}, false, "on the top corner: no edge reaches up to it"},
        HitCase{&kDiamond, {10, 20}, {0, 0}, false, "the points are shifted by the object's position"},
        HitCase{
            &kNotched, {0, 0}, {1, 1}, true, "on the notch's lower vertex: counts for the edges above only"},
        HitCase{&kNotched, {0, 0}, {0.5f, 1}, true, "level with the notch, left of it"},
        HitCase{&kNotched, {0, 0}, {1, 1.5f}, false, "inside the notch"}));

// A canvas, an event system, and the sound set-up of a battle scene.
class UiInputTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameSetting::ResetToDefaults();
        // Without this system no tween would be advanced when the engine steps.
        engine.AddSystem(&tweens);
    }
    void TearDown() override {
        GameSetting::ResetToDefaults();
        UiFixture::TearDown();
    }
    TweenSystem tweens;
};

TEST_F(UiInputTest, ImagePlusTakesHitsOnlyInsideItsPolygon) {
    RectTransform* rt = Element("irregular", nullptr, {100, 0}, {200, 200});
    // The points are relative to the element's centre at (100, 0), so on the canvas the corners
    // are (0, -100), (200, -100) and (0, 100). The canvas point (150, 50) is (50, 50) in the
    // shape's terms, beyond the slanted side where x + y = 0.
    rt->gameObject->AddComponent<PolygonCollider2D>()->SetPoints({{-100, -100}, {100, -100}, {-100, 100}});
    rt->gameObject->AddComponent<ImagePlus>();
    const auto hits = [&](Vector2 canvasPoint) {
        return !events.RaycastAll(Canvas::CanvasToScreenPoint(canvasPoint)).empty();
    };
    EXPECT_TRUE(hits({50, -50}));   // lower left half: the triangle
    EXPECT_FALSE(hits({150, 50}));  // upper right half: in the rectangle, outside the triangle
    EXPECT_FALSE(hits({-150, 0}));  // outside the rectangle
}

TEST_F(UiInputTest, ImagePlusWithoutColliderTakesNoHits) {
    Element("plain", nullptr, {0, 0}, {200, 200})->gameObject->AddComponent<ImagePlus>();
    // The point is the middle of the rectangle, so the miss comes from the absent polygon and not
    // from the position.
    EXPECT_TRUE(events.RaycastAll(Canvas::CanvasToScreenPoint({0, 0})).empty());
}

TEST_F(UiInputTest, UnregularButtonReactsToClicksInsideItsShape) {
    RectTransform* rt = Element("shaped", nullptr, {0, 0}, {300, 300});
    GameObject* go = rt->gameObject;
    go->AddComponent<Image>();
    go->AddComponent<PolygonCollider2D>()->SetPoints({{-100, -100}, {100, -100}, {0, 100}});
    auto* tween = go->AddComponent<TweenScale>();
    // The tween must not start by itself, or IsPlaying would say nothing about the click.
    tween->playOnStart = false;
    tween->to = {1.2f, 1.2f};
    GameObject* bg = engine.scene().CreateObject("bg");
    bg->SetActive(false);
    auto* button = go->AddComponent<UnregularButtonWithCollider>();
    button->tween = tween;
    button->bg = bg;
    Step();
    // Press and release each get a frame of their own, so the event system sees both changes.
    const auto Click = [&](Vector2 p) {
        Down(p);
        Step();
        Up(p);
        Step();
    };
    // The rectangle reaches 150 from its centre each way, but the triangle's tip is at y = 100, so
    // this point tests the shape alone.
    Click({120, 120});  // in the rectangle, outside the triangle
    EXPECT_FALSE(bg->activeSelf());
    EXPECT_FALSE(tween->IsPlaying());
    Click({0, 0});
    EXPECT_TRUE(bg->activeSelf());
    EXPECT_TRUE(tween->IsPlaying());
}

TEST_F(UiInputTest, PointerOverUi) {
    ImageAt("panel", {0, 0}, {200, 200});
    IPointerOverUI& over = IPointerOverUI::Instance();
    EXPECT_EQ(&over, &IPointerOverUI::Instance());
    // This overload takes screen coordinates: (640, 360) is where the canvas point (0, 0) falls,
    // the middle of the panel.
    EXPECT_TRUE(over.IsPointerOverUIObject(640, 360));
    EXPECT_FALSE(over.IsPointerOverUIObject(10, 10));
    EXPECT_TRUE(over.IsPointerOverUIObject(canvas, {640, 360}));
    GameObject* other = engine.scene().CreateObject("Other");
    auto* empty = other->AddComponent<Canvas>();
    // The point is still over the panel, but the canvas asked about holds no elements, so the
    // answer must come from that canvas alone.
    EXPECT_FALSE(over.IsPointerOverUIObject(empty, {640, 360}));
    // The overload without arguments uses the current pointer position, which needs a step after
    // the move to take effect.
    Move({0, 0});
    Step();
    EXPECT_TRUE(over.IsPointerOverUIObject());
    Move({500, 300});
    Step();
    EXPECT_FALSE(over.IsPointerOverUIObject());
}

TEST_F(UiInputTest, ListenerIsMadeOnceAndANullObjectIsLogged) {
    GameObject* go = ImageAt("stick", {0, 0}, {100, 100})->gameObject;
    EventTriggerListener* first = EventTriggerListener::Get(go);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(EventTriggerListener::Get(go), first);
    EXPECT_EQ(go->GetComponents<EventTriggerListener>().size(), 1u);
    // Starts as a valid pointer so that the null seen below must come from Get.
    EventTriggerListener* none = first;
    const std::string log = CaptureLog([&] { none = EventTriggerListener::Get(nullptr); });
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(log.find("EventTriggerListener_go_is_NULL"), std::string::npos);
}

TEST_F(UiInputTest, ListenerPassesPointerEventsOn) {
    GameObject* go = ImageAt("stick", {0, 0}, {200, 200})->gameObject;
    EventTriggerListener* l = EventTriggerListener::Get(go);
    std::vector<std::string> calls;
    Vector2 dragged;
    // Builds a callback that checks it was given the listener's own object and then adds its name
    // to the shared list, which records the order across all events.
    const auto record = [&](const char* name) {
        return [&calls, name, go](GameObject* who) {
            EXPECT_EQ(who, go);
            calls.push_back(name);
        };
    };
    l->onEnter = record("enter");
    l->onDown = record("down");
    l->onUp = record("up");
    l->onClick = record("click");
    l->onDragOut = record("dragOut");
    l->onDrag = [&](GameObject*, Vector2 delta) {
        calls.push_back("drag");
        // Deltas are summed because what matters is the total distance, however many drag events
        // deliver it.
        dragged += delta;
    };
    Move({0, 0});
    Step();
    Down({0, 0});
    Step();
    Move({40, 0});
    Step();
    Up({40, 0});
    Step();
    // The pointer is released 40 units from the centre of an element that reaches 100, still over
    // it, so the drag does not cancel the click; dragOut comes after both up and click.
    const std::vector<std::string> expected{"enter", "down", "drag", "up", "click", "dragOut"};
    EXPECT_EQ(calls, expected);
    EXPECT_NEAR(dragged.x, 40, 1e-3f);
    // Empty callbacks are skipped.
    l->onExit = nullptr;
    Move({600, 300});
    Step();
}

// Builds a silent mono WAV file with 16-bit samples. For 0.3 seconds at 8000 frames a second that
// is 2400 frames, or 4800 bytes of data.
std::string Wav(float seconds) {
    const uint32_t rate = 8000, frames = static_cast<uint32_t>(seconds * rate), dataSize = frames * 2;
    std::string out;
    const auto put = [&out](uint32_t v, int bytes) {
        // WAV numbers are stored with the lowest byte first, so 8000, which is 0x1F40, becomes 40
        // 1F 00 00 in hexadecimal.
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out += "RIFF";
    // The size field leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    put(36 + dataSize, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(dataSize, 4);
    out.append(dataSize, '\0');
    return out;
}

class PlayButtonSoundTest : public UiInputTest {
protected:
    void SetUp() override {
        UiInputTest::SetUp();
        folder.Put("Sound/button/a.wav", Wav(0.3f));
        folder.Put("Sound/button/b.wav", Wav(0.3f));
        UseOnlyResourcesIn(folder.path());
        engine.AddSystem(&audio);
        // The camera must exist before any button starts, because the shared sound object is
        // placed under it.
        engine.scene().CreateObject("Main Camera");
    }
    void TearDown() override {
        Resources::SetRoot("");
        Resources::SetGeneratedRoot("");
        // Clips loaded from this temporary folder must not carry over into later tests.
        AudioClip::UnloadAll();
        UiInputTest::TearDown();
    }
    GameObject* Button(const char* name, Vector2 at) {
        GameObject* go = ImageAt(name, at, {100, 100})->gameObject;
        go->AddComponent<PlayButtonSound>();
        return go;
    }
    void Press(Vector2 p) {
        Down(p);
        Step();
        Up(p);
        Step();
    }
    // Returns null until a button has created the shared object, so callers need a step after
    // adding one.
    AudioSource* Shared() {
        GameObject* s = engine.scene().Find("_sound");
        return s ? s->GetComponent<AudioSource>() : nullptr;
    }
    TempFolder folder;
    AudioSystem audio;
};

TEST_F(PlayButtonSoundTest, FirstButtonMakesTheSharedSoundObjectUnderTheCamera) {
    GameObject* a = Button("a", {-300, 0});
    Button("b", {300, 0});
    Step();
    GameObject* shared = engine.scene().Find("_sound");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->transform.parent(), &engine.scene().Find("Main Camera")->transform);
    int count = 0;
    // Find would return one object even if the second button had made its own, so the camera's
    // children are counted.
    for (Transform* t : engine.scene().Find("Main Camera")->transform.children())
        count += t->gameObject->name == "_sound";
    EXPECT_EQ(count, 1);
    // The button holds both files from Sound/button, not just one that matches its name.
    EXPECT_EQ(a->GetComponent<PlayButtonSound>()->sound.size(), 2u);
    Press({300, 0});
    EXPECT_TRUE(Shared()->isPlaying());
}

TEST_F(PlayButtonSoundTest, SilentWithEffectsOff) {
    Button("a", {0, 0});
    Step();
    // Switched off after the button has started, so the setting has to be honoured at the press
    // itself.
    GameSetting::isSound = false;
    Press({0, 0});
    EXPECT_FALSE(Shared()->isPlaying());
}

}  // namespace
