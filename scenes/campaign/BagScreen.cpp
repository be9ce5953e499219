/*
 * Builds the quick-slot bar, the bag window with its four pages, the message box and the tutorial
 * window out of UiKit widgets, and ties them to the components that run them. BuildBagScreen makes
 * the slot cells first, then the bag over them, and hands both sets of cells to PackWindow. Shop
 * rows, skill rows and potion stacks are passed on as template functions, to be built when needed.
 * Buttons reach their targets through weak references, so a press after a target is gone does
 * nothing. BuildCourse finds the controls by path and therefore has to run after they are built.
 */
#include "scenes/campaign/BagScreen.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "campaign/battle/Course2D.h"
#include "campaign/battle/CourseManager.h"
#include "campaign/battle/Dialogue.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/menus/AttrWindow2D.h"
#include "campaign/menus/Knapsack.h"
#include "campaign/menus/PackGrid.h"
#include "campaign/menus/PackItem.h"
#include "campaign/menus/PackWindow.h"
#include "campaign/menus/ShopItem2D.h"
#include "campaign/menus/ShopWindow2D.h"
#include "campaign/menus/ShortCutController.h"
#include "campaign/menus/SkillItem2D.h"
#include "campaign/menus/SkillManager2D.h"
#include "campaign/menus/SkillWindow2D.h"
#include "engine/core/Scene.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/PlayButtonSound.h"
#include "scenes/campaign/BattleTemplates.h"
#include "scenes/ui/UiKit.h"

