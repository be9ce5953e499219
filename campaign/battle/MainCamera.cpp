/*
 * Moves and sizes the battle view in two separate steps. FixedUpdate follows the hero and clamps
 * the position, while Update eases the orthographic size and lays the hard shake on top. Both take
 * the previous shake offset off first, so it never builds up in the position. The far and near
 * requests steer the size through isFar and sizeSpeed, and the zoom punches and slow motion run as
 * coroutines. View geometry is answered from the scene's main camera, framing from the Camera on
 * this object.
 */
#include "campaign/battle/MainCamera.h"

#include <cmath>
#include <string>

#include "campaign/battle/BattleFeel.h"
#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/GameManager2D.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameSetting.h"

MainCamera::MainCamera() {
    Register("Shake", &MainCamera::Shake);
    Register("ShakeZoom", &MainCamera::ShakeZoom);
    Register("ShakeBigZoom", &MainCamera::ShakeBigZoom);
}

void MainCamera::Awake() {
    _share = this;
    mTransform = transform;
}

void MainCamera::Start() {
    TakeHero();
    mTransform->SetPosition({0, 0});
    mCamera = gameObject->GetComponent<Camera>();
    // Whatever size the Camera has at this moment becomes the far framing, so a change made before
    // Start carries over into it.
    if (Camera* cam = mCamera.Get())
        _zoomSize = cam->orthographicSize;
    else
        Log::Warn("MainCamera on " + gameObject->name + ": no Camera component; no framing or zoom");
}

void MainCamera::TakeHero() {
    if (CharacterManager* registry = CharacterManager::share()) hero = registry->currentHero;
}

Camera* MainCamera::Cam() const { return mCamera.Get(); }

void MainCamera::FixedUpdate() {
    TakeOffHardShake();
    // The hero may not be registered yet at Start, or may have gone since, so an empty reference
    // is looked up again on each physics step.
    if (!hero) TakeHero();
    if (GameObject* h = hero.Get()) {
        const float hx = h->transform.position().x;
        const Vector2 pos = mTransform->localPosition();
        // With the camera at x 5, an offset of 1 and the hero at 6.5, the target is 7.5. At
        // followSpeed 3, a step of 0.02 s closes 6% of that gap and moves the camera to 5.15.
        const bool ahead = hx > pos.x + offsetPosX;
        const bool behind = canBack && hx < pos.x - offsetPosX;
        if (ahead || behind) {
            const Vector2 target{hx + offsetPosX, pos.y};
            mTransform->SetLocalPosition(Vector2::Lerp(pos, target, Time::fixedDeltaTime * followSpeed));
        }
    }
    // Runs with or without a hero. Clamping assigns the whole limit point, so the camera takes the
    // limit's y as well as its x.
    const float x = mTransform->position().x;
    if (x < leftPoint.x)
        mTransform->SetLocalPosition(leftPoint);
    else if (x > rightPoint.x)
        mTransform->SetLocalPosition(rightPoint);
}

void MainCamera::Update() {
    TakeOffHardShake();
    Frame();
    PutOnHardShake();
}

void MainCamera::Frame() {
    GameObject* h = hero.Get();
    Camera* cam = Cam();
    if (!h || !cam) return;
    const Vector2 hp = h->transform.position();
    // This latches: once the hero touches the bottom or either x limit, the far framing stays
    // wanted until SetNearSize clears isFar.
    if (hp.y <= GameSetting::BottomPosY || hp.x >= rightPoint.x || hp.x <= leftPoint.x) isFar = true;
    const float size = (hp.x <= leftPoint.x || isFar) ? _zoomSize : nearZoomSize;
    // Tested after the latch, so during a course isFar is still kept up to date while the size is
    // left alone.
    if (GameManager2D* battle = GameManager2D::share.Get(); battle && battle->isCourse) return;
    float left = 0, right = 0;
    currentPosEdgesX(left, right);
    // The size eases only while the hero is strictly inside the view. Without a main camera both
    // edges are 0, so the test fails and the size holds.
    if (left < hp.x && hp.x < right)
        cam->orthographicSize =
            Mathf::Lerp(cam->orthographicSize, size, Mathf::EaseFactor(sizeSpeed, Time::deltaTime));
}

// The timer adds up over calls and keeps its total when they pause; in this class only a far
// request that has passed its own wait sets it back to 0. SetFarSize mirrors this.
void MainCamera::SetNearSize(float wait) {
    timer_near += Time::deltaTime;
    if (timer_near > wait) {
        isFar = false;
        timer_far = 0;
        sizeSpeed = 2;
    }
}

void MainCamera::SetFarSize(float wait) {
    timer_far += Time::deltaTime;
    if (timer_far > wait) {
        isFar = true;
        sizeSpeed = 2;
        timer_near = 0;
    }
}

void MainCamera::Shake() { Tween::ShakePosition(mTransform, 0.5f, 0.2f, 10, 90); }

void MainCamera::ShakeHard() {
    // Only the clock restarts; an offset already applied is taken off by the next update.
    if (BattleFeel::on()) hardShakeTime_ = 0;
}

void MainCamera::PutOnHardShake() {
    if (hardShakeTime_ < 0) return;
    // Uses the time before this frame is added, so the first frame of a shake has t = 0 and no
    // offset.
    const float t = hardShakeTime_;
    hardShakeTime_ += Time::deltaTime;
    if (t >= BattleFeel::shakeDuration) {
        hardShakeTime_ = -1;
        return;
    }
    // Two waves of unrelated rates, both starting at rest, shrinking to nothing.
    const float fade = 1 - t / BattleFeel::shakeDuration;
    // Squaring the fade makes the shake die away faster at first: halfway through, a quarter of
    // the strength is left.
    const float amplitude = BattleFeel::shakeStrength * fade * fade;
    const float phase = 2 * Mathf::PI * BattleFeel::shakeRate * t;
    hardShakeOffset_ = Vector2{std::sin(phase), 0.5f * std::sin(1.37f * phase)} * amplitude;
    mTransform->Translate(hardShakeOffset_);
}

