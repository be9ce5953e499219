#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Camera;
class Canvas;
class Transform;

/// The arena's camera: follows the fighter along x between its two end points, closes in while
/// the fighter idles and opens up while it acts, gives every hit on a boss a short zoom shake and
/// the boss's death a slow-motion moment; and tells where the screen's edges lie in the world.
class SP_MainCamera : public Component {
public:
    /// The live camera; empty once its object is gone.
    static inline Weak<SP_MainCamera> share;
    /// The camera's x range, and the y it snaps to at an end, world units.
    Vector2 leftPoint{0, 0};
    Vector2 rightPoint{8.54f, 0};
    /// Follow rate, per second.
    float followSpeed = 3;
    /// The followed fighter (the object named "Player").
    Transform* target = nullptr;
    Weak<Camera> mCamera;
    /// The fighter and the boss, framed.
    std::vector<Transform*> targetList;
    /// Seconds of idling and of activity counted toward a zoom.
    float timer_near = 0;
    float timer_far = 0;
    /// Zoom rate, per second.
    float sizeSpeed = 5;
    /// Orthographic size being approached, and the far and near sizes.
    float targetSize = 2.3f;
    float zoomMaxSize = 2.3f;
    float zoomMinSize = 2;
    bool canStretch = false;
    bool isShakeZoom = false;
    /// The canvas floating tips are placed on. Scene.
    Weak<Canvas> MainCanvas;

    /// Registers "ResetTime" by name.
    SP_MainCamera();

    void Awake() override;
    /// Takes the fighter; the far size is the first goal.
    void Start() override;
    /// The end clamp.
    void Update() override;
    /// The follow and the zoom.
    void FixedUpdate() override;
    /// x, size, targetSize, isShakeZoom.
    void OnProbe(Json& out) override;

    void AddTarget(Transform* t);
    /// Fed every frame the fighter idles (closes in after `wait` seconds) or acts (opens up).
    void SetNearSize(float wait);
    void SetFarSize(float wait);
    void SetStretch();
    void ShakeZoom();
    void ShakeBigZoom();
    /// The game runs at `speed` for `time` seconds of scaled time.
    void SlowMotion(float speed, float time);
    void ResetTime(float duration);
    /// World x of the screen's left and right edges.
    float currentPosLeftPointX() const;
    float currentPosRightPointX() const;
    /// The object's x lies between the screen's edges.
    bool isCameraShot(const Transform* _transform) const;
    /// A world point as the camera shows it, in MainCanvas' local units; (0, 0), logged, without
    /// the camera or the canvas.
    Vector2 WorldToUIPoint2(Vector2 worldPos) const;

private:
    Routine ShakeZoomTween(float size);
    Routine WaitAndResetTime(float duration);
    float Size() const;
    void SetSize(float size);
};