namespace {

using namespace UiKit;

constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottom{0.5f, 0};
constexpr Vector2 kLeft{0, 0.5f};
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kInk{0.22f, 0.14f, 0.06f, 1};
constexpr Color kGold{1, 0.84f, 0.25f, 1};

// The bag's window and its page area, canvas units.
constexpr Vector2 kWindowSize{900, 560};
constexpr Vector2 kWindowAt{0, 0};
constexpr float kTabsY = 168;
// Cells of the potion page: four across, two down, this far apart.
constexpr float kCellPitch = 130;
// With a pitch of 130, cells of 110 leave 20 units between neighbours.
constexpr Vector2 kCellSize{110, 110};
constexpr Vector2 kItemSize{70, 84};
// The quick-slot bar at the bottom middle of the battle screen.
constexpr Vector2 kSlotSize{100, 100};
// Slots are 100 wide, so this pitch leaves a 10-unit gap between them.
constexpr float kSlotPitch = 110;
// Height of the bar's centre above the screen's lower edge: 62 less half a slot, 50, leaves a
// margin of 12.
constexpr float kSlotsY = 62;
// Shop and skill rows.
constexpr float kRowPitch = 92;
// Four units less than kRowPitch in height, which is the gap between two rows.
constexpr Vector2 kRowSize{840, 88};
// Seconds the bag takes to come in or go out, real time.
constexpr float kBagSeconds = 0.25f;
// The skills the shop offers, in display order.
const std::vector<int32_t> kShopSkills = {2001, 2002, 2003, 2004};

SpriteRef Art(const std::string& path) { return Sprite::Create(path); }

Image* Picture(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor, Vector2 at,
               Vector2 size, const std::string& art) {
    return Panel(
        scene,
        {.name = name, .parent = parent, .anchor = anchor, .position = at, .size = size, .sprite = Art(art)});
}

// Makes a normal UiKit label, then replaces its look. Effect and colour are set after Label
// returns, so they win over whatever Label chose. No anchor is passed, so `at` counts from Label's
// default one.
Text* Ink(Scene& scene, const std::string& name, Transform* parent, Vector2 at, Vector2 size,
          const std::string& text, float fontSize, TextAlign align = TextAlign::Center) {
    Text* label = Label(scene, {.name = name,
                                .parent = parent,
                                .position = at,
                                .size = size,
                                .text = text,
                                .fontSize = fontSize,
                                .align = align});
    label->effect = TextEffect::None;
    label->color = kInk;
    return label;
}

// A picture button with a caption; returns the button and, through `caption`, its label.
Button* ArtButton(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor, Vector2 at,
                  Vector2 size, const std::string& art, const std::string& text,
                  std::function<void()> onClick = nullptr) {
    Image* face = Picture(scene, name, parent, anchor, at, size, art);
    auto* button = face->gameObject->AddComponent<Button>();
    button->targetGraphic = face;
    // Calling an empty std::function throws, so a missing handler must not become a listener.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    face->gameObject->AddComponent<PlayButtonSound>();
    // An empty `text` gives a button without a label. SkillRowTemplate relies on this to add a
    // label of its own that it can keep, and the close button shows its picture alone.
    if (!text.empty())
        Label(scene, {.name = "label",
                      .parent = face->transform,
                      .position = {0, 2},
                      .size = size,
                      .text = text,
                      .fontSize = 28});
    return button;
}

// A call by name on a component that outlives the button only as a weak reference.
template <class C>
std::function<void()> Call(C* target, void (C::*method)()) {
    // The returned function carries the weak reference and the method pointer by value, so it can
    // be stored in a listener long after this call has ended. Call(knapsack,
    // &Knapsack::OnTurnShopWindow), for instance, runs that method on each press while the
    // knapsack exists.
    Weak<C> weak = target;
    return [weak, method] {
        if (C* c = weak.Get()) (c->*method)();
    };
}

// Builds one cell for either area: face picture, count label and the PackGrid holding the id.
// `shortCut` chooses size, picture and tag together and has to agree with `id`, which nothing here
// checks: bag cells use ids below PackGrid::kFirstShortCutId, quick slots use ids from there on.
PackGrid* Cell(Scene& scene, Transform* parent, Vector2 anchor, Vector2 at, int32_t id, bool shortCut) {
    Image* face = Picture(scene, "grid" + std::to_string(id), parent, anchor, at,
                          shortCut ? kSlotSize : kCellSize, shortCut ? "UI/bag/slot" : "UI/bag/cell");
    face->gameObject->tag = shortCut ? "ShortCut" : "Grid";
    // The label's box reaches 22 + 30 = 52 to the right of the centre and 32 + 17 = 49 below it,
    // which puts the count in the cell's lower right corner.
    Text* num = Label(scene, {.name = "num",
                              .parent = face->transform,
                              .anchor = kCentre,
                              .position = {22, -32},
                              .size = {60, 34},
                              .text = "0",
                              .fontSize = 26,
                              .align = TextAlign::Right});
    num->color = kGold;
    auto* cell = face->gameObject->AddComponent<PackGrid>();
    cell->id = id;
    return cell;
}

// One stack's picture: tagged "packItem", its potion drawn by PackItem::SetItemInfo.
GameObject* PackItemTemplate(Scene& s) {
    GameObject* go = s.CreateObject("packItem");
    go->tag = "packItem";
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta(kItemSize);
    auto* picture = go->AddComponent<Image>();
    auto* item = go->AddComponent<PackItem>();
    // PackItem is given the Image on its own object, so that Image has to be added first. No
    // sprite is set here.
    item->spriteImage = picture;
    return go;
}

// Common ground of the shop and skill rows: a row-sized object with the row picture behind its
// contents. It gets no parent or position, which are left to whoever makes a row from the
// template.
GameObject* RowBase(Scene& s, const std::string& name) {
    GameObject* go = s.CreateObject(name);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta(kRowSize);
    go->AddComponent<Image>()->sprite = Art("UI/bag/row");
    return go;
}

// Children whose content changes are stored in the ShopItem2D; the "CD" caption and the coin are
// fixed and need no pointer. Empty texts and the no-skill icon are starting values until an item's
// data is shown.
GameObject* ShopRowTemplate(Scene& s) {
    GameObject* go = RowBase(s, "ShopItem");
    Transform* row = &go->transform;
    auto* item = go->AddComponent<ShopItem2D>();
    item->_icon = Picture(s, "icon", row, kLeft, {56, 0}, {76, 76}, SkillManager2D::kNoSkillIcon);
    // Name and points share a left edge. Measured from the row's centre, the icon ends at -420 +
    // 56 + 38 = -326, the 280-wide name box at -170 starts at -310, and the 140-wide points box at
    // -240 starts there too.
    item->_name = Ink(s, "name", row, {-170, 16}, {280, 36}, "", 26, TextAlign::Left);
    item->_point = Ink(s, "point", row, {-240, -20}, {140, 30}, "", 22, TextAlign::Left);
    Ink(s, "cdLabel", row, {-140, -20}, {50, 30}, "CD", 20, TextAlign::Left);
    item->_coolTime = Ink(s, "coolTime", row, {-85, -20}, {60, 30}, "", 22, TextAlign::Left);
    Picture(s, "coin", row, kCentre, {40, 0}, {34, 34}, "Sprites/items/coin");
    item->_costMoney = Ink(s, "costMoney", row, {115, 0}, {110, 40}, "", 28, TextAlign::Left);
    // The badge begins as the "nobuy" picture. Both pictures are handed to the item below so that
    // it can switch the badge without loading anything.
    item->tips = Picture(s, "tips", row, kCentre, {222, 0}, {100, 44}, "UI/bag/badge_nobuy");
    item->sprite_tips_buy = Art("UI/bag/badge_buy");
    item->sprite_tips_nobuy = Art("UI/bag/badge_nobuy");
    ArtButton(s, "btn_buy", row, kCentre, {345, 0}, {140, 88}, "UI/bag/button", "Buy",
              Call(item, &ShopItem2D::OnBuyClick));
    return go;
}

// The left half repeats the shop row's positions, so the two lists look alike; a load button
// stands where the shop has its price, badge and buy button. A change to one layout usually
// belongs in the other as well.
GameObject* SkillRowTemplate(Scene& s) {
    GameObject* go = RowBase(s, "SkillItem");
    Transform* row = &go->transform;
    auto* item = go->AddComponent<SkillItem2D>();
    item->_icon = Picture(s, "icon", row, kLeft, {56, 0}, {76, 76}, SkillManager2D::kNoSkillIcon);
    item->_name = Ink(s, "name", row, {-170, 16}, {280, 36}, "", 26, TextAlign::Left);
    item->_point = Ink(s, "point", row, {-240, -20}, {140, 30}, "", 22, TextAlign::Left);
    Ink(s, "cdLabel", row, {-140, -20}, {50, 30}, "CD", 20, TextAlign::Left);
    item->_coolTime = Ink(s, "coolTime", row, {-85, -20}, {60, 30}, "", 22, TextAlign::Left);
    // The empty text keeps ArtButton from adding its own label. The one built next is stored in
    // btn_text, so SkillItem2D can change the caption.
    Button* load = ArtButton(s, "btn_load", row, kCentre, {320, 0}, {170, 88}, "UI/bag/button", "",
                             Call(item, &SkillItem2D::OnLockClick));
    item->btn_text = Label(s, {.name = "label",
                               .parent = load->transform,
                               .anchor = kCentre,
                               .position = {0, 2},
                               .size = {170, 88},
                               .text = "Load",
                               .fontSize = 28});
    return go;
}

// A page of the bag: an area under the tabs, shrunk away until its tab is chosen.
GameObject* Page(Scene& scene, const std::string& name, Transform* window) {
    // The area is 384 high around -62, so it runs from 130 down to -254 and stays above the
    // window's lower edge at -280.
    GameObject* page = UiKit::Rect(scene, name, window, kCentre, {0, -62}, {860, 384})->gameObject;
    // Scale zero hides the page while the object stays active, so hiding it does not deactivate
    // the components on it.
    page->transform.SetLocalScale({0, 0});
    return page;
}

GameObject* PotionPage(Scene& scene, Transform* window, std::vector<Weak<PackGrid>>& bagCells) {
    GameObject* page = Page(scene, "PackWindow", window);
    // One cell per id below the first quick-slot id, appended in id order. BuildBagScreen depends
    // on that order when it joins this list with the quick slots.
    for (int32_t id = 0; id < PackGrid::kFirstShortCutId; ++id) {
        // Columns are centred on the page: id 0 gives (0 - 1.5) * 130 = -195 and id 3 gives 195.
        // Ids 0 to 3 take the upper row at 80, later ones the row at -50. There is no third row:
        // id 8 would land on top of id 4.
        const float x = (static_cast<float>(id % 4) - 1.5f) * kCellPitch;
        const float y = id < 4 ? 80.0f : -50.0f;
        bagCells.emplace_back(Cell(scene, &page->transform, kCentre, {x, y}, id, false));
    }
    Label(scene, {.name = "hint",
                  .parent = &page->transform,
                  .position = {0, -150},
                  .size = {820, 40},
                  .text = "Tap a potion to drink it. Hold it, then drag it onto a quick slot.",
                  .fontSize = 24});
    return page;
}

GameObject* ShopPage(Scene& scene, Transform* window) {
    GameObject* page = Page(scene, "ShopWindow", window);
    auto* shop = page->AddComponent<ShopWindow2D>();
    shop->ids = kShopSkills;
    // Anchored to the page's top and 44 down, half of a row's 88, so a row at this spot touches
    // the page's upper edge. Four rows stacked 92 apart take 3 * 92 + 88 = 364 of the page's 384
    // units.
    shop->rect = UiKit::Rect(scene, "rows", &page->transform, kTop, {0, -44}, kRowSize)->gameObject;
    // Pairs a resource path with the function that builds the object; no row exists until the
    // template is instantiated.
    shop->skillItem = {"Prefabs/ShopItem", ShopRowTemplate};
    shop->rowSpacing = kRowPitch;
    return page;
}

// Laid out like the shop page, but without a list of ids: which skills appear is left to
// SkillWindow2D.
GameObject* SkillPage(Scene& scene, Transform* window) {
    GameObject* page = Page(scene, "SkillWindow", window);
    auto* skills = page->AddComponent<SkillWindow2D>();
    skills->rect = UiKit::Rect(scene, "rows", &page->transform, kTop, {0, -44}, kRowSize)->gameObject;
    skills->skillItem = {"Prefabs/SkillItem", SkillRowTemplate};
    skills->rowSpacing = kRowPitch;
    return page;
}

// One attribute line: name, value, price, plus button (held: repeats), pending points.
void AttrLine(Scene& scene, Transform* page, AttrWindow2D* window, float y, const std::string& caption,
              Weak<Text>& value, Weak<Text>& cost, Weak<Text>& pending, void (AttrWindow2D::*add)()) {
    Label(scene, {.name = caption + "Label",
                  .parent = page,
                  .anchor = kCentre,
                  .position = {-360, y},
                  .size = {120, 60},
                  .text = caption,
                  .fontSize = 30,
                  .align = TextAlign::Left});
    // `value`, `cost` and `pending` are references to the window's own weak fields, so assigning
    // them here is what connects this line's labels to the AttrWindow2D. The caller must pass
    // three fields of the same attribute.
    value = Label(scene, {.name = caption + "Value",
                          .parent = page,
                          .anchor = kCentre,
                          .position = {-220, y},
                          .size = {120, 60},
                          .text = "0",
                          .fontSize = 30,
                          .align = TextAlign::Left});
    Picture(scene, caption + "Coin", page, kCentre, {-100, y}, {32, 32}, "Sprites/items/coin");
    cost = Label(scene, {.name = caption + "Cost",
                         .parent = page,
                         .anchor = kCentre,
                         .position = {-30, y},
                         .size = {100, 60},
                         .text = "",
                         .fontSize = 26,
                         .align = TextAlign::Left});
    Image* plus = Picture(scene, "btn_add" + caption, page, kCentre, {70, y}, {88, 88}, "UI/bag/plus");
    // Press and release are needed as separate events, so the plus picture gets a trigger listener
    // and no Button. The press runs the attribute's own method, the release the shared ExitBtn.
    EventTriggerListener* press = EventTriggerListener::Get(plus->gameObject);
    Weak<AttrWindow2D> weak = window;
    press->onDown = [weak, add](GameObject*) {
        if (AttrWindow2D* w = weak.Get()) (w->*add)();
    };
    // Ends what the press began. Without it a held button would go on adding points after the
    // finger is lifted.
    press->onUp = [weak](GameObject*) {
        if (AttrWindow2D* w = weak.Get()) w->ExitBtn();
    };
    pending = Label(scene, {.name = caption + "Add",
                            .parent = page,
                            .anchor = kCentre,
                            .position = {160, y},
                            .size = {90, 60},
                            .text = "0",
                            .fontSize = 30,
                            .align = TextAlign::Left});
    pending->color = {0.5f, 1, 0.5f, 1};
}

GameObject* AttrPage(Scene& scene, Transform* window) {
    GameObject* page = Page(scene, "AttrWindow", window);
    Transform* p = &page->transform;
    auto* attr = page->AddComponent<AttrWindow2D>();
    // Lines stand 90 apart, just clear of each other's 88-unit plus buttons: the one at 135 ends
    // at 91 and the one at 45 begins at 89. Each call must keep caption, fields and method of one
    // attribute together, since the compiler accepts a mix.
    AttrLine(scene, p, attr, 135, "HP", attr->_hp, attr->costHPCoin, attr->addHp, &AttrWindow2D::AddHPClick);
    AttrLine(scene, p, attr, 45, "MP", attr->_mp, attr->costMpCoin, attr->addMp, &AttrWindow2D::AddMPClick);
    AttrLine(scene, p, attr, -45, "ATK", attr->_atk, attr->costAtkCoin, attr->addAtk,
             &AttrWindow2D::AddAtkClick);
    AttrLine(scene, p, attr, -135, "DEF", attr->_def, attr->costDefCoin, attr->addDef,
             &AttrWindow2D::AddDefClick);
    ArtButton(scene, "btn_ok", p, kCentre, {330, 60}, {170, 88}, "UI/bag/button", "OK",
              Call(attr, &AttrWindow2D::OkClick));
    ArtButton(scene, "btn_cancel", p, kCentre, {330, -60}, {170, 88}, "UI/bag/button_cancel", "Cancel",
              Call(attr, &AttrWindow2D::CancelClick));
    return page;
}

}  // namespace

