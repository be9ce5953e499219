/*
 * Turns the knob of an on-screen joystick into a unit direction, kept in MovePosiNorm2D and
 * MovePosiNorm. In fixed mode the listener's drag events move the knob; in dynamic mode Update
 * polls the pointer itself, brings the whole joystick to a press in the left half of the screen
 * and hides it on release. Either way the knob's local position is the shared state: the end of
 * Update limits its offset from Origin and derives the direction from it.
 */
#include "campaign/hero/JoystackCc.h"

#include <cmath>
#include <vector>

#include "campaign/battle/MainCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/EventTriggerListener.h"

void JoystackCc::Awake() {
    share = this;
    mTrans = transform;
    if (EventTriggerListener* listener = EventTriggerListener::Get(gameObject)) {
        // The callbacks hold a weak reference, so an event arriving after this component is gone
        // does nothing.
        Weak<JoystackCc> self = this;
        listener->onDrag = [self](GameObject* go, Vector2 delta) {
            if (JoystackCc* joy = self.Get()) joy->OnDrag(go, delta);
        };
        listener->onDragOut = [self](GameObject* go) {
            if (JoystackCc* joy = self.Get()) joy->OnDragOut(go);
        };
        listener->onDown = [self](GameObject* go) {
            if (JoystackCc* joy = self.Get()) joy->OnDown(go);
        };
        listener->onEnter = [self](GameObject* go) {
            if (JoystackCc* joy = self.Get()) joy->OnEnter(go);
        };
    }
    center = gameObject->GetComponent<Image>();
    rectTransform = RectTransform::Of(gameObject);
    // Expects the knob inside a base inside the joystick; the outermost one is what dynamic mode
    // moves.
    Transform* base = transform->parent();
    myJoyParent = base ? base->parent() : nullptr;
    if (myJoyParent) {
        myJoyParentOrgPos = myJoyParent->localPosition();
    } else {
        Log::Warn("JoystackCc '" + gameObject->name +
                  "': the knob needs a base and a joystick above it; it never moves as a whole");
    }
}

void JoystackCc::Start() {
    // The knob's resting place, from which each offset is measured.
    Origin = mTrans->localPosition();
    if (GameObject* canvas = GameObject::Find("Canvas")) cvs = canvas->GetComponent<Canvas>();
}

void JoystackCc::Update() {
    if (Input::GetKeyDown(KeyCode::Alpha1)) SetDynamic(true);
    if (Input::GetKeyDown(KeyCode::Alpha2)) {
        isDynamic = false;
        SetEnable(true);
    }
    if (isDynamic) {
        const Vector2 screen = Canvas::WindowToScreenPoint(Input::pointerPosition());
        if (Input::GetPointerDown() && screen.x < Screen::width() / 2) {
            const EventSystem* events = EventSystem::current();
            // Comes before the drag test, so a press on the left half brings the joystick there
            // even if it starts no drag.
            SetPos(screen);
            if (events && events->IsPointerOverGameObject()) {
                // Over a UI element the drag starts only if that element is the knob itself, which
                // keeps a press on a button from steering.
                _drag = events->firstSelectedGameObject.Get() == gameObject;
            } else {
                _drag = true;
            }
        }
        // A release anywhere counts, not just on the left half.
        if (Input::GetPointerUp()) {
            SetEnable(false);
            mTrans->SetLocalPosition(Origin);
            _drag = false;
            CenterSprite(sprite_center_normal);
            TellTutorial();
        }
        if (_drag) {
            CenterSprite(sprite_center_drag);
            if (const MainCamera* camera = MainCamera::share())
                mTrans->SetPosition(camera->ScreenToUIPoint(screen));
        }
    }
    if (!canMove) return;
    Vector2 offset = mTrans->localPosition() - Origin;
    dis = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (dis >= MoveMaxDistance) {
        // Keeps the direction and shortens the length: with a limit of 25, an offset of (30, 40)
        // has length 50 and becomes (15, 20).
        offset = offset * (MoveMaxDistance / dis);
        mTrans->SetLocalPosition(Origin + offset);
        dis = MoveMaxDistance;
    }
    if (dis > ActiveMoveDistance) {
        // Dividing by the length drops the strength of the push: (15, 20) gives (0.6, 0.8), and so
        // does any longer pull that way. The 3D form carries the screen's y in z.
        const Vector2 d = offset * (1 / dis);
        MovePosiNorm = {d.x, 0, d.y};
        MovePosiNorm2D = d;
    } else {
        MovePosiNorm = {};
        MovePosiNorm2D = {};
    }
}

void JoystackCc::SetDynamic(bool val) {
    isDynamic = val;
    if (!val) {
        SetEnable(true);
        return;
    }
    // Dynamic mode starts hidden, with the joystick at its original place, until a press calls
    // SetPos.
    SetEnable(false);
    if (myJoyParent) myJoyParent->SetLocalPosition(myJoyParentOrgPos);
}

void JoystackCc::SetPos(Vector2 screenPoint) {
    if (const MainCamera* camera = MainCamera::share(); camera && myJoyParent) {
        myJoyParent->SetPosition(camera->ScreenToUIPoint(screenPoint));
    } else {
        Log::Warn("JoystackCc.SetPos: no battle camera or no joystick above the knob; it stays where it is");
    }
    SetEnable(true);
    mTrans->SetLocalPosition(Origin);
}

// Switches only the images; the object stays active, so Update can still notice the next press.
void JoystackCc::SetEnable(bool val) {
    if (Image* knob = center.Get()) knob->SetEnabled(val);
    if (Image* base = bg.Get()) base->SetEnabled(val);
}

void JoystackCc::OnDown(GameObject*) {
    // In dynamic mode Update places the knob, so a press must not reset it here.
    if (!isDynamic) mTrans->SetLocalPosition(Origin);
}

void JoystackCc::OnDrag(GameObject*, Vector2 delta) {
    if (!canMove) return;
    CenterSprite(sprite_center_drag);
    _drag = true;
    _deltaPos = delta;
    // Adds up the deltas without a limit, leaving that to Update. During a dynamic drag Update
    // also overrides the sum with the pointer's own position.
    mTrans->SetLocalPosition(mTrans->localPosition() + delta);
}

void JoystackCc::OnDragOut(GameObject*) {
    CenterSprite(sprite_center_normal);
    _drag = false;
    // With the knob at rest the next Update finds no offset and clears the direction, provided
    // canMove is set.
    mTrans->SetLocalPosition(Origin);
    TellTutorial();
}

void JoystackCc::OnEnter(GameObject*) {}

void JoystackCc::CenterSprite(const SpriteRef& sprite) {
    // An unset sprite leaves the knob's present picture in place.
    if (Image* knob = center.Get(); knob && sprite) knob->sprite = sprite;
}

void JoystackCc::TellTutorial() {
    // The tutorial's manager (CourseManager) completes its joystick step; outside it nothing answers.
    scene().Broadcast("Compele_Joystick");
}

void JoystackCc::OnProbe(Json& out) {
    out["x"] = MovePosiNorm2D.x;
    out["y"] = MovePosiNorm2D.y;
    const Vector2 knob = mTrans->localPosition() - Origin;
    out["knobX"] = knob.x;
    out["knobY"] = knob.y;
    out["isDynamic"] = isDynamic;
    out["drag"] = _drag;
}
