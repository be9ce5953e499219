#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Canvas;
class GameObject;
class Image;
class RectTransform;

/// A direction laid onto the ground plane: (x, 0, y) of a stick direction.
struct JoyVector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// The game's own joystick drawn with UI images, read by the frame-animated hero. It sits on the
/// knob, whose parent is the base and whose grandparent is the whole joystick. The knob is dragged
/// through its EventTriggerListener, kept within MoveMaxDistance of its rest point, and read as a
/// unit direction (zero within ActiveMoveDistance). Dynamic: the joystick appears where the left
/// half of the screen is pressed and hides on release.
class JoystackCc : public Component {
public:
    /// The live joystick; empty once its object is gone.
    static inline Weak<JoystackCc> share;
    /// The knob may be moved and read.
    bool canMove = true;
    /// The knob's rest position (local), taken before the first frame.
    Vector2 Origin{};
    bool isDynamic = false;
    /// The knob's transform.
    Transform* mTrans = nullptr;
    /// The base's image. Scene.
    Weak<Image> bg;
    /// The knob's pictures while dragged and at rest. Scene.
    SpriteRef sprite_center_drag;
    SpriteRef sprite_center_normal;
    /// The knob's own image.
    Weak<Image> center;
    /// The whole joystick and its rest position (local).
    Transform* myJoyParent = nullptr;
    Vector2 myJoyParentOrgPos{};
    /// The last drag movement, and whether the knob is being dragged.
    Vector2 _deltaPos{};
    bool _drag = false;
    /// The knob's distance from Origin, canvas units.
    float dis = 0;
    /// The knob's radius limit, canvas units.
    float MoveMaxDistance = 80;
    /// Unit direction of the knob from Origin, or zero; and the same on the ground plane.
    Vector2 MovePosiNorm2D{};
    JoyVector3 MovePosiNorm{};
    /// Dead zone, canvas units.
    float ActiveMoveDistance = 1;
    /// The canvas of the object "Canvas", taken before the first frame.
    Weak<Canvas> cvs;
    Weak<RectTransform> rectTransform;

    /// Sets share, wires the knob's pointer events, takes the knob's image and the whole joystick.
    void Awake() override;
    /// Takes Origin and cvs.
    void Start() override;
    /// Keys 1 and 2, dynamic placement under the pointer, the radius limit and the output.
    void Update() override;
    /// MovePosiNorm2D ("x", "y"), the knob's offset from Origin ("knobX", "knobY"), isDynamic, _drag
    /// ("drag").
    void OnProbe(Json& out) override;

    /// Dynamic: hidden until pressed. Fixed: shown at its rest place.
    void SetDynamic(bool val);
    /// Moves the whole joystick under a screen point (bottom left origin), shows it, centres the knob.
    void SetPos(Vector2 screenPoint);
    /// Shows or hides the knob and the base.
    void SetEnable(bool val);
    void OnDown(GameObject* go);
    /// `delta`: the pointer's movement as the listener reports it, added to the knob's local position.
    void OnDrag(GameObject* go, Vector2 delta);
    void OnDragOut(GameObject* go);
    /// Does nothing.
    void OnEnter(GameObject* go);

private:
    void CenterSprite(const SpriteRef& sprite);
    void TellTutorial();
};