void BuildBagScreen(Scene& scene, Transform* root, GameManager2D& battle, Button* shop) {
    // The quick slots sit under the bag: a drag lifts its stack here, over the battle.
    GameObject* bar =
        UiKit::Rect(scene, "ShortCut", root, kBottom, {0, kSlotsY}, {4 * kSlotPitch, kSlotSize.y})
            ->gameObject;
    auto* slots = bar->AddComponent<ShortCutController>();
    std::vector<Weak<PackGrid>> quickSlots;
    for (int32_t i = 0; i < 4; ++i) {
        // Centres the four slots on the bar, at -165, -55, 55 and 165. The tutorial's arrows for
        // the first slot use the same -165, so moving the slots means moving them too.
        const float x = (static_cast<float>(i) - 1.5f) * kSlotPitch;
        quickSlots.emplace_back(
            Cell(scene, &bar->transform, kCentre, {x, 0}, PackGrid::kFirstShortCutId + i, true));
    }
    slots->packGrids = quickSlots;

    GameObject* bag = Stretch(scene, "Knapsack", root)->gameObject;
    bag->AddComponent<Image>()->color = kDim;
    auto* knapsack = bag->AddComponent<Knapsack>();
    // The bag opens by growing from nothing to full size. It must wait for the game to play the
    // tween, and it ignores the time scale so that it still moves while game time stands still.
    auto* bringIn = bag->AddComponent<TweenScale>();
    bringIn->playOnStart = false;
    bringIn->ignoreTimeScale = true;
    bringIn->duration = kBagSeconds;
    bringIn->from = {0, 0};
    bringIn->to = {1, 1};
    // Same as the tween's `from`: the bag is out of sight before the tween has ever played, and
    // the first opening starts without a jump.
    bag->transform.SetLocalScale({0, 0});
    knapsack->tweenKanpsack = bringIn;

    Image* panel = Picture(scene, "panel", &bag->transform, kCentre, kWindowAt, kWindowSize, "UI/bag/window");
    Transform* w = panel->transform;
    Label(scene, {.name = "title",
                  .parent = w,
                  .anchor = kTop,
                  .position = {0, -30},
                  .size = {220, 50},
                  .text = "Bag",
                  .fontSize = 36});
    Picture(scene, "coin", w, kTopLeft, {60, -52}, {40, 40}, "Sprites/items/coin");
    // The manager holds this label besides the HUD's own money text, so the sum can be shown in
    // both places.
    battle.myMoney_UI_text = Label(scene, {.name = "money",
                                           .parent = w,
                                           .anchor = kTopLeft,
                                           .position = {150, -52},
                                           .size = {140, 50},
                                           .text = "0",
                                           .fontSize = 32,
                                           .align = TextAlign::Left});

    std::vector<Weak<PackGrid>> bagCells;
    knapsack->skillWindow = SkillPage(scene, w);
    knapsack->shopWindow = ShopPage(scene, w);
    knapsack->attrWindow = AttrPage(scene, w);
    GameObject* potions = PotionPage(scene, w, bagCells);
    knapsack->packWindow = potions;
    auto* pack = potions->AddComponent<PackWindow>();
    pack->packItem = {"Prefabs/packItem", PackItemTemplate};
    pack->grids = bagCells;
    // Bag cells come first and quick slots after them, so a cell's index here equals its id: bag
    // cell 3 is entry 3, quick slot 0 is entry kFirstShortCutId. `grids` above stays limited to
    // the bag's cells.
    pack->packGrids = bagCells;
    pack->packGrids.insert(pack->packGrids.end(), quickSlots.begin(), quickSlots.end());
    // Loads one picture per drug id, with the file name made from the id; a new id therefore needs
    // a matching drug_<id> picture.
    for (int id : BattlePaths::kDrugIds)
        pack->drugSprites[id] = Art("Sprites/items/drug_" + std::to_string(id));
    // Undoes the zero scale set by Page, so the potions are the page in view when the bag first
    // opens.
    potions->transform.SetLocalScale({1, 1});

    const std::array<std::pair<const char*, void (Knapsack::*)()>, 4> tabs = {
        {{"Skills", &Knapsack::OnTurnSkillWindow},
         {"Shop", &Knapsack::OnTurnShopWindow},
         {"Attributes", &Knapsack::OnTurnAttrWindow},
         {"Potions", &Knapsack::OnTurnPackWindow}}};
    // Runs parallel to `tabs`: entry i names the button of entry i there, so a new tab needs both.
    // The tabs land at -300, -100, 100 and 300, and the tutorial's tab arrows are placed at those
    // same x values.
    const char* tabNames[] = {"tab_skill", "tab_shop", "tab_attr", "tab_pack"};
    for (size_t i = 0; i < tabs.size(); ++i)
        ArtButton(scene, tabNames[i], w, kCentre, {(static_cast<float>(i) - 1.5f) * 200, kTabsY}, {190, 88},
                  "UI/bag/tab", tabs[i].first, Call(knapsack, tabs[i].second));

    // Both targets are looked up at press time, and either may be missing. The manager hears of it
    // before the bag opens; the close button goes the other way round, bag first and manager
    // second.
    shop->onClick.AddListener([] {
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnOpenKnapsackClick();
        if (Knapsack* k = Knapsack::share.Get()) k->OpenKnapsack();
    });
    ArtButton(scene, "btn_close", w, kTopRight, {-50, -50}, {88, 88}, "UI/bag/close", "", [] {
        if (Knapsack* k = Knapsack::share.Get()) k->CloseKnapsack();
        if (GameManager2D* m = GameManager2D::share.Get()) m->OnCloseKnapsackClick();
    });
}

