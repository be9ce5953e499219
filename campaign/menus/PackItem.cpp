/*
 * Turns pointer events on one potion stack into drinking, lifting and moving it. A press starts a
 * frame count that Update carries to the lift, and a release without a drag drinks. A drag empties
 * the old cell as it begins and carries the stack size in tempItemCount until the drop hands it
 * on, while oldParent remembers the cell to return to or to swap with. The handlers share
 * Time::timeScale, so the last one to run decides whether the game moves.
 */
#include "campaign/menus/PackItem.h"

#include "campaign/battle/CourseManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/menus/Knapsack.h"
#include "campaign/menus/PackGrid.h"
#include "campaign/menus/PackWindow.h"
#include "campaign/menus/ShortCutController.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DrugInfo.h"

namespace {
CourseManager* Course() { return CourseManager::share.Get(); }
}  // namespace

void PackItem::Update() {
    // Counts frames rather than seconds, so the zero time scale set by the press does not hold it
    // up. Frames 1 to 4 clear a canDrag left by an earlier press; frame 5 lifts the stack and ends
    // the count.
    if (!isCountPress) return;
    timerCount += 1;
    if (timerCount < kLiftFrames) {
        canDrag = false;
        return;
    }
    canDrag = true;
    ScaleTo(scaleWhenDrag);
    Time::timeScale = 0;
    isCountPress = false;
}

void PackItem::SetItemInfo(const DrugInfo& info) {
    id = info.id;
    type = info.type;
    value = info.value;
    // The kind and its values are stored before this check, so a stack without a picture or a
    // window still knows what it restores.
    Image* picture = spriteImage.Get();
    const PackWindow* bag = PackWindow::share.Get();
    if (!picture || !bag) return;
    const auto sprite = bag->drugSprites.find(id);
    if (sprite != bag->drugSprites.end()) {
        picture->sprite = sprite->second;
    } else {
        Log::Warn("PackItem: no picture for potion " + std::to_string(id));
    }
}

PackGrid* PackItem::Cell() const {
    Transform* parent = transform->parent();
    return parent ? parent->gameObject->GetComponent<PackGrid>() : nullptr;
}

void PackItem::ScaleTo(float scale) {
    // The running animation is stopped first, or two of them would drive the same scale.
    tweenScale.Kill();
    tweenScale = Tween::Scale(transform, scale, kScaleSeconds).SetUnscaled();
}

void PackItem::SetRaycast(bool on) {
    isRaycastLocationValid = on;
    if (Image* picture = spriteImage.Get()) picture->raycastTarget = on;
}

// Moves the picture alone. The caller must also Add the stack to the cell, or picture and count
// disagree.
void PackItem::MoveOnto(PackGrid& cell) {
    transform->SetParent(cell.transform);
    transform->SetAsFirstSibling();
    Tween::LocalMove(transform, {0, 0}, kScaleSeconds).SetUnscaled();
    ScaleTo(cell.IsShortCut() ? scaleWhenShortCut : originalScale);
}

void PackItem::ReBack() {
    PackGrid* cell = oldParent.Get();
    if (!cell) {
        Log::Warn("PackItem: potion " + std::to_string(id) + " has no cell to go back to; the stack is lost");
        scene().Destroy(gameObject);
        return;
    }
    transform->SetParent(cell->transform);
    transform->SetAsFirstSibling();
    transform->SetLocalPosition({0, 0});
    // Reset and then Add make the cell hold exactly what was carried: 3 carried gives 3, whatever
    // count it had before.
    cell->ResetCount();
    cell->Add(id, tempItemCount);
    // The scale is set at once here, so an animation still running must end first or it would
    // overwrite it.
    tweenScale.Kill();
    transform->SetLocalScale({originalScale, originalScale});
}

void PackItem::OnPointerDown(PointerEventData&) {
    Time::timeScale = 0;
    isCountPress = true;
    timerCount = 0;
    isDraged = false;
}

// Leaving the stack stops the count, so no lift follows from this press. The time scale is not
// touched here.
void PackItem::OnPointerExit(PointerEventData&) {
    isCountPress = false;
    timerCount = 0;
}

void PackItem::OnPointerUp(PointerEventData&) {
    isCountPress = false;
    timerCount = 0;
    Time::timeScale = 1;
    // A drag begun in this press is finished by OnEndDrag, so the release must not drink a potion
    // too.
    if (isDraged) return;
    if (CourseManager* course = Course()) course->Compele_UseDrug();
    PackGrid* cell = Cell();
    if (!cell) return;
    Drink(*cell);
}

