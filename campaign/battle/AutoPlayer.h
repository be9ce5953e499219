#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TextHash.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"

class GameObject;
class PackGrid;

/// A bot that plays a campaign battle the way a player does: it looks at what the screen shows
/// (the hero, awake enemies, coins and potions lying in the world, the hero's health and mana bars,
/// the skill buttons' cool-down masks) and answers through the joystick axes and the attack and
/// skill keys (J, U, I, O). It never touches the battle's own objects. It stops acting while the
/// result panel or the revive offer is on screen.
///
/// With its finger it plays the tutorial through, tip by tip, reads a story chat by tapping its
/// box once per line, and drinks a potion when health or mana runs low: from a quick slot when one
/// holds the right kind, else from the bag. When a battle starts it spends its coins in the skill
/// shop on the skills its buttons carry and loads every such skill it owns.
class AutoPlayer : public Component {
public:
    AutoPlayer();

    /// The hero's health and mana bars. Scene.
    Weak<Image> hpBar;
    Weak<Image> mpBar;
    /// The cool-down masks of the three skill buttons (U, I, O). Scene.
    Weak<Image> skillMasks[3];
    /// The pictures of the three skill buttons: an empty button shows "button/null". Scene.
    Weak<Image> skillFaces[3];

    /// Standing this far in front of the target in x, world units (the blow reaches about 2).
    float standOff = 1.1f;
    /// Depth difference accepted before striking, world units (the blow reaches about 0.9).
    float depthTolerance = 0.3f;
    /// Mana fill needed before a skill is tried.
    float skillMana = 0.35f;
    /// Distance within which a coin or potion is worth fetching, world units.
    float pickupRange = 7.0f;
    /// Health fill below which a health potion is drunk; a mana potion is drunk in a boss fight when
    /// mana is short of a skill (skillMana).
    float drinkHp = 0.55f;
    /// Seconds between two potions.
    float drinkEvery = 2.0f;

    /// Takes the "Casks" mask and the scene's lists of the hero, the enemies, the main camera and
    /// the casks.
    void Start() override;
    void Update() override;
    void OnDisable() override;
    /// What the bot is doing: "fight", "pick", "walk", "break" (a cask in its way), "touch" (a
    /// gesture on the screen) or "wait", the stick it holds and the potions it drank ("drunk").
    void OnProbe(Json& out) override;

private:
    // One thing the finger or a key does: press and release a UI object, a key, or drag from one
    // object to another (or by `offset` window pixels when there is no `to`). A gesture made `now`
    // touches what is on the screen at once instead of letting it settle first (the game runs).
    struct Gesture {
        enum class Kind { Tap, Key, Drag } kind = Kind::Tap;
        std::string path{};
        std::string to{};
        Vector2 offset{};
        int key = 0;
        bool now = false;
    };
    // A UI object the bot looks at every frame, by a fixed path: once looked up it holds the entry
    // kept for that path in known_, so looking again hashes nothing.
    struct Watched {
        std::string_view path;
        Weak<GameObject>* known = nullptr;
        // InView's window point of the object, kept with what it was worked out from: which object,
        // its transform's change stamp, RectTransform::layoutChanges() and the output's size.
        struct Place {
            uint64_t object;  // instance id
            uint64_t stamp;
            uint64_t layout;
            int width, height;
            bool operator==(const Place&) const = default;
        };
        std::optional<Place> placedBy{};
        std::optional<Vector2> placedAt{};
    };
    // A bag cell or quick slot, with the cell component of the object last seen there.
    struct Cell {
        Watched place;
        Weak<GameObject> seen{};
        Weak<PackGrid> grid{};
    };

    void QueueTutorial();
    void QueueDrink(std::string_view type);
    // Opens the shop and buys, in the shop's order, the skills of the buttons that the coins cover.
    void QueueShopping();
    // Loads every owned skill of the buttons that is not loaded yet, then closes the bag.
    void QueueLoading();
    // The number a text on the screen shows; -1 when there is none.
    int NumberShown(const std::string& path) const;
    // Skill button `index` carries a skill and is not covered (cooling down or short of mana).
    bool SkillReady(int index) const;
    // Runs the first gesture one frame further; false when there is none.
    bool Touch();