void BuildMessageBox(Scene& scene, Transform* root) {
    Image* box = Picture(scene, "Dialogue", root, kCentre, {0, 40}, {560, 260}, "UI/dialogue");
    // Added ahead of the button, whose listener needs it as a target. OK does nothing but hide the
    // box.
    auto* dialogue = box->gameObject->AddComponent<Dialogue>();
    Label(scene, {.name = "tips",
                  .parent = box->transform,
                  .anchor = kCentre,
                  .position = {0, 40},
                  .size = {500, 110},
                  .text = "",
                  .fontSize = 34});
    ArtButton(scene, "btn_ok", box->transform, kCentre, {0, -68}, {170, 88}, "UI/bag/button", "OK",
              Call(dialogue, &Dialogue::Hide));
}

namespace {

// What one tip box says, where it stands and where its arrow points (degrees: 0 points down).
struct TipDef {
    const char* text;
    // Centre of the box in canvas units, counted from the middle of the screen.
    Vector2 at;
    // Counted from the middle of the screen as well, not from the box; BuildCourse does the
    // conversion.
    Vector2 arrowAt;
    // Positive values turn counterclockwise: 30 leans to the lower right, -90 points left and 180
    // points up.
    float arrowTurn;
};

// One per step, in step order, and a last one for how the tutorial ends.
const TipDef kTips[] = {
    {"Drag the stick to walk around", {-250, -20}, {-400, -95}, -30},
    {"Tap ATK to strike", {250, -60}, {440, -125}, 30},
    {"Tap the skill button to cast a skill", {150, -110}, {300, -180}, 0},
    {"Open the Bag", {-150, 240}, {-470, 240}, -90},
    {"Open the Shop tab, buy a skill, then close the message", {0, 318}, {-100, 248}, 0},
    {"Open the Skills tab", {0, 318}, {-300, 248}, 0},
    {"Load a skill onto the skill bar", {0, -322}, {320, -262}, 180},
    {"Open the Attributes tab", {0, 318}, {100, 248}, 0},
    {"Press + to buy a point of HP", {0, -322}, {70, -262}, 180},
    {"Press OK to keep your points", {0, -322}, {330, -262}, 180},
    {"Open the Potions tab", {0, 318}, {300, 248}, 0},
    {"Hold a potion, then drag it down", {0, -322}, {-195, -262}, 180},
    {"Drop it onto a quick slot", {0, -160}, {-165, -225}, 0},
    {"Tap the quick slot to drink", {0, -160}, {-165, -225}, 0},
    {"Open the Bag and close it to start the fight!", {-150, 240}, {-470, 240}, -90},
};

}  // namespace

