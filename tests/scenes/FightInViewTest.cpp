#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "campaign/enemies/Enemy.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "tests/scenes/RealBattle.h"

// The fight stays in view: the bot plays each campaign level through, and every quarter second
// the enemies on the screen are looked up where the player sees them (canvas units of the
// 1280 x 720 design) against the rectangles of the controls shown at that moment. An enemy under
// an opaque control is hidden from the player; under a translucent one it is only seen through.
namespace {

// The share of sampled enemy positions that may lie under an opaque control.
constexpr double kMostUnderOpaque = 0.15;
// A control drawn at rest with at least this alpha hides what is behind it.
constexpr float kOpaqueAlpha = 0.9f;
constexpr float kSampleEvery = 0.25f;  // seconds of game time
// Long enough for the bot to win any level (the longest reference time is three minutes).
constexpr float kMostSeconds = 200;

struct Box {
    float left, bottom, right, top;
    bool Holds(Vector2 p) const { return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top; }
};

struct Control {
    Box box;
    bool opaque;
};

Box BoxOf(const RectTransform& rect, const Transform& canvas) {
    const auto corners = rect.CornersIn(canvas);
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector2& c : corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    return b;
}

struct Tally {
    int samples = 0;
    int underOpaque = 0;
    int underAny = 0;
    double Share(int n) const { return samples ? static_cast<double>(n) / samples : 0; }
};

class FightInView : public RealBattle, public testing::WithParamInterface<int> {
protected:
    // Every control the player sees now: the buttons and toggles shown on the canvas, and the
    // joystick's base. The alpha it is drawn with tells whether it hides what lies behind it.
    std::vector<Control> ShownControls() {
        std::vector<Control> out;
        const Transform& canvas = Find("Canvas")->transform;
        for (Component* c : scene().components()) {
            const Graphic* picture = nullptr;
            if (auto* control = dynamic_cast<Selectable*>(c); control && control->isActiveAndEnabled())
                picture = control->targetGraphic.Get();
            else if (auto* stick = dynamic_cast<VirtualJoystick*>(c); stick && stick->isActiveAndEnabled())
                if (RectTransform* base = stick->baseRect.Get();
                    base && base->gameObject->activeInHierarchy())
                    picture = base->gameObject->GetComponent<Graphic>();
            if (!picture || !picture->isActiveAndEnabled()) continue;
            const RectTransform* rect = RectTransform::Of(picture->gameObject);
            if (!rect) continue;
            out.push_back({BoxOf(*rect, canvas), picture->drawColor().a >= kOpaqueAlpha});
        }
        return out;
    }

    void Sample(Tally& tally) {
        const Camera* camera = Camera::main();
        GameObject* enemies = Find("Enemys");
        if (!camera || !enemies) return;
        const std::vector<Control> controls = ShownControls();
        const Box screen{-Canvas::designWidth / 2, -Canvas::designHeight / 2, Canvas::designWidth / 2,
                         Canvas::designHeight / 2};
        for (Transform* child : enemies->transform.children()) {
            const Enemy* enemy = child->gameObject->GetComponent<Enemy>();
            if (!enemy || enemy->isDead || !child->gameObject->activeInHierarchy()) continue;
            const Vector2 seen = Canvas::WorldToCanvasPoint(*camera, child->position());
            if (!screen.Holds(seen)) continue;
            ++tally.samples;
            bool opaque = false, any = false;
            for (const Control& control : controls) {
                if (!control.box.Holds(seen)) continue;
                any = true;
                opaque = opaque || control.opaque;
            }
            tally.underOpaque += opaque;
            tally.underAny += any;
        }
    }
};

TEST_P(FightInView, FewEnemyPositionsLieUnderAnOpaqueControl) {
    const int level = GetParam();
    GameSetting::autoPlay = true;
    Load(level);
    Tally tally;
    const int framesPerSample = static_cast<int>(kSampleEvery * 60 + 0.5f);
    for (float t = 0; t < kMostSeconds; t += kSampleEvery) {
        Frames(framesPerSample);
        const GameManager2D* battle = GameManager2D::share.Get();
        if (!battle || battle->gameState != GameState::Gaming) break;
        if (GameSetting::isGame) Sample(tally);
    }
    std::printf("level %d: %d enemy positions on screen, %.1f %% under opaque controls, %.1f %% under any\n",
                level, tally.samples, 100 * tally.Share(tally.underOpaque),
                100 * tally.Share(tally.underAny));
    ASSERT_GT(tally.samples, 20) << "the bot met the level's enemies";
    EXPECT_LT(tally.Share(tally.underOpaque), kMostUnderOpaque);
}

INSTANTIATE_TEST_SUITE_P(CampaignLevels, FightInView, testing::Range(1, 12));

}  // namespace