    // The axes and keys the bot holds this frame.
    void Steer(float h, float v);
    void Press(int key);
    void ReleaseKeys();
    // The object at `path` if it is active, as Scene::Find gives it; the object is found by its
    // path once and kept, as the battle's screens are built once and only shown and hidden.
    GameObject* Shown(std::string_view path) const;
    GameObject* Shown(Watched& watched) const;
    // Shown for `path`, whose object found earlier is kept in `known`.
    GameObject* Kept(std::string_view path, Weak<GameObject>& known) const;
    // Kept when the object kept is gone or on its way out, or none is kept yet.
    GameObject* Refind(std::string_view path, Weak<GameObject>& known) const;
    // The object at `path`, shown or hidden; null when there is none.
    GameObject* AtPath(std::string_view path) const;
    bool OnScreen(std::string_view path) const;
    bool OnScreen(Watched& watched) const;
    // On the screen and placed inside the window (not parked beyond its edge).
    bool InView(Watched& watched) const;
    // The potion kind a cell shows, "" when it is empty or not shown.
    std::string_view PotionIn(Cell& cell) const;
    GameObject* NearestEnemy(Vector2 hero);
    bool NearestPickup(Vector2 hero, Vector2& at) const;
    void Fight(GameObject* hero, Vector2 heroPos, Vector2 enemyPos);
    /// Walks toward (h, v), breaking a whole cask that stands in the way (facing it and striking)
    /// or stepping around one that is breaking.
    void Walk(GameObject* hero, float h, float v);
    // Physics2D::Raycast from `origin` along `dir` for kCaskLook on the layer "Casks", cast only when
    // one of casks_ stands near enough for the ray to meet it.
    RaycastHit2D CaskRay(Vector2 origin, Vector2 dir);

    const char* doing = "wait";
    float stickH = 0, stickV = 0;
    int heldKey = -1;  // index into the key table while a key is down
    int nextSkill = 0;
    bool striking = false;              // lined up and hitting the target last frame
    Weak<GameObject> target_;           // the enemy fought, kept until another is clearly nearer
    std::vector<GameObject*> enemies_;  // the awake enemies of this frame (NearestEnemy)
    // The objects tagged "Hero", "Enemy", "MainCamera" and "Casks" (Scene::TaggedObjects), taken
    // at Start.
    const std::vector<GameObject*>* taggedHeroes_ = nullptr;
    const std::vector<GameObject*>* taggedEnemies_ = nullptr;
    const std::vector<GameObject*>* taggedCameras_ = nullptr;
    const std::vector<GameObject*>* taggedCasks_ = nullptr;
    std::vector<GameObject*> casks_;   // the active casks while the hero walks (Walk)
    float attackWait = 0;              // seconds until the next press
    int casksLayer = 0;                // mask of the layer "Casks", taken before the first frame
    Collider2D::Outline caskOutline_;  // a cask's outline, kept to reuse its storage
    std::deque<Gesture> gestures;
    int touchStep = -1;    // frames into touching with the first gesture; -1 before it touches
    int settleFrames = 0;  // frames its object has been on the screen
    int waitedFrames = 0;  // frames it has waited for its object
    bool tutorialQueued = false;
    // The shopping of a battle: due once it runs, then the loading of what was bought, then done.
    enum class Shopping { Due, Loading, Done } shopping = Shopping::Due;
    float drinkWait = 0;  // seconds until the next potion may be drunk
    int drunk = 0;
    // The objects found by path (Shown), by their paths.
    mutable std::unordered_map<std::string, Weak<GameObject>, TextHash, std::equal_to<>> known_;
    mutable Watched resultPanel_, reviveOffer_, courseWindow_, bagButton_, bossBar_;
    mutable Watched chatBoxes_[2];
    // The quick slots and the bag's cells, in the order a potion is sought there.
    std::vector<Cell> slots_, cells_;
};