void BuildCourse(Scene& scene, Transform* root, GameManager2D& battle) {
    // The backdrop dims the world under the controls it teaches and takes no touches.
    GameObject* backdrop = Stretch(scene, "CourseBg", root)->gameObject;
    auto* dim = backdrop->AddComponent<Image>();
    dim->color = {0, 0, 0, 0.35f};
    dim->raycastTarget = false;
    // Stretch appends the backdrop on top of what is already there. Moving it to just after the
    // enemy bars (index 0 gives 1) puts it behind the HUD and the controls; if the bars are not
    // found, it stays on top and dims the controls too.
    if (GameObject* bars = scene.Find("Canvas/BarManager"))
        backdrop->transform.SetSiblingIndex(bars->transform.GetSiblingIndex() + 1);
    battle.courseBg = backdrop;

    GameObject* window = Stretch(scene, "CourseWindow", root)->gameObject;
    battle.courseWindow = window;
    scene.CreateObject("CourseManager")->AddComponent<CourseManager>();
    auto* course = window->AddComponent<Course2D>();
    int step = 0;
    for (const TipDef& tip : kTips) {
        // Boxes are made and appended in table order, so a box's index in _tipBoxs is its step
        // number. Inserting a tip shifts the later ones.
        Image* box = Picture(scene, "tip" + std::to_string(step++), &window->transform, kCentre, tip.at,
                             {560, 84}, "UI/course/tip");
        // Boxes and arrows lie over the very controls the player is asked to press, so neither may
        // catch touches.
        box->raycastTarget = false;
        Text* text = Ink(scene, "text", box->transform, {24, 0}, {480, 70}, tip.text, 24);
        text->wrap = true;
        // The arrow is a child of the box, so the box's position is taken off. The first tip gives
        // {-400, -95} - {-250, -20} = {-150, -75}.
        Image* arrow = Picture(scene, "arrow", box->transform, kCentre, tip.arrowAt - tip.at, {64, 64},
                               "UI/course/arrow");
        arrow->raycastTarget = false;
        arrow->transform->SetLocalRotation(tip.arrowTurn);
        course->_tipBoxs.emplace_back(box->gameObject);
    }
    // A path that is not found still adds an entry, an empty one, so the later entries keep their
    // index.
    for (const char* path :
         {"Canvas/HeroControl/btn_attack", "Canvas/HeroControl/ShortCut1", "Canvas/UI/btn_Shop"})
        course->_courseObj.emplace_back(scene.Find(path));
    for (const char* path :
         {"Canvas/HeroControl/ShortCut2", "Canvas/HeroControl/ShortCut3", "Canvas/btn_pause"})
        course->_otherObj.emplace_back(scene.Find(path));
    // Copies what BuildFightControls stored in the manager; run earlier, this would pass on an
    // unset joystick.
    course->joystick = battle.myJoystick;
    // The tutorial brings the stick, the attack and the skill buttons itself; what the battle
    // manager hides for it is the pause button, which the window gives back when it goes.
    if (GameObject* pause = scene.Find("Canvas/btn_pause")) battle.fightControls = pause;
}
