#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

class DrugInfo;
class Image;
class PackGrid;

/// The picture of one stack on its cell. A tap drinks one potion; a press held for a few frames
/// lifts the stack, which may then be dragged onto a quick slot, onto another stack (same potion:
/// they merge; another: they swap) or anywhere (the first quick slot that fits takes it). The game
/// stands still while a finger is on a stack. Animations run on real time: the bag works paused.
class PackItem : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    /// Frames a press lasts before the stack is lifted.
    static constexpr int32_t kLiftFrames = 5;
    /// Seconds of the lift and rest animations, real time.
    static constexpr float kScaleSeconds = 0.5f;

    /// Potion kind, "hp" or "mp", and the amount it restores.
    int32_t id = 0;
    std::string type;
    int32_t value = 0;
    /// The potion's picture. Scene.
    Weak<Image> spriteImage;
    bool isCountPress = false;
    /// Frames the press has lasted.
    int32_t timerCount = 0;
    /// The press was long enough to drag; a drag began during this press.
    bool canDrag = false;
    bool isDraged = false;
    /// Scales in a bag cell, while lifted and in a quick slot.
    float originalScale = 1;
    float scaleWhenDrag = 1.5f;
    float scaleWhenShortCut = 0.8f;
    /// The lift or rest animation running now.
    Tween tweenScale;
    /// Pointer tests hit the stack; off while it is dragged, so the drop sees what lies below.
    bool isRaycastLocationValid = true;
    /// The cell the stack came from, and the stack size a drag carries.
    Weak<PackGrid> oldParent;
    int32_t tempItemCount = 0;

    void Update() override;
    void OnProbe(Json& out) override;

    /// Kind, type and value of `info`; the picture of that potion.
    void SetItemInfo(const DrugInfo& info);
    /// Back onto the cell it came from, with the stack it carried.
    void ReBack();
    /// Onto `cell` as its picture, gliding to its middle; scaled for the kind of cell.
    void MoveOnto(PackGrid& cell);
    /// The cell it sits on, or nullptr (while dragged).
    PackGrid* Cell() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    void ScaleTo(float scale);
    void SetRaycast(bool on);
    void Drink(PackGrid& cell);
    void DropOn(GameObject* target);
    void DropOnItem(PackItem& other);
};
