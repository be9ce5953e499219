#include "campaign/battle/AutoPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "campaign/battle/Casks.h"
#include "campaign/battle/Coin.h"
#include "campaign/battle/Drug.h"
#include "campaign/hero/SkillId.h"
#include "campaign/menus/PackGrid.h"
#include "campaign/menus/PackItem.h"
#include "campaign/menus/SkillManager2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/Constant.h"
#include "foundation/GameSetting.h"
#include "foundation/Tags.h"

namespace {

// J attacks; U, I, O are the three skills.
constexpr KeyCode kKeys[] = {KeyCode::J, KeyCode::U, KeyCode::I, KeyCode::O};
// A combo press every this many seconds keeps the three steps flowing.
constexpr float kAttackEvery = 0.12f;
// Inside this much the hero counts as standing on its mark, world units.
constexpr float kMarkX = 0.25f;
// Beyond this the hero walks toward a target before thinking of blows, world units.
constexpr float kReachX = 2.0f;
// Closer than this the hero steps back first: turning to face would carry it into the enemy.
constexpr float kTooClose = 0.6f;
// Room kept between the mark and the edge of the view, world units.
constexpr float kEdgeRoom = 0.5f;
// A foe fought stays the target while no other is nearer by this much (in the cost of
// NearestEnemy, world units).
constexpr float kKeepTarget = 1.0f;
// Where the hero looks for a cask in its way: this far ahead of and above its feet, and this far
// on, world units (just beyond what stops its walk).
constexpr float kFeetAhead = 0.5f;
constexpr float kFeetHeight = 0.15f;
constexpr float kCaskLook = 0.3f;
// A ray passing farther than this from every cask's outline cannot meet its box, world units: far
// more than the rounding between the outline and the shape the physics world holds.
constexpr float kCaskClear = 0.05f;

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// Frames a finger waits before it touches, so a window that pops in has settled (it takes 0.25 s).
constexpr int kSettleFrames = 20;
// Frames a finger holds a potion before it drags: a longer press lifts the stack.
constexpr int kHoldFrames = 8;
// Frames a drag takes from the lift to the drop.
constexpr int kDragFrames = 4;
// Frames a finger waits for what it means to touch to show up (a control the tutorial reveals).
constexpr int kGiveUpFrames = 180;

const std::string kBag = "Canvas/Knapsack/panel/";
const std::string kBagButton = "Canvas/UI/btn_Shop";
const std::string kBagCells = kBag + "PackWindow/grid";
const std::string kQuickSlots = "Canvas/ShortCut/grid";
const std::string kShopRows = kBag + "ShopWindow/rows/skill";
const std::string kSkillRows = kBag + "SkillWindow/rows/skill";
const std::string kMoney = "Canvas/UI/Money/money";
const std::string kDialogueOk = "Canvas/Dialogue/btn_ok";
// The paths of the bag's cells and of the four quick slots after them, in the order a potion is
// sought there.
std::vector<std::string> CellPaths(const std::string& grid, int first, int count) {
    std::vector<std::string> paths;
    for (int id = first; id < first + count; ++id) paths.push_back(grid + std::to_string(id));
    return paths;
}
const std::vector<std::string> kCellPaths = CellPaths(kBagCells, 0, PackGrid::kFirstShortCutId);
const std::vector<std::string> kSlotPaths = CellPaths(kQuickSlots, PackGrid::kFirstShortCutId, 4);
// The skills the three buttons carry, in the shop's order: the ones worth buying.
constexpr int32_t kButtonSkills[] = {SkillId::kSkill1, SkillId::kSkill2, SkillId::kSkill3};
// The story chat boxes: while one hangs in view the bot reads it, tapping once per line.
constexpr const char* kChatBoxes[] = {"Canvas/ChatWindow/box", "Canvas/ChatSystem/box"};

// Whether the outline reaches into the box from `low` to `high`.
bool Reaches(const Collider2D::Outline& outline, Vector2 low, Vector2 high) {
    Vector2 min = outline.center - Vector2{outline.radius, outline.radius};
    Vector2 max = outline.center + Vector2{outline.radius, outline.radius};
    if (!outline.points.empty()) min = max = outline.points.front();
    for (Vector2 p : outline.points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return max.x >= low.x && min.x <= high.x && max.y >= low.y && min.y <= high.y;
}

// Where a finger presses to press `object`; empty when it is no UI object on a canvas.
std::optional<Vector2> WindowPoint(const GameObject* object) {
    const RectTransform* rect = RectTransform::Of(object);
    Vector2 window;
    if (!rect || !RectTransformUtility::CentreToWindowPoint(*rect, window)) return std::nullopt;
    return window;
}

// A panel waiting shrunk to nothing for its pop-in is not on screen yet.
[[gnu::always_inline]] inline bool Visible(const GameObject* panel) {
    return panel && panel->activeInHierarchy() && std::fabs(panel->transform.lossyScale().x) > 0.05f;
}

}  // namespace

// Kept's usual answer is the object kept, still there and not on its way out: asked of a dozen
// objects a frame, it is inline; Refind answers the rest.
[[gnu::always_inline]] inline GameObject* AutoPlayer::Kept(std::string_view path,
                                                           Weak<GameObject>& known) const {
    GameObject* object = known.Get();
    if (object && !object->IsDestroying()) return object->activeInHierarchy() ? object : nullptr;
    return Refind(path, known);
}

[[gnu::always_inline]] inline GameObject* AutoPlayer::Shown(Watched& watched) const {
    if (!watched.known) [[unlikely]]
        watched.known = &known_.try_emplace(std::string(watched.path)).first->second;
    return Kept(watched.path, *watched.known);
}

// Inline, as the dozen cells are asked every frame the hero's health runs low.
[[gnu::always_inline]] inline std::string_view AutoPlayer::PotionIn(Cell& cell) const {
    // A cell seen before that holds nothing shows no potion, on the screen or not: most cells, most
    // frames, answered without walking up the tree to learn whether they are shown. (The component
    // kept belongs to the object seen there.)
    if (const GameObject* kept = cell.place.known ? cell.place.known->Get() : nullptr;
        kept && !kept->IsDestroying()) {
        const PackGrid* grid = cell.grid.Get();
        if (grid && grid->gameObject == kept && grid->isNull) return {};
    }
    GameObject* object = Shown(cell.place);
    if (!object) return {};
    // The cell's component is looked up once for each object seen there.
    if (cell.seen.Get() != object) {
        cell.seen = object;
        cell.grid = object->GetComponent<PackGrid>();
    }
    const PackGrid* grid = cell.grid.Get();
    const PackItem* item = grid && !grid->isNull ? grid->Item() : nullptr;
    return item ? std::string_view(item->type) : std::string_view{};
}

[[gnu::always_inline]] inline bool AutoPlayer::OnScreen(Watched& watched) const {
    return Visible(Shown(watched));
}

[[gnu::always_inline]] inline bool AutoPlayer::InView(Watched& watched) const {
    const GameObject* object = Shown(watched);
    if (!Visible(object)) return false;
    // Where an object shows follows only from its transform and those above it, the rectangles'
    // layout and the output: kept while none of them changes, as a parked box hangs for minutes.
    const Watched::Place now{object->GetInstanceID(), object->transform.changeStamp(),
                             RectTransform::layoutChanges(), Screen::letterbox().outputWidth,
                             Screen::letterbox().outputHeight};
    if (watched.placedBy != now) {
        watched.placedBy = now;
        watched.placedAt = WindowPoint(object);
    }
    const std::optional<Vector2>& at = watched.placedAt;
    return at && at->y >= 0 && at->y <= Screen::height();
}

AutoPlayer::AutoPlayer()
    : resultPanel_{"Canvas/GameResult"},
      reviveOffer_{"Canvas/ShowVedioWindow"},
      courseWindow_{"Canvas/CourseWindow"},
      bagButton_{kBagButton},
      bossBar_{"Canvas/UI/BossBar"},
      chatBoxes_{{kChatBoxes[0]}, {kChatBoxes[1]}} {
    for (const std::string& slot : kSlotPaths) slots_.push_back({{slot}});
    for (const std::string& cell : kCellPaths) cells_.push_back({{cell}});
}

void AutoPlayer::Start() {
    casksLayer = LayerMask::GetMask({"Casks"});
    Scene& scene = gameObject->scene();
    taggedHeroes_ = &scene.TaggedObjects(Tags::Hero);
    taggedEnemies_ = &scene.TaggedObjects(Tags::Enemy);
    taggedCameras_ = &scene.TaggedObjects("MainCamera");
    taggedCasks_ = &scene.TaggedObjects(Tags::Casks);
}

void AutoPlayer::Update() {
    ReleaseKeys();
    // The result panel and the revive offer are the player's own choices; the bot leaves them be.
    if (OnScreen(resultPanel_) || OnScreen(reviveOffer_)) {
        gestures.clear();
        doing = "wait";
        Steer(0, 0);
        return;
    }
    if (!tutorialQueued && OnScreen(courseWindow_)) QueueTutorial();
    if (gestures.empty() && shopping == Shopping::Due && GameSetting::isGame && OnScreen(bagButton_))
        QueueShopping();
    if (gestures.empty() && shopping == Shopping::Loading) QueueLoading();
    if (gestures.empty())
        for (Watched& box : chatBoxes_)
            if (InView(box)) gestures.push_back({Gesture::Kind::Tap, std::string(box.path)});
    if (Touch()) {
        doing = "touch";
        Steer(0, 0);
        return;
    }
    drinkWait -= Time::deltaTime;
    const Image* hp = hpBar.Get();
    const Image* mp = mpBar.Get();
    if (GameSetting::isGame && drinkWait <= 0) {
        if (hp && hp->fillAmount < drinkHp) QueueDrink("hp");
        // Mana potions are kept for the boss, whose bar then hangs in view.
        if (gestures.empty() && mp && mp->fillAmount < skillMana && InView(bossBar_)) QueueDrink("mp");
    }
    if (Time::timeScale == 0) {
        doing = "wait";
        Steer(0, 0);
        return;
    }
    GameObject* hero = gameObject->scene().FindWithTag(*taggedHeroes_);
    if (!hero) {
        Steer(0, 0);
        return;
    }
    const Vector2 heroPos = hero->transform.position();
    // Presses keep their cadence in seconds; a wait long over counts as just over.
    attackWait = std::max(attackWait - Time::deltaTime, -Time::deltaTime);
    if (GameObject* enemy = NearestEnemy(heroPos)) {
        doing = "fight";
        Fight(hero, heroPos, enemy->transform.position());
        return;
    }
    Vector2 item;
    if (NearestPickup(heroPos, item)) {
        doing = "pick";
        Walk(hero, std::fabs(item.x - heroPos.x) > 0.1f ? Sign(item.x - heroPos.x) : 0,
             std::fabs(item.y - heroPos.y) > 0.1f ? Sign(item.y - heroPos.y) : 0);
        return;
    }
    doing = "walk";
    // Nobody awake: walk on to the next group, toward the middle of the band.
    const float middle = (GameSetting::UpPosY + GameSetting::BottomPosY) / 2;
    Walk(hero, 1, std::fabs(middle - heroPos.y) > 0.2f ? Sign(middle - heroPos.y) : 0);
}

void AutoPlayer::Walk(GameObject* hero, float h, float v) {
    const Vector2 at = hero->transform.position();
    if (h != 0 || v != 0) gameObject->scene().FindGameObjectsWithTag(*taggedCasks_, casks_);
    const RaycastHit2D ahead =
        h != 0 ? CaskRay(at + Vector2{h * kFeetAhead, kFeetHeight}, {h, 0}) : RaycastHit2D{};
    const RaycastHit2D across = v != 0 ? CaskRay(at + Vector2{0, kFeetHeight}, {0, v}) : RaycastHit2D{};
    if (ahead.collider) {
        const Casks* cask = ahead.gameObject->GetComponent<Casks>();
        if (cask && !cask->isBreake) {
            doing = "break";
            const bool facing = (hero->transform.localScale().x > 0) == (h > 0);
            // One frame of stick turns the hero toward it; then blows until it breaks.
            Steer(facing ? 0 : h, 0);
            if (facing && attackWait <= 0) {
                attackWait += kAttackEvery;
                Press(0);
            }
            return;
        }
        // Breaking: step along the band past it.
        if (v == 0) v = at.y + kFeetHeight >= ahead.point.y ? 1.0f : -1.0f;
    }
    // A cask straight up or down the band: sidestep along the road.
    if (across.collider && h == 0) h = 1;
    Steer(h, across.collider ? 0 : v);
}

RaycastHit2D AutoPlayer::CaskRay(Vector2 origin, Vector2 dir) {
    const Vector2 end = origin + dir * kCaskLook;
    const Vector2 low{std::min(origin.x, end.x) - kCaskClear, std::min(origin.y, end.y) - kCaskClear};
    const Vector2 high{std::max(origin.x, end.x) + kCaskClear, std::max(origin.y, end.y) + kCaskClear};
    // The layer holds only the boxes of casks, each on its object tagged "Casks"; an inactive one
    // takes part in nothing. A ray clear of every active cask's box meets nothing there.
    for (const GameObject* cask : casks_) {
        const Collider2D* box = cask->GetComponent<Collider2D>();
        if (box && (!box->WorldOutline(caskOutline_) || Reaches(caskOutline_, low, high)))
            return Physics2D::Raycast(origin, dir, kCaskLook, casksLayer);
    }
    Physics2D::SyncTransforms();
    return {};
}

void AutoPlayer::Fight(GameObject* hero, Vector2 heroPos, Vector2 enemyPos) {
    const float dx = enemyPos.x - heroPos.x, dy = enemyPos.y - heroPos.y;
    // Stand on the side the hero already is, a little short of the enemy, unless the screen's
    // edge leaves no room there (the hero cannot walk past the edge of the view).
    float side = dx >= 0 ? -1.0f : 1.0f;
    float left = -1e9f, right = 1e9f;
    if (GameObject* cameraObject = gameObject->scene().FindWithTag(*taggedCameras_))
        if (const Camera* camera = cameraObject->GetComponent<Camera>()) {
            left = cameraObject->transform.position().x - camera->halfWidth();
            right = cameraObject->transform.position().x + camera->halfWidth();
        }
    if (enemyPos.x + side * standOff > right - kEdgeRoom) side = -1;
    if (enemyPos.x + side * standOff < left + kEdgeRoom) side = 1;
    const float markX = enemyPos.x + side * standOff;
    const bool lined = std::fabs(dy) < depthTolerance;
    // On the wrong side the blow still lands if the hero turns, but the enemy's body is in the way.
    // Once striking, the hero keeps at it a little closer: the step of a turn must not send it
    // back to its mark.
    const float near = striking ? kTooClose / 2 : kTooClose;
    // Pinned at the view's edge the hero strikes from where it stands, however close: walking round
    // to the mark would take it through the enemy's blows, and the edge keeps a turn from carrying
    // it on.
    const bool pinned = heroPos.x > right - kEdgeRoom || heroPos.x < left + kEdgeRoom;
    const bool inReach = std::fabs(dx) < kReachX && (pinned || (std::fabs(dx) > near && Sign(-dx) == side));
    striking = lined && inReach;
    if (lined && inReach) {
        const bool facingRight = hero->transform.localScale().x > 0;
        if (facingRight != (dx > 0)) {
            // One frame of stick turns the hero without carrying it far.
            Steer(Sign(dx), 0);
            return;
        }
        Steer(0, 0);
        if (attackWait > 0) return;
        attackWait += kAttackEvery;
        const Image* mp = mpBar.Get();
        if (mp && mp->fillAmount >= skillMana) {
            for (int tries = 0; tries < 3; ++tries) {
                const int skill = nextSkill;
                nextSkill = (nextSkill + 1) % 3;
                if (SkillReady(skill)) {
                    Press(1 + skill);
                    return;
                }
            }
        }
        Press(0);
        return;
    }
    const float mx = markX - heroPos.x;
    const float h = std::fabs(mx) > kMarkX ? Sign(mx) : 0;
    const float v = std::fabs(dy) > depthTolerance * 0.5f ? Sign(dy) : 0;
    Walk(hero, h, v);
}

void AutoPlayer::QueueTutorial() {
    tutorialQueued = true;
    using K = Gesture::Kind;
    auto tap = [](std::string path) { return Gesture{.kind = K::Tap, .path = std::move(path)}; };
    auto key = [](int index) { return Gesture{.kind = K::Key, .key = index}; };
    // One gesture per tip, in the tips' order: the stick, J, U, then the bag's lessons.
    gestures = {
        Gesture{.kind = K::Drag, .path = "Canvas/HeroControl/Joystick/Base", .offset = {60, 0}},
        key(0),
        key(1),
        tap(kBagButton),
        tap(kBag + "tab_shop"),
        tap(kBag + "ShopWindow/rows/skill2002/btn_buy"),
        tap(kDialogueOk),
        tap(kBag + "tab_skill"),
        tap(kBag + "SkillWindow/rows/skill2002/btn_load"),
        tap(kBag + "tab_attr"),
        tap(kBag + "AttrWindow/btn_addHP"),
        tap(kBag + "AttrWindow/btn_ok"),
        tap(kBag + "tab_pack"),
        Gesture{.kind = K::Drag, .path = kBagCells + "0", .to = kQuickSlots + "10"},
        tap(kQuickSlots + "10"),
        tap(kBagButton),
        tap(kBag + "btn_close"),
    };
}

void AutoPlayer::QueueDrink(std::string_view type) {
    for (Cell& slot : slots_) {
        if (PotionIn(slot) == type) {
            gestures.push_back(
                {.kind = Gesture::Kind::Tap, .path = std::string(slot.place.path), .now = true});
            drinkWait = drinkEvery;
            drunk += 1;
            return;
        }
    }
    for (Cell& cell : cells_) {
        if (PotionIn(cell) != type) continue;
        using K = Gesture::Kind;
        gestures.insert(gestures.end(), {Gesture{.kind = K::Tap, .path = kBagButton, .now = true},
                                         Gesture{.kind = K::Tap, .path = kBag + "tab_pack"},
                                         Gesture{.kind = K::Tap, .path = std::string(cell.place.path)},
                                         Gesture{.kind = K::Tap, .path = kBag + "btn_close"}});
        drinkWait = drinkEvery;
        drunk += 1;
        return;
    }
}

void AutoPlayer::QueueShopping() {
    shopping = Shopping::Loading;
    int coins = NumberShown(kMoney);
    std::vector<Gesture> buys;
    for (const int32_t skill : kButtonSkills) {
        // A bought skill has its row on the skill page.
        if (Shown(kSkillRows + std::to_string(skill))) continue;
        const int price = NumberShown(kShopRows + std::to_string(skill) + "/costMoney");
        if (price < 0 || price > coins) continue;
        coins -= price;
        buys.push_back({.kind = Gesture::Kind::Tap, .path = kShopRows + std::to_string(skill) + "/btn_buy"});
        buys.push_back({.kind = Gesture::Kind::Tap, .path = kDialogueOk});
    }
    if (buys.empty()) return;
    gestures.push_back({.kind = Gesture::Kind::Tap, .path = kBagButton, .now = true});
    gestures.push_back({.kind = Gesture::Kind::Tap, .path = kBag + "tab_shop"});
    gestures.insert(gestures.end(), buys.begin(), buys.end());
}

void AutoPlayer::QueueLoading() {
    shopping = Shopping::Done;
    std::vector<Gesture> loads;
    for (const int32_t skill : kButtonSkills) {
        const GameObject* label = Shown(kSkillRows + std::to_string(skill) + "/btn_load/label");
        const Text* text = label ? label->GetComponent<Text>() : nullptr;
        if (text && text->text == "Load")
            loads.push_back(
                {.kind = Gesture::Kind::Tap, .path = kSkillRows + std::to_string(skill) + "/btn_load"});
    }
    const bool open = OnScreen(kBag);
    if (loads.empty() && !open) return;
    if (!open) gestures.push_back({.kind = Gesture::Kind::Tap, .path = kBagButton, .now = true});
    if (!loads.empty()) {
        gestures.push_back({.kind = Gesture::Kind::Tap, .path = kBag + "tab_skill"});
        gestures.insert(gestures.end(), loads.begin(), loads.end());
    }
    gestures.push_back({.kind = Gesture::Kind::Tap, .path = kBag + "btn_close"});
}

int AutoPlayer::NumberShown(const std::string& path) const {
    const GameObject* object = Shown(path);
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    if (!text || text->text.empty() || !std::isdigit(static_cast<unsigned char>(text->text[0]))) return -1;
    return std::stoi(text->text);
}

bool AutoPlayer::SkillReady(int index) const {
    const Image* face = skillFaces[index].Get();
    if (face && face->sprite && face->sprite->texture == SkillManager2D::kNoSkillIcon) return false;
    const Image* mask = skillMasks[index].Get();
    return !mask || mask->fillAmount <= 0;
}

bool AutoPlayer::Touch() {
    if (gestures.empty()) return false;
    const Gesture g = gestures.front();
    auto done = [this] {
        gestures.pop_front();
        touchStep = -1;
        settleFrames = waitedFrames = 0;
    };
    if (g.kind == Gesture::Kind::Key) {
        if (touchStep < 0) {
            Press(g.key);
            touchStep = 0;
        } else {
            done();
        }
        return true;
    }
    if (touchStep < 0) {
        // The finger waits until what it means to touch has been on the screen a moment (a window
        // pops in, the tutorial reveals a control), and gives up on what never shows (a skill the
        // coins did not buy).
        const bool shown = OnScreen(g.path);
        if (g.now && waitedFrames == 0 && shown) settleFrames = kSettleFrames;
        settleFrames = shown ? settleFrames + 1 : 0;
        if (++waitedFrames > kGiveUpFrames) done();
        if (settleFrames < kSettleFrames) return true;
        touchStep = 0;
    }
    const std::optional<Vector2> from = WindowPoint(Shown(g.path));
    if (!from) {
        done();
        return true;
    }
    const int step = touchStep++;
    if (g.kind == Gesture::Kind::Tap) {
        Input::QueuePointer(*from, step == 0);
        if (step >= 1) done();
        return true;
    }
    const std::optional<Vector2> target = g.to.empty() ? *from + g.offset : WindowPoint(Shown(g.to));
    const Vector2 to = target ? *target : *from;
    if (step == 0) {
        Input::QueuePointer(*from, true);
    } else if (step <= kHoldFrames) {
        Input::QueuePointerMove(*from);
    } else if (step <= kHoldFrames + kDragFrames) {
        const float t = static_cast<float>(step - kHoldFrames) / kDragFrames;
        Input::QueuePointerMove(*from + (to - *from) * t);
    } else {
        Input::QueuePointer(to, false);
        done();
    }
    return true;
}

GameObject* AutoPlayer::NearestEnemy(Vector2 hero) {
    // Depth is slow to walk; weigh it more than distance along the road.
    auto cost = [hero](const GameObject* enemy) {
        const Vector2 at = enemy->transform.position();
        return std::fabs(at.x - hero.x) + 2 * std::fabs(at.y - hero.y);
    };
    GameObject* best = nullptr;
    float bestCost = 0;
    gameObject->scene().FindGameObjectsWithTag(*taggedEnemies_, enemies_);
    for (GameObject* enemy : enemies_) {
        const float c = cost(enemy);
        if (!best || c < bestCost) {
            best = enemy;
            bestCost = c;
        }
    }
    // Switching between two foes about as near each frame would leave the hero dithering
    // between them: the one fought stays the target until another is clearly nearer.
    GameObject* kept = target_.Get();
    if (best && kept && kept != best && kept->activeInHierarchy() && cost(kept) < bestCost + kKeepTarget)
        best = kept;
    target_ = best;
    return best;
}

bool AutoPlayer::NearestPickup(Vector2 hero, Vector2& at) const {
    bool found = false;
    float best = pickupRange;
    for (Component* c : gameObject->scene().ComponentsOfType<Coin, Drug>()) {
        if (!c->isActiveAndEnabled()) continue;
        const Vector2 p = c->gameObject->transform.position();
        const float d = std::fabs(p.x - hero.x) + std::fabs(p.y - hero.y);
        if (d < best) {
            best = d;
            at = p;
            found = true;
        }
    }
    return found;
}

GameObject* AutoPlayer::Shown(std::string_view path) const {
    auto kept = known_.find(path);
    if (kept == known_.end()) kept = known_.try_emplace(std::string(path)).first;
    return Kept(path, kept->second);
}

GameObject* AutoPlayer::Refind(std::string_view path, Weak<GameObject>& known) const {
    GameObject* object = known.Get();
    if (!object) {
        object = AtPath(path);
        if (!object) return nullptr;
        known = object;
    }
    // One on its way out may still be found until it is freed.
    if (object->IsDestroying()) return gameObject->scene().Find(path);
    return object->activeInHierarchy() ? object : nullptr;
}

GameObject* AutoPlayer::AtPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Transform* root : gameObject->scene().roots()) {
        if (root->gameObject->name != first) continue;
        if (Transform* t = rest.empty() ? root : root->Find(rest)) return t->gameObject;
    }
    return nullptr;
}

bool AutoPlayer::OnScreen(std::string_view path) const { return Visible(Shown(path)); }

void AutoPlayer::Steer(float h, float v) {
    stickH = h;
    stickV = v;
    Input::SetAxisOverride(Constant::Horizontal, h);
    Input::SetAxisOverride(Constant::Vertical, v);
}

void AutoPlayer::Press(int key) {
    Input::QueueKey(kKeys[key], true);
    heldKey = key;
}

void AutoPlayer::ReleaseKeys() {
    if (heldKey < 0) return;
    Input::QueueKey(kKeys[heldKey], false);
    heldKey = -1;
}

void AutoPlayer::OnDisable() {
    ReleaseKeys();
    Input::SetAxisOverride(Constant::Horizontal, NAN);
    Input::SetAxisOverride(Constant::Vertical, NAN);
}

void AutoPlayer::OnProbe(Json& out) {
    out["doing"] = doing;
    out["h"] = stickH;
    out["v"] = stickV;
    out["drunk"] = drunk;
}
