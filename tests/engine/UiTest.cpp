/*
 * Checks UI layout, coordinate conversion, pointer events and widgets against the engine, scene
 * and canvas that UiFixture provides. Layout tests compare rectangle corners worked out by hand in
 * canvas units, where the origin is the canvas centre and y grows upwards. Event and widget tests
 * follow one pattern: build images, give pointer input in canvas units with Move, Down or Up, run
 * a frame with Step, then look at what was recorded or at the widget's state. Recorder components
 * of a test share one log, so the order of events across different elements can be compared as a
 * plain list of strings. Many tests are tables of cases, with SCOPED_TRACE naming the row in a
 * failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/UiTestSupport.h"

namespace {

// Writes every pointer event it gets as "name:event" into a shared log.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Not owned. It must be set before the first event arrives, because Add dereferences it
    // without a check; UiEventTest::AddRecorder does this right after adding the component.
    std::vector<std::string>* log = nullptr;

    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("beginDrag"); }
    void OnDrag(PointerEventData& e) override {
        // Both measures go into the entry, canvas units first and then screen pixels, so that one
        // string comparison also checks the scale between them. At 1.5 pixels per unit a move of
        // 12 units reads "drag 12,0 px 18,0".
        std::ostringstream s;
        s << "drag " << e.canvasDelta.x << "," << e.canvasDelta.y << " px " << e.delta.x << "," << e.delta.y;
        Add(s.str());
    }
    void OnEndDrag(PointerEventData& e) override {
        // The element under the pointer can differ from the one being dragged, and can be missing:
        // a release over empty space gives a null object, logged as "nothing".
        GameObject* under = e.pointerCurrentRaycast.gameObject.Get();
        Add("endDrag over " + (under ? under->name : std::string("nothing")));
    }

private:
    void Add(const std::string& what) { log->push_back(gameObject->name + ":" + what); }
};

// ---- Layout ---------------------------------------------------------------------------------

class RectLayoutTest : public UiFixture {};

// The rectangle's size is the anchored span of the parent plus sizeDelta, and the pivot sits at
// the anchor point plus the position. For "centre" the pivot is at (10, 20) and the size 100 x 50,
// so x runs from 10 - 50 = -40 to 60 and y from 20 - 25 = -5 to 45. For "stretched with margins"
// the width is 400 - 20 = 380, giving -190..190.
TEST_F(RectLayoutTest, AnchorsAndPivotsPlaceTheRectangleInTheParent) {
    // The parent is 400 x 200 around the canvas centre: x -200..200, y -100..100.
    RectTransform* parent = Element("panel", nullptr, {0, 0}, {400, 200});
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        // Lower left and upper right corners in canvas space, not in the parent's. The panel is
        // centred on the canvas and unscaled, so here both spaces share their numbers.
        Vector2 expectedMin, expectedMax;
    } cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5}, {60, 45}},
        {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}, {-195, -95}, {-145, -45}},
        {"upper right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20}, {170, 70}, {190, 90}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90}, {190, 90}},
        {"bottom edge band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {-200, -90}, {200, -60}},
        {"pivot off the anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {40, 20}, {-40, 0}, {0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = Element(c.what, parent->transform, {}, {});
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.position);
        // Corner 0 is the lower left and corner 2 the upper right; together they fix an unrotated
        // rectangle, so the other two are not compared.
        const auto corners = rt->CornersIn(canvasObject->transform);
        ExpectNear(corners[0], c.expectedMin);
        ExpectNear(corners[2], c.expectedMax);
        // The position must read back as it was set, whatever the anchors and pivot are.
        ExpectNear(rt->anchoredPosition(), c.position);
    }
}

TEST_F(RectLayoutTest, ResizingTheParentKeepsChildrenOnTheirAnchors) {
    RectTransform* parent = Element("panel", nullptr, {0, 0}, {400, 200});
    // The last argument anchors the element at the parent's lower left corner, while its own pivot
    // stays in the centre. That is why half its size, 10, is subtracted in the expectation below.
    RectTransform* corner = Element("corner", parent->transform, {10, 10}, {20, 20}, {0, 0});
    RectTransform* band = Element("band", parent->transform, {0, 0}, {0, 0});
    // With anchors on opposite corners and a sizeDelta of zero, the band is exactly as large as
    // its parent, and inBand hangs on the band's upper right corner in turn.
    band->SetAnchors({0, 0}, {1, 1});
    RectTransform* inBand = Element("inBand", band->transform, {-5, -5}, {10, 10}, {1, 1});

    // The resize comes after the children are placed, and nothing touches them again, so the new
    // size has to reach them by itself, and reach inBand through two levels.
    parent->SetSizeDelta({600, 300});

    // The parent's lower left corner is now (-300, -150). Adding the position 10 and taking off
    // half the size, 10, brings the child's corner back onto it.
    ExpectNear(corner->CornersIn(canvasObject->transform)[0], {-300 + 10 - 10, -150 + 10 - 10});
    ExpectNear(band->size(), {600, 300});
    ExpectNear(inBand->CornersIn(canvasObject->transform)[2], {300 - 5 + 5, 150 - 5 + 5});
    // Only the place on the canvas moves; the position relative to the anchor stays as given.
    ExpectNear(corner->anchoredPosition(), {10, 10});
}

TEST_F(RectLayoutTest, ScaledParentsScaleTheRectangle) {
    RectTransform* parent = Element("panel", nullptr, {100, 0}, {200, 200});
    parent->transform->SetLocalScale({1.5f, 1.5f});
    // The child spans x 0..40 and y -20..20 in the panel's units. Scaled by 1.5 about the panel's
    // centre at (100, 0), that becomes x 100..160 and y -30..30.
    RectTransform* child = Element("child", parent->transform, {20, 0}, {40, 40});
    const auto corners = child->CornersIn(canvasObject->transform);
    ExpectNear(corners[0], {100 + 1.5f * 0, -30});
    ExpectNear(corners[2], {100 + 1.5f * 40, 30});
}

TEST_F(RectLayoutTest, KeptGeometryFollowsEveryChangeItDependsOn) {
    // Two equal trees take each change; one was asked for its geometry before, so it answers from
    // what it kept, the other works it out afresh. They must agree bit for bit.
    struct Tree {
        GameObject* canvas;
        RectTransform* panel;
        RectTransform* other;
        GameObject* holder;  // a plain object: what it holds is laid out in an empty rectangle
        RectTransform* box;
        RectTransform* held;
    };
    // Makes the same tree on each call, under a canvas of its own. The anchors and pivots differ
    // from element to element so that a change to the panel's size, anchors or pivot shifts its
    // descendants by different amounts.
    const auto build = [&] {
        Tree t;
        t.canvas = engine.scene().CreateObject("canvas");
        t.canvas->AddComponent<Canvas>();
        t.panel = Element("panel", &t.canvas->transform, {30, -20}, {400, 200});
        t.other = Element("other", &t.canvas->transform, {-50, 60}, {300, 100}, {0, 1});
        t.holder = engine.scene().CreateObject("holder", t.panel->transform);
        t.holder->transform.SetLocalPosition({5, 7});
        t.box = Element("box", t.panel->transform, {10, 20}, {80, 40}, {1, 0});
        // Lies under the plain holder, so its geometry depends on a parent without a
        // RectTransform, and changes when the holder gains one.
        t.held = Element("held", &t.holder->transform, {-4, 3}, {20, 10}, {0.25f, 0.75f});
        return t;
    };
    struct Case {
        const char* what;
        // Applied once to the warm tree and once to the cold one, so it must have the same effect
        // each time and work only through the tree it is given or through global state such as
        // Screen.
        std::function<void(Tree&)> change;
    } cases[] = {
        {"the box moves",
         [](Tree& t) {
             t.box->transform->SetLocalPosition({12, -3});
         }},
        {"the panel moves",
         [](Tree& t) {
             t.panel->SetAnchoredPosition({-70, 15});
         }},
        {"the panel turns", [](Tree& t) { t.panel->transform->SetLocalRotation(30); }},
        {"the canvas scales",
         [](Tree& t) {
             t.canvas->transform.SetLocalScale({0.5f, 2});
         }},
        {"the panel resizes",
         [](Tree& t) {
             t.panel->SetSizeDelta({250, 90});
         }},
        {"the panel's anchors stretch",
         [](Tree& t) {
             t.panel->SetAnchors({0, 0.2f}, {0.7f, 1});
         }},
        {"the panel's pivot moves",
         [](Tree& t) {
             t.panel->SetPivot({0, 1});
         }},
        {"the box's pivot moves",
         [](Tree& t) {
             t.box->SetPivot({0.2f, 0.9f});
         }},
        {"the box moves to another parent",
         [](Tree& t) { t.box->transform->SetParent(t.other->transform, false); }},
        {"the plain holder gains a rectangle", [](Tree& t) { t.holder->AddComponent<RectTransform>(); }},
        {"the tree moves under another canvas",
         [&](Tree& t) {
             // A new outer canvas is made on each call, so the warm and the cold tree do not end
             // up under the same one.
             GameObject* outer = engine.scene().CreateObject("outer");
             outer->AddComponent<Canvas>();
             outer->transform.SetLocalPosition({100, 40});
             t.canvas->transform.SetParent(&outer->transform, false);
         }},
        {"the window resizes", [](Tree&) { Screen::SetOutputSize(1000, 900); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from this size; the window case sets 1000 x 900 and would change
        // nothing if that size were still in force.
        Screen::SetOutputSize(1280, 720);
        // Both trees exist before the first measurement, so creating the cold one cannot disturb
        // the numbers noted for the warm one.
        Tree warm = build(), cold = build();
        // What a caller keeping a place checks: the transform's stamp, the layout count, the output.
        struct Seen {
            Vector2 window;
            uint64_t stamp, layout;
            int width, height;
        };
        std::vector<Seen> before;
        // Only the warm tree is asked here. This fills whatever it keeps, while the cold tree gets
        // its first geometry query after the change.
        for (const RectTransform* rt : {warm.box, warm.held}) {
            Vector2 window;
            RectTransformUtility::CentreToWindowPoint(*rt, window);
            // The order, box then held, has to match the pairs below, which are looked up by the
            // same index.
            before.push_back({window, rt->transform->changeStamp(), RectTransform::layoutChanges(),
                              Screen::letterbox().outputWidth, Screen::letterbox().outputHeight});
        }
        // The same change goes to both trees before either is compared, which matters for the
        // window case, since both share one Screen.
        c.change(warm);
        c.change(cold);
        const std::pair<RectTransform*, RectTransform*> pairs[] = {{warm.box, cold.box},
                                                                   {warm.held, cold.held}};
        for (size_t i = 0; i < before.size(); ++i) {
            const Seen& b = before[i];
            const RectTransform& rt = *pairs[i].first;
            Vector2 window;
            ASSERT_TRUE(RectTransformUtility::CentreToWindowPoint(rt, window));
            const bool moved = window.x != b.window.x || window.y != b.window.y;
            // The rule is one-sided: a stamp or count may change although the point stayed put,
            // but a point that moved must have changed at least one of the stamp, the layout count
            // or the output size. Otherwise a caller that keeps a place would go on using the old
            // one.
            const bool told =
                rt.transform->changeStamp() != b.stamp || RectTransform::layoutChanges() != b.layout ||
                Screen::letterbox().outputWidth != b.width || Screen::letterbox().outputHeight != b.height;
            EXPECT_TRUE(told || !moved) << rt.gameObject->name << " moved unannounced";
        }
        for (auto [kept, fresh] : pairs) {
            ASSERT_EQ(kept->canvas() != nullptr, fresh->canvas() != nullptr);
            // Corners are taken in each tree's own canvas space, as the two trees hang under
            // different canvas objects.
            const Transform& keptSpace = *kept->canvas()->transform;
            const Transform& freshSpace = *fresh->canvas()->transform;
            // Names are compared instead of pointers because the canvases are distinct objects.
            // After a move under another canvas this shows that both trees settle on the
            // corresponding one.
            EXPECT_EQ(keptSpace.gameObject->name, freshSpace.gameObject->name);
            const auto keptCorners = kept->CornersIn(keptSpace);
            const auto freshCorners = fresh->CornersIn(freshSpace);
            for (int i = 0; i < 4; ++i) {
                // EXPECT_EQ on floats is exact, with no tolerance, so a kept result that was
                // computed along a slightly different path fails too.
                EXPECT_EQ(keptCorners[i].x, freshCorners[i].x) << "corner " << i;
                EXPECT_EQ(keptCorners[i].y, freshCorners[i].y) << "corner " << i;
            }
            Vector2 keptWindow, freshWindow;
            ASSERT_TRUE(RectTransformUtility::CentreToWindowPoint(*kept, keptWindow));
            ASSERT_TRUE(RectTransformUtility::CentreToWindowPoint(*fresh, freshWindow));
            EXPECT_EQ(keptWindow.x, freshWindow.x);
            EXPECT_EQ(keptWindow.y, freshWindow.y);
        }
        // The tree is removed from its root, because in the case with another canvas the root is
        // "outer" and destroying only the inner canvas would leave it in the scene for the next
        // case.
        engine.scene().DestroyImmediate(warm.canvas->transform.root()->gameObject);
        engine.scene().DestroyImmediate(cold.canvas->transform.root()->gameObject);
    }
}

// ---- Conversions ----------------------------------------------------------------------------

class UiConversionTest : public UiFixture {};

TEST_F(UiConversionTest, WorldScreenAndCanvasAgreeAtEveryWindowSize) {
    GameObject* cam = engine.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    // Half the visible height in world units, hence the 4.8 used below.
    camera->orthographicSize = 2.4f;
    cam->transform.SetPosition({3, 0});
    RectTransform* box = Element("box", nullptr, {100, 50}, {80, 40});
    // A panel with a canvas of its own, inside the root canvas.
    auto* inner = Element("inner", nullptr, {100, 50}, {80, 40})->gameObject->AddComponent<Canvas>();

    struct Case {
        int width, height;
    } cases[] = {{1280, 720}, {1920, 1080}, {1000, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetOutputSize(c.width, c.height);
        const Letterbox& box2 = Screen::letterbox();
        // 720 canvas units show 4.8 world units: 150 canvas units per world unit.
        ExpectNear(Canvas::WorldToCanvasPoint(*camera, {4, 0.5f}), {150, 75});
        // The camera stands at x = 3, so that world point is the canvas centre. The point (4, 0.5)
        // is 1 right and 0.5 up from it, which gives 1 * 150 = 150 and 0.5 * 150 = 75.
        ExpectNear(Canvas::WorldToCanvasPoint(*camera, {3, 0}), {0, 0});
        ExpectNear(canvas->WorldToLocalPoint(*camera, {4, 0.5f}), {150, 75});
        // The inner canvas is centred at (100, 50), so its local point is (150 - 100, 75 - 50).
        ExpectNear(inner->WorldToLocalPoint(*camera, {4, 0.5f}), {50, 25});
        // The letterboxed area's corners in window pixels.
        ExpectNear(Canvas::ScreenToCanvasPoint(Canvas::WindowToScreenPoint({box2.offsetX, box2.offsetY})),
                   {-640, 360});
        ExpectNear(Canvas::ScreenToCanvasPoint(
                       Canvas::WindowToScreenPoint({c.width - box2.offsetX, c.height - box2.offsetY})),
                   {640, -360});
        // Screen points start at the lower left of the letterboxed area with y upwards, whereas
        // window points have y downwards and include the bars. At 1920 x 1080 the scale is 1.5, so
        // (123, -45) becomes (763 * 1.5, 315 * 1.5) = (1144.5, 472.5).
        const Vector2 screen = Canvas::CanvasToScreenPoint({123, -45});
        ExpectNear(Canvas::ScreenToCanvasPoint(screen), {123, -45});
        ExpectNear(screen, Vector2{640 + 123, 360 - 45} * box2.scale);

        Vector2 local;
        // The box is centred at (100, 50), so the canvas point (110, 45) is (10, -5) from its
        // pivot.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *box, Canvas::CanvasToScreenPoint({110, 45}), local));
        ExpectNear(local, {10, -5});
        // The box covers x 60..140 and y 30..70. The point (139, 69) is one unit inside both far
        // edges, and x = 141 in the next check is one unit outside.
        EXPECT_TRUE(
            RectTransformUtility::RectangleContainsScreenPoint(*box, Canvas::CanvasToScreenPoint({139, 69})));
        EXPECT_FALSE(
            RectTransformUtility::RectangleContainsScreenPoint(*box, Canvas::CanvasToScreenPoint({141, 50})));
        ASSERT_TRUE(RectTransformUtility::WorldPointToLocalPointInRectangle(*box, *camera, {4, 0.5f}, local));
        ExpectNear(local, {50, 25});
        ExpectNear(RectTransformUtility::PivotToScreenPoint(*box), Canvas::CanvasToScreenPoint({100, 50}));
    }
}

TEST_F(UiConversionTest, ElementOutsideAnyCanvasHasNoLocalPoint) {
    GameObject* loose = engine.scene().CreateObject("loose");
    auto* rt = loose->AddComponent<RectTransform>();
    // A recognisable value, so the last check can tell that a failed conversion leaves the output
    // argument untouched.
    Vector2 local{7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {10, 10}, local));
    ExpectNear(local, {7, 7});
}

// ---- Events ---------------------------------------------------------------------------------

class UiEventTest : public UiFixture {
protected:
    // Gives the image a recorder that writes to the fixture's log. Sharing one log is what makes
    // the order between elements, such as A's exit before B's enter, visible.
    Recorder* AddRecorder(Image* image) {
        auto* r = image->gameObject->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    std::vector<std::string> log;
};

// Each row is one frame continuing from the row before, so rows cannot be reordered or removed
// alone. The press at A + (30, 30) starts a drag only once the pointer is 12 units away; that
// first drag reports the full 12 from the press point, including the 5 units moved within the
// threshold. Moving on from (-158, 20) to B at (200, 0) gives 358, -20, or 537, -30 in pixels.
TEST_F(UiEventTest, PointerEventsFollowThePressAcrossElements) {
    // At 1920 x 1080 a canvas unit is 1.5 screen pixels, so drags show both measures.
    Screen::SetOutputSize(1920, 1080);
    const Vector2 a{-200, 0}, b{200, 0};
    AddRecorder(ImageAt("A", a, {100, 100}));
    AddRecorder(ImageAt("B", b, {100, 100}));
    // Covers only x ±20 and y ±10 around A's centre, so the first press at (30, 30) lands on A
    // itself, while later rows aimed at A's centre land on the label.
    ImageAt("label", {0, 0}, {40, 20}, &engine.scene().Find("A")->transform);  // handles nothing itself

    enum Action { MoveTo, Press, Release };
    struct Row {
        Action action;
        Vector2 at;
        std::vector<std::string> expected;
    } rows[] = {
        {MoveTo, {0, 300}, {}},
        {MoveTo, a + Vector2{30, 30}, {"A:enter"}},
        {Press, a + Vector2{30, 30}, {"A:down"}},
        {MoveTo, a + Vector2{35, 30}, {}},  // within the drag threshold
        {MoveTo, a + Vector2{42, 30}, {"A:beginDrag", "A:drag 12,0 px 18,0"}},
        {MoveTo, a + Vector2{42, 20}, {"A:drag 0,-10 px 0,-15"}},
        {MoveTo, b, {"A:exit", "B:enter", "A:drag 358,-20 px 537,-30"}},
        {Release, b, {"A:up", "A:endDrag over B"}},  // no click: released on another element
        {Press, b, {"B:down"}},
        {Release, b + Vector2{5, 5}, {"B:up", "B:click"}},
        {MoveTo, a, {"B:exit", "A:enter"}},  // onto the label inside A: A is entered
        {Press, a, {"A:down"}},              // the label handles nothing: A takes the press
        {Release, a, {"A:up", "A:click"}},
        {Press, a, {"A:down"}},
        // Released far away within one frame: the movement is a drag, and nothing is under it.
        {Release,
         {0, 300},
         {"A:exit", "A:beginDrag", "A:drag 200,300 px 300,450", "A:up", "A:endDrag over nothing"}},
    };
    int i = 0;
    for (const Row& s : rows) {
        SCOPED_TRACE("step " + std::to_string(i++));
        // Cleared per row, so expected lists just the events of that one frame, and an empty list
        // means that nothing may arrive.
        log.clear();
        if (s.action == MoveTo) Move(s.at);
        if (s.action == Press) Down(s.at);
        if (s.action == Release) Up(s.at);
        Step();
        EXPECT_EQ(log, s.expected);
    }
}

// No Move comes first and both inputs fall in the same frame, yet the enter must still precede the
// down, and the up must not swallow the click.
TEST_F(UiEventTest, TapWithinOneFrameClicks) {
    AddRecorder(ImageAt("A", {0, 0}, {100, 100}));
    Down({0, 0});
    Up({0, 0});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click"}));
}

TEST_F(UiEventTest, PolygonHitAreaLetsThePointerThroughTheNotch) {
    ImageAt("back", {0, 0}, {600, 600});
    // A 200 x 200 square with a V cut down from its top edge to its centre.
    Image* front = ImageAt("front", {0, 0}, {200, 200});
    // The notch is the region where y is greater than |x|. So (30, 60) falls through to "back"
    // because 60 > 30, while (80, 60) still hits "front"; the tip of the notch at (0, 0) counts as
    // part of the front.
    front->hitPolygon = {{-100, -100}, {100, -100}, {100, 100}, {0, 0}, {-100, 100}};
    struct Case {
        Vector2 at;
        const char* hit;
    } cases[] = {
        {{0, -50}, "front"}, {{-80, 60}, "front"},  {{80, 60}, "front"},
        {{0, 50}, "back"},   {{30, 60}, "back"},    {{0, 0}, "front"},
        {{150, 0}, "back"},  {{-99, -99}, "front"}, {{0, 100}, "back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        RaycastResult r = events.Raycast(Canvas::CanvasToScreenPoint(c.at));
        ASSERT_TRUE(r.isValid());
        EXPECT_EQ(r.gameObject->name, c.hit);
    }
}

// The inside of the diamond is |x| + |y| < 10: (4, 4) gives 8 and is in, (6, 6) gives 12 and is
// out. The points on y = 0 are level with the left and right vertices, each shared by two edges.
// Counting such a vertex twice would make (-9, 0) or (9, 0) come out as outside, depending on the
// direction of the ray.
TEST(ImagePolygonTest, EvenOddRuleCountsALevelVertexOnce) {
    const std::vector<Vector2> diamond{{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {
        {{0, 0}, true},    {{-9, 0}, true},  {{11, 0}, false}, {{-11, 0}, false},
        {{0, -10}, false}, {{0, 10}, false}, {{6, 6}, false},  {{4, 4}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Image::PolygonContains(diamond, c.p), c.inside) << c.p.x << "," << c.p.y;
    // A polygon without points contains nothing.
    EXPECT_FALSE(Image::PolygonContains({}, {0, 0}));
}

TEST_F(UiEventTest, HitsSkipWhatCannotTakeThem) {
    ImageAt("back", {0, 0}, {300, 300});
    Image* front = ImageAt("front", {0, 0}, {100, 100});
    struct Case {
        const char* what;
        bool raycastTarget, active, enabled;
        Vector2 scale;
        const char* hit;
    } cases[] = {
        {"hit", true, true, true, {1, 1}, "front"},
        {"raycastTarget off", false, true, true, {1, 1}, "back"},
        {"inactive", true, false, true, {1, 1}, "back"},
        {"graphic disabled", true, true, false, {1, 1}, "back"},
        {"scaled to nothing", true, true, true, {0, 0}, "back"},
    };
    // This point lies within both images, so whatever rules out the front one has to reveal "back"
    // instead of giving no hit.
    const Vector2 screen = Canvas::CanvasToScreenPoint({10, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row sets all four properties, so nothing carries over from the row before.
        front->raycastTarget = c.raycastTarget;
        front->gameObject->SetActive(c.active);
        front->SetEnabled(c.enabled);
        front->transform->SetLocalScale(c.scale);
        EXPECT_EQ(events.Raycast(screen).gameObject->name, c.hit);
        // RaycastAll must leave the front image out altogether, not merely sort it behind: two
        // hits while it can take them, one when it cannot.
        EXPECT_EQ(events.RaycastAll(screen).size(), std::string(c.hit) == "front" ? 2u : 1u);
    }
}

TEST_F(UiEventTest, AGraphicIsKnownAsOneOnlyWhileItLives) {
    Image* image = ImageAt("image", {0, 0}, {100, 100});
    EXPECT_EQ(Graphic::Cast(image), image);
    EXPECT_EQ(Graphic::Cast(RectTransform::Of(image->gameObject)), nullptr);
    // From here on the image pointer is dangling and must not be used; the checks below work with
    // newly made elements.
    engine.scene().DestroyImmediate(image->gameObject);
    // What takes the freed slots next is no graphic, and nothing there takes hits.
    for (int i = 0; i < 4; ++i) {
        RectTransform* plain = Element("plain", nullptr, {0, 0}, {100, 100});
        EXPECT_EQ(Graphic::Cast(plain), nullptr);
    }
    // The plain elements cover the centre but carry no graphic, so the raycast finds nothing
    // there.
    EXPECT_FALSE(events.Raycast(Canvas::CanvasToScreenPoint({0, 0})).isValid());
}

TEST_F(UiEventTest, AMaskLetsItsChildrenBeHitOnlyInsideIt) {
    // A 200-wide window onto a strip: the part of a child outside the window cannot be hit.
    ImageAt("back", {0, 0}, {600, 300});
    // The window covers x -100..100 and the child x 0..200. They overlap at x = 50, while x = 150
    // is on the child but outside the window, so the hit goes to "back".
    RectTransform* window = Element("window", nullptr, {0, 0}, {200, 100});
    window->gameObject->AddComponent<RectMask2D>();
    ImageAt("child", {100, 0}, {200, 100}, window->transform);
    EXPECT_EQ(events.Raycast(Canvas::CanvasToScreenPoint({50, 0})).gameObject->name, "child");
    EXPECT_EQ(events.Raycast(Canvas::CanvasToScreenPoint({150, 0})).gameObject->name, "back");
    // With the mask disabled the same point reaches the child, which shows that it was the mask
    // that held it back and not the child's own rectangle.
    window->gameObject->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(events.Raycast(Canvas::CanvasToScreenPoint({150, 0})).gameObject->name, "child");
}

// Makes the round trip from element to window pixels, then to screen, then back to an element by
// raycast. The 1000 x 1000 size matters because its letterbox has bars, so window and screen
// points differ by an offset there.
TEST_F(UiEventTest, TheCentreOfAnElementIsWhereAFingerPressesIt) {
    for (Vector2 size : {Vector2{1280, 720}, Vector2{1920, 1080}, Vector2{1000, 1000}}) {
        Screen::SetOutputSize(static_cast<int>(size.x), static_cast<int>(size.y));
        RectTransform* target = Element("target", nullptr, {-300, 200}, {88, 88}, {0.5f, 0.5f});
        target->gameObject->AddComponent<Image>();
        Vector2 at;
        ASSERT_TRUE(RectTransformUtility::CentreToWindowPoint(*target, at));
        EXPECT_EQ(events.Raycast(Screen::letterbox().WindowToScreen(at)).gameObject, target->gameObject)
            << size.x << " x " << size.y;
        // Removed at once, so the raycast for the next size can find only the target made for that
        // size.
        engine.scene().DestroyImmediate(target->gameObject);
    }
}

TEST_F(UiEventTest, LaterCanvasAndLaterSiblingAreInFront) {
    ImageAt("first", {0, 0}, {100, 100});
    ImageAt("second", {0, 0}, {100, 100});
    const Vector2 screen = Canvas::CanvasToScreenPoint({0, 0});
    // Both images have the same rectangle, so only their order as siblings decides.
    EXPECT_EQ(events.Raycast(screen).gameObject->name, "second");

    GameObject* top = engine.scene().CreateObject("Overlay");
    // The sorting order belongs to the canvas and applies to everything on it: the small popup
    // wins over both images of the fixture's canvas.
    top->AddComponent<Canvas>()->sortingOrder = 5;
    ImageAt("popup", {0, 0}, {10, 10}, &top->transform);
    EXPECT_EQ(events.Raycast(screen).gameObject->name, "popup");
    // Passing a canvas limits the search to it, so the popup is left out and "second" is again
    // first in the list, which runs from front to back.
    EXPECT_EQ(events.RaycastAll(screen, canvas).front().gameObject->name, "second");

    Move({0, 0});
    Step();
    EXPECT_TRUE(events.IsPointerOverGameObject());
    Move({500, 300});
    Step();
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

// ---- Widgets --------------------------------------------------------------------------------

TEST_F(UiEventTest, ButtonClicksOnlyWhenInteractableAndShowsItsState) {
    Image* image = ImageAt("button", {0, 0}, {200, 88});
    auto* button = image->gameObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Down({0, 0});
    Step();
    EXPECT_EQ(image->tint, button->pressedColor);
    // Selection already happens on the press, before any click.
    EXPECT_EQ(events.currentSelectedGameObject(), button->gameObject);
    Up({0, 0});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint, Color::White());

    button->SetInteractable(false);
    // No Step in between: the colour has to change within SetInteractable itself.
    EXPECT_EQ(image->tint, button->disabledColor);
    Down({0, 0});
    Up({0, 0});
    Step();
    // Still the one click from before, as a press and release on a disabled button do not count.
    EXPECT_EQ(clicks, 1);

    // A press on empty space clears the selection.
    Down({500, 300});
    Up({500, 300});
    Step();
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(UiEventTest, ToggleGroupKeepsOneOn) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Image* box = ImageAt("toggle" + std::to_string(i), {i * 150.0f, 0}, {100, 100});
        Image* check = ImageAt("check", {0, 0}, {60, 60}, box->transform);
        // The check mark lies over the centre of its box, where the clicks go; with this off, the
        // raycast finds the box that carries the toggle.
        check->raycastTarget = false;
        auto* t = box->gameObject->AddComponent<Toggle>();
        t->graphic = check;
        t->SetGroup(group);
        // The index is captured by value because the loop changes it, and the list by reference
        // because all listeners append to the same one.
        t->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    // One digit per toggle in order of creation, so "001" means that only the third is on.
    auto states = [&] {
        std::string s;
        for (Toggle* t : toggles) s += t->isOn() ? '1' : '0';
        return s;
    };
    // The toggles are 150 apart and 100 wide, so i * 150 is the centre of toggle i and never
    // touches a neighbour.
    auto click = [&](int i) {
        Down({i * 150.0f, 0});
        Up({i * 150.0f, 0});
        Step();
    };
    // No toggle has been switched on so far; this first frame lets the group settle.
    Step();
    EXPECT_EQ(states(), "100") << "the group turns its first toggle on";
    EXPECT_TRUE(toggles[0]->graphic->enabled());
    EXPECT_FALSE(toggles[1]->graphic->enabled());

    // Drops what was reported while the group settled, so the list below holds the effects of one
    // click only.
    changes.clear();
    click(2);
    EXPECT_EQ(states(), "001");
    // The toggle going off reports before the one coming on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_TRUE(toggles[2]->graphic->enabled());
    EXPECT_FALSE(toggles[0]->graphic->enabled());

    click(2);
    EXPECT_EQ(states(), "001") << "the one on stays on";
    // Setting a toggle from code obeys the group as well, and at once, without a Step.
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(states(), "010");

    // With this set, clicking the only toggle that is on turns it off, leaving none.
    group->allowSwitchOff = true;
    click(1);
    EXPECT_EQ(states(), "000");

    toggles[0]->SetGroup(nullptr);
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(states(), "110") << "a toggle out of the group is independent";
}

// The track covers x -200..200 and the range is 0..10, so the value is (x + 200) / 400 * 10. A
// press at -100 gives 2.5 and a drag to 100 gives 7.5; x = 400 would give 15 and is clamped to 10.
// The move to -95 would give 2.625 but stays within the drag threshold, so 2.5 remains.
TEST_F(UiEventTest, SliderFollowsPressAndDrag) {
    Image* track = ImageAt("slider", {0, 0}, {400, 40});
    RectTransform* fill = Element("fill", track->transform, {0, 0}, {0, 0});
    auto* slider = track->gameObject->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->SetRange(0, 10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    struct Row {
        bool press, release;
        float x;
        float expected;
    } rows[] = {
        {true, false, -100, 2.5f},                           // a press sets the value at once
        {false, false, -95, 2.5f},                           // within the drag threshold
        {false, false, 100, 7.5f}, {false, false, 400, 10},  // clamped beyond the right end
        {false, false, -300, 0},                             // and beyond the left end
        {false, true, -300, 0},    {false, false, 100, 0},   // released: moving changes nothing
    };
    for (const Row& s : rows) {
        SCOPED_TRACE(s.x);
        if (s.press)
            Down({s.x, 5});
        else if (s.release)
            Up({s.x, 5});
        else
            Move({s.x, 5});
        Step();
        EXPECT_FLOAT_EQ(slider->value(), s.expected);
        // The fill takes the value's share of the track's width at full height: 2.5 of 10 makes it
        // 100 wide and 40 high.
        ExpectNear(fill->size(), {400 * s.expected / 10, 40});
    }
    // Only real changes are reported: rows that leave the value as it was, including the release,
    // add nothing.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10, 0}));

    slider->SetValue(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // The ends are given in reverse. The value, 0 until now, must come to lie at 10, the smaller
    // of the two, and read as 0 when normalized.
    slider->SetRange(20, 10);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

// The listener destroys the button's object while its own click is still being delivered. Two
// frames later the object must be gone from the scene, and a new press at the same place must
// neither reach it nor count as being over anything.
TEST_F(UiEventTest, HandlerThatDestroysItsObjectEndsThePressCleanly) {
    Image* image = ImageAt("once", {0, 0}, {100, 100});
    auto* button = image->gameObject->AddComponent<Button>();
    button->onClick.AddListener([&] { engine.scene().Destroy(button->gameObject); });
    Down({0, 0});
    Up({0, 0});
    Step();
    Step();
    EXPECT_EQ(engine.scene().Find("Canvas/once"), nullptr);
    Down({0, 0});
    Up({0, 0});
    Step();
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

}  // namespace

// An element that appears under a resting pointer causes no events by itself. The next press looks
// afresh at what lies there, so the exit from A and the enter to the panel are caught up first,
// and A never sees the down.
TEST_F(UiEventTest, APointerAtRestStillPressesWhatIsUnderItNow) {
    // The pointer rests while a panel opens over the element it was over: the press goes to the panel.
    AddRecorder(ImageAt("A", {0, 0}, {100, 100}));
    Move({0, 0});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter"}));
    log.clear();
    AddRecorder(ImageAt("panel", {0, 0}, {300, 300}));
    Step();
    EXPECT_TRUE(log.empty());
    Down({0, 0});
    Up({0, 0});
    Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"A:exit", "panel:enter", "panel:down", "panel:up", "panel:click"}));
}
