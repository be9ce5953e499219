/*
 * Moves and zooms the arena camera. FixedUpdate eases the position toward the fighter and then the
 * zoom toward targetSize, while Update holds the camera at its end points. SetNearSize and
 * SetFarSize choose the zoom goal and set canStretch, which lets SetStretch work until the goal is
 * reached. Shakes and slow motion run as coroutines beside this, and the edge functions turn
 * screen corners into world x for other components.
 */
#include "championship/SP_MainCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace {
// The camera rests while the fighter is within this of its x, world units.
constexpr float kRestBand = 1;
// A fighter this far beyond an end point sends the camera to its far framing, world units.
constexpr float kBeyondEnd = 2;
// The breathing zoom's rate, per second; sizes closer than this count as reached.
constexpr float kBreathRate = 2;
// Easing by a fraction of the gap only creeps toward the goal, so a cut-off is needed to finish.
constexpr float kSizeEpsilon = 0.001f;
// The zoom shake: its amplitudes (orthographic size) and its beats (seconds).
constexpr float kShake = 0.05f, kBigShake = 0.1f;
constexpr float kShakeBeat = 0.08f, kShakeSettle = 0.3f;
}  // namespace

SP_MainCamera::SP_MainCamera() { Register("ResetTime", &SP_MainCamera::ResetTime); }

void SP_MainCamera::Awake() {
    share = this;
    mCamera = gameObject->GetComponent<Camera>();
}

void SP_MainCamera::Start() {
    if (GameObject* fighter = scene().Find("Player")) target = &fighter->transform;
    targetSize = zoomMaxSize;
}

float SP_MainCamera::Size() const {
    const Camera* camera = mCamera.Get();
    return camera ? camera->orthographicSize : zoomMaxSize;
}

void SP_MainCamera::SetSize(float size) {
    if (Camera* camera = mCamera.Get()) camera->orthographicSize = size;
}

void SP_MainCamera::Update() {
    const Vector2 pos = transform->position();
    // The whole end point is assigned, so y snaps along with x.
    if (pos.x <= leftPoint.x)
        transform->SetPosition(leftPoint);
    else if (pos.x >= rightPoint.x)
        transform->SetPosition(rightPoint);
}

void SP_MainCamera::FixedUpdate() {
    if (target) {
        const Vector2 pos = transform->position();
        const float x = target->position().x;
        // With a fixed step of 0.02 s and followSpeed 3, each step covers 6% of the gap.
        if (std::fabs(x - pos.x) > kRestBand)
            transform->SetPosition(Vector2::Lerp(pos, {x, pos.y}, Time::fixedDeltaTime * followSpeed));
    }
    SetStretch();
}

void SP_MainCamera::SetStretch() {
    if (target) {
        const float x = target->position().x;
        // A fighter may walk past the end points where the camera stops; beyond 10.54 on the right
        // by default, the wide view helps keep it in frame. This sets the goal only, and
        // canStretch still decides whether the zoom moves.
        if (x < leftPoint.x - kBeyondEnd || x > rightPoint.x + kBeyondEnd) targetSize = zoomMaxSize;
    }
    if (!canStretch) return;
    const float size = std::lerp(Size(), targetSize, Time::fixedDeltaTime * sizeSpeed);
    if (std::fabs(size - targetSize) < kSizeEpsilon) {
        SetSize(targetSize);
        canStretch = false;
    } else {
        SetSize(size);
    }
}

void SP_MainCamera::AddTarget(Transform* t) { targetList.push_back(t); }

// The idle time adds up across interruptions, because timer_near is cleared only once SetFarSize
// passes its own wait. SetFarSize mirrors this with timer_far. Before the wait is over, the zoom
// keeps easing toward the earlier goal.
void SP_MainCamera::SetNearSize(float wait) {
    timer_near += Time::deltaTime;
    if (timer_near > wait) {
        targetSize = zoomMinSize;
        timer_far = 0;
        sizeSpeed = kBreathRate;
    }
    canStretch = true;
}

void SP_MainCamera::SetFarSize(float wait) {
    timer_far += Time::deltaTime;
    if (timer_far > wait) {
        targetSize = zoomMaxSize;
        sizeSpeed = kBreathRate;
        timer_near = 0;
    }
    canStretch = true;
}

void SP_MainCamera::ShakeZoom() {
    // A shake asked for during another is dropped, so two never mix their steps.
    if (!isShakeZoom) StartCoroutine(ShakeZoomTween(kShake));
}

void SP_MainCamera::ShakeBigZoom() {
    if (!isShakeZoom) StartCoroutine(ShakeZoomTween(kBigShake));
}

// The steps are relative and cancel out: from 2.3 a small shake goes 2.25, 2.3, 2.25, 2.3 if
// nothing else zooms. The flag is held for 0.54 s in all, including the settling time.
Routine SP_MainCamera::ShakeZoomTween(float size) {
    isShakeZoom = true;
    SetSize(Size() - size);
    co_await WaitForSeconds{kShakeBeat};
    SetSize(Size() + size);
    co_await WaitForSeconds{kShakeBeat};
    SetSize(Size() - size);
    co_await WaitForSeconds{kShakeBeat};
    SetSize(Size() + size);
    co_await WaitForSeconds{kShakeSettle};
    isShakeZoom = false;
}

// The wait runs in scaled time, so speed 0.5 for 1 s lasts 2 real seconds. The speed must be above
// 0, or the wait would not advance.
void SP_MainCamera::SlowMotion(float speed, float time) {
    Time::timeScale = speed;
    ResetTime(time);
}

void SP_MainCamera::ResetTime(float duration) { StartCoroutine(WaitAndResetTime(duration)); }

Routine SP_MainCamera::WaitAndResetTime(float duration) {
    co_await WaitForSeconds{duration};
    Time::timeScale = 1;
}

float SP_MainCamera::currentPosLeftPointX() const {
    const Camera* camera = mCamera.Get();
    return camera ? camera->ScreenToWorldPoint({0, 0}).x : 0;
}

float SP_MainCamera::currentPosRightPointX() const {
    const Camera* camera = mCamera.Get();
    return camera ? camera->ScreenToWorldPoint({Screen::width(), 0}).x : 0;
}

// Only x is tested, edges included, so height plays no part. Without a camera both edges are 0.
bool SP_MainCamera::isCameraShot(const Transform* _transform) const {
    if (!_transform) return false;
    const float x = _transform->position().x;
    return currentPosLeftPointX() <= x && x <= currentPosRightPointX();
}

Vector2 SP_MainCamera::WorldToUIPoint2(Vector2 worldPos) const {
    const Camera* camera = mCamera.Get();
    const Canvas* canvas = MainCanvas.Get();
    if (!camera || !canvas) {
        Log::Warn("SP_MainCamera.WorldToUIPoint2: no camera or no MainCanvas; gives (0, 0)");
        return {};
    }
    return canvas->WorldToLocalPoint(*camera, worldPos);
}

void SP_MainCamera::OnProbe(Json& out) {
    out["x"] = transform->position().x;
    out["size"] = Size();
    out["targetSize"] = targetSize;
    out["isShakeZoom"] = isShakeZoom;
}