void MainCamera::TakeOffHardShake() {
    // FixedUpdate and Update both call this, and whichever runs first clears the offset, so the
    // second call does nothing.
    if (hardShakeOffset_ == Vector2{}) return;
    mTransform->Translate(-hardShakeOffset_);
    hardShakeOffset_ = {};
}

void MainCamera::ShakeZoom() {
    // The flag is set before the coroutine starts and cleared at its end, so two punches never
    // overlap, whichever size was asked for.
    if (isShakeZoom) return;
    isShakeZoom = true;
    StartCoroutine(ZoomPunch(0.05f));
}

void MainCamera::ShakeBigZoom() {
    if (isShakeZoom) return;
    isShakeZoom = true;
    StartCoroutine(ZoomPunch(0.1f));
}

Routine MainCamera::ZoomPunch(float s) {
    // The camera may lose its Camera component mid-punch; each step looks it up again.
    const float steps[] = {-s, s, -s, s};
    // The long last wait comes after the size is restored and holds off the next punch for another
    // 0.3 s.
    const float waits[] = {0.08f, 0.08f, 0.08f, 0.3f};
    for (int i = 0; i < 4; ++i) {
        if (Camera* cam = Cam()) cam->orthographicSize += steps[i];
        co_await WaitForSeconds{waits[i]};
    }
    isShakeZoom = false;
}

void MainCamera::SlowMotion(float speed, float time) {
    // Written as a negated test so that NaN is refused along with negative speeds.
    if (!(speed >= 0)) {
        Log::Warn("MainCamera.SlowMotion: bad speed " + std::to_string(speed) + "; ignored");
        return;
    }
    Time::timeScale = speed;
    StartCoroutine(SlowMotionRoutine(time));
}

Routine MainCamera::SlowMotionRoutine(float time) {
    // The wait runs in scaled time: at speed 0.5, a time of 1 lasts two real seconds.
    co_await WaitForSeconds{time};
    Time::timeScale = 1;
}

bool MainCamera::isCameraShot(const Transform* t) const {
    const Camera* cam = Camera::main();
    if (!t || !cam) return false;
    const float x = t->position().x;
    float left = 0, right = 0;
    cam->ViewEdgesX(left, right);
    return left <= x && x <= right;
}

float MainCamera::currentPosLeftPointX() const {
    const Camera* cam = Camera::main();
    return cam ? cam->ScreenToWorldPoint({0, 0}).x : 0;
}

float MainCamera::currentPosRightPointX() const {
    const Camera* cam = Camera::main();
    return cam ? cam->ScreenToWorldPoint({Screen::width(), 0}).x : 0;
}

void MainCamera::currentPosEdgesX(float& left, float& right) const {
    // Both edges are set first, so callers get 0 and not stale values when there is no main
    // camera.
    left = right = 0;
    if (const Camera* cam = Camera::main()) cam->ViewEdgesX(left, right);
}

float MainCamera::currentPosBottomPointY() const {
    const Camera* cam = Camera::main();
    return cam ? cam->ScreenToWorldPoint({0, 0}).y : 0;
}

Vector2 MainCamera::currentPos() const { return mTransform->position(); }

Vector2 MainCamera::currentPosLeftPoint() const { return {currentPosLeftPointX(), currentPos().y}; }

Vector2 MainCamera::currentPosRightPoint() const { return {currentPosRightPointX(), currentPos().y}; }

namespace {
constexpr const char* kNoUIPoint = "MainCamera: no main camera or no MainCanvas; a UI point gives (0, 0)";
}  // namespace

Vector2 MainCamera::WorldToUIPoint2(Vector2 worldPos) const {
    const Camera* cam = Camera::main();
    if (!cam) {
        Log::Warn(kNoUIPoint);
        return {};
    }
    // Goes through screen space: the main camera projects the point, then the canvas turns it into
    // its own local units.
    return ScreenToUIPoint2(cam->WorldToScreenPoint(worldPos));
}

Vector2 MainCamera::ScreenToUIPoint2(Vector2 screen) const {
    const Canvas* canvas = MainCanvas.Get();
    if (!canvas) {
        Log::Warn(kNoUIPoint);
        return {};
    }
    return canvas->ScreenToLocalPoint(screen);
}

Vector2 MainCamera::ScreenToUIPoint(Vector2 pos) const {
    const Canvas* canvas = MainCanvas.Get();
    if (!canvas) {
        Log::Warn("MainCamera.ScreenToUIPoint: no MainCanvas; gives (0, 0)");
        return {};
    }
    const Canvas* root = Canvas::RootOf(*canvas->transform);
    // The point is in canvas units, so the outermost canvas's transform takes it to world space;
    // MainCanvas itself serves when no root is found.
    return (root ? root : canvas)->transform->TransformPoint(Canvas::ScreenToCanvasPoint(pos));
}

void MainCamera::OnProbe(Json& out) {
    const Vector2 p = mTransform->position();
    out["x"] = p.x;
    out["y"] = p.y;
    if (const Camera* cam = Cam()) out["size"] = cam->orthographicSize;
    out["isFar"] = isFar;
    out["isShakeZoom"] = isShakeZoom;
}