void PackItem::Drink(PackGrid& cell) {
    const bool inBag = !cell.IsShortCut();
    const bool shortCut = cell.gameObject->CompareTag("ShortCut");
    cell.RemoveAt();
    if (HeroDate* hero = GameManager2D::currentHeroDate.Get()) {
        // The window's potion table admits only these two types.
        if (type == "hp") hero->AddHP(value);
        if (type == "mp") hero->AddMP(value);
    }
    // A bag cell is used with the bag open: the game stays paused.
    Time::timeScale = inBag ? 0.0f : 1.0f;
    ScaleTo(shortCut ? scaleWhenShortCut : originalScale);
}

void PackItem::OnBeginDrag(PointerEventData&) {
    // The order matters: Cell() looks at the parent, so it is asked before the stack moves to the
    // bar, and the count is copied before Remove zeroes it.
    PackGrid* cell = Cell();
    tempItemCount = cell ? cell->itemCount : 0;
    oldParent = cell;
    if (GameObject* bar = scene().Find("ShortCut")) transform->SetParent(&bar->transform);
    if (cell) cell->Remove();
    if (Knapsack* bag = Knapsack::share.Get()) bag->CloseKnapsack();
    SetRaycast(false);
    Time::timeScale = 0;
    isDraged = true;
    if (CourseManager* course = Course()) course->Compele_Draing();
}

void PackItem::OnDrag(PointerEventData& eventData) {
    // Until canDrag is set the picture stays put, even though OnBeginDrag has already emptied the
    // cell.
    if (!canDrag) return;
    const Transform* parent = transform->parent();
    const RectTransform* parentRect = parent ? RectTransform::Of(parent->gameObject) : nullptr;
    const Canvas* canvas = parent ? Canvas::RootOf(*parent) : nullptr;
    if (parentRect && canvas) {
        // The pointer goes from screen to canvas units and then into the parent's space, because a
        // local position is relative to the parent.
        const Vector2 point = Canvas::ScreenToCanvasPoint(eventData.position);
        transform->SetLocalPosition(parentRect->PointFrom(*canvas->transform, point));
    }
    Time::timeScale = 0;
}

void PackItem::OnEndDrag(PointerEventData& eventData) {
    if (CourseManager* course = Course()) course->Compele_DragOut();
    timerCount = 0;
    isCountPress = false;
    SetRaycast(true);
    Time::timeScale = 1;
    DropOn(eventData.pointerCurrentRaycast.gameObject.Get());
    if (GameManager2D* battle = GameManager2D::share.Get())
        if (VirtualJoystick* stick = battle->myJoystick.Get()) stick->SetEnabled(true);
}

// Tries a quick slot first, then another stack; a target with neither tag, or none at all, leaves
// the choice to the bar.
void PackItem::DropOn(GameObject* target) {
    ShortCutController* bar = ShortCutController::share.Get();
    // Without a bar the stack goes back to its old cell.
    auto anywhere = [this, bar] {
        if (bar) {
            bar->AddItem(*this, tempItemCount);
        } else {
            ReBack();
        }
    };
    if (!target) {
        anywhere();
        return;
    }
    if (target->CompareTag("ShortCut")) {
        PackGrid* cell = target->GetComponent<PackGrid>();
        // A slot that holds a stack answers as that stack does.
        if (PackItem* held = cell ? cell->Item() : nullptr) {
            DropOnItem(*held);
        } else if (cell) {
            MoveOnto(*cell);
            cell->Add(id, tempItemCount);
        } else {
            anywhere();
        }
        return;
    }
    if (target->CompareTag("packItem")) {
        if (PackItem* other = target->GetComponent<PackItem>()) {
            DropOnItem(*other);
            return;
        }
    }
    anywhere();
}

// Expects OnBeginDrag to have emptied the old cell. Stacks of one kind merge only in a quick slot,
// where 60 dropped on 50 leaves 99; in the bag the dragged stack goes back.
void PackItem::DropOnItem(PackItem& other) {
    PackGrid* target = other.Cell();
    if (!target || &other == this) {
        ReBack();
        return;
    }
    if (other.id == id) {
        if (!target->gameObject->CompareTag("ShortCut")) {
            ReBack();
            return;
        }
        target->Add(id, tempItemCount);
        // The picture already in the slot stands for the merged stack, so this one goes.
        scene().Destroy(gameObject);
        return;
    }
    // The two stacks trade cells.
    const int32_t otherCount = target->itemCount;
    // The other count is saved before this clears it. Dropping 5 of one kind on 8 of another
    // leaves 5 here and puts 8 into the old cell.
    target->ResetCount();
    MoveOnto(*target);
    target->Add(id, tempItemCount);
    if (PackGrid* from = oldParent.Get()) {
        other.MoveOnto(*from);
        other.transform->SetLocalPosition({0, 0});
        from->Add(other.id, otherCount);
    } else {
        scene().Destroy(other.gameObject);
    }
    // The stack's home is now this cell, so a later ReBack leads here.
    oldParent = target;
}

void PackItem::OnProbe(Json& out) {
    out["id"] = id;
    out["lifted"] = canDrag;
    out["dragged"] = isDraged;
}
