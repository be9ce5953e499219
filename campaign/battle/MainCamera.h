#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Camera;
class Canvas;
class Json;

/// The battle camera: follows the hero along the band between two x limits, eases its
/// orthographic size between the far framing (the size the scene gave it) and the near one, and
/// offers the battle's screen effects and the view geometry other pieces ask for.
class MainCamera : public Component {
public:
    MainCamera();

    /// The live battle camera; empty once it is gone.
    static MainCamera* share() { return _share.Get(); }
    static inline Weak<MainCamera> _share;

    /// Dead zone (world units): the camera moves only when the hero is further than this from its
    /// x, and then aims this far ahead of the hero.
    float offsetPosX = 1;
    /// Fraction of the gap closed per second of physics time.
    float followSpeed = 3;
    /// The hero's object (its transform is followed), taken from the character registry.
    Weak<GameObject> hero;
    Transform* mTransform = nullptr;
    /// The camera follows the hero to the left as well.
    bool canBack = true;
    /// Limits of the camera's position (world units).
    Vector2 leftPoint{0, 0};
    Vector2 rightPoint{17, 0};
    /// The battle's main canvas (scene), where UI points are expressed.
    Weak<Canvas> MainCanvas;
    Weak<Camera> mCamera;
    /// The orthographic size before the first frame: the far framing.
    float _zoomSize = 0;
    /// The near framing's orthographic size.
    static constexpr float nearZoomSize = 1.9f;
    bool isFar = true;
    /// Seconds of frame time the near and far requests have been repeated.
    float timer_near = 0;
    float timer_far = 0;
    /// Size easing rate (per second of frame time).
    float sizeSpeed = 5;
    /// A size punch is running.
    bool isShakeZoom = false;

    /// Shakes the camera's position for 0.5 s (strength 0.2, vibrato 10, randomness 90).
    void Shake();
    /// Size punches of 0.05 and 0.1; ignored while one runs.
    void ShakeZoom();
    void ShakeBigZoom();
    /// A heavy blow or a knock-down: the view shakes and the shake dies away smoothly (BattleFeel);
    /// a later one starts it afresh. Nothing with the feel switched off.
    void ShakeHard();
    /// Time scale = `speed`, back to 1 after `time` seconds of scaled time (a pause freezes the
    /// wait; the end always sets 1).
    void SlowMotion(float speed, float time);
    /// Requests repeated every frame: after more than `wait` seconds of frame time of repeats the
    /// near (or far) framing is wanted.
    void SetNearSize(float wait);
    void SetFarSize(float wait);

    /// True when t's x lies between the view's left and right edges, edges included. False for
    /// no transform or no main camera.
    bool isCameraShot(const Transform* t) const;
    /// World x of the view's left edge (screen point (0, 0)) and right edge (screen width, 0),
    /// world y of its bottom edge, from the scene's main camera now; 0 without one.
    float currentPosLeftPointX() const;
    float currentPosRightPointX() const;
    float currentPosBottomPointY() const;
    /// Both edges' x at once (the two above).
    void currentPosEdgesX(float& left, float& right) const;
    /// The camera's (x, y).
    Vector2 currentPos() const;
    /// (edge x, camera y).
    Vector2 currentPosLeftPoint() const;
    Vector2 currentPosRightPoint() const;
    /// A world point as the main camera shows it, in the local units of MainCanvas (canvas units).
    Vector2 WorldToUIPoint2(Vector2 worldPos) const;
    /// The same for a screen point already at hand (Camera::WorldToScreenPoint of the main camera).
    Vector2 ScreenToUIPoint2(Vector2 screen) const;
    /// A screen point (bottom left origin, y up) as a world point of the UI: where a UI object
    /// must stand (Transform::SetPosition) to sit under that point. Needs MainCanvas.
    Vector2 ScreenToUIPoint(Vector2 pos) const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnProbe(Json& out) override;

private:
    Routine ZoomPunch(float s);
    Routine SlowMotionRoutine(float time);
    void TakeHero();
    Camera* Cam() const;
    void Frame();
    // The hard shake is an offset put on after the frame's framing and taken off before the next
    // follow step, so following and clamping always see where the camera really stands.
    void PutOnHardShake();
    void TakeOffHardShake();
    float hardShakeTime_ = -1;  // seconds into the running hard shake; below 0 none runs
    Vector2 hardShakeOffset_{};
};
