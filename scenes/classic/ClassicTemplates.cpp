/*
 * Describes the classic hero, foes, bosses, effects and props as builder functions and registers
 * them under template paths. Foes and bosses come from two tables: one row gives an id, from which
 * the template path, the sprite folder and the animation set are all derived. A shared figure
 * routine makes the body, frame player and shadow, and the builders then add colliders, behaviour,
 * sounds and effects. Foe builders look their effects up by path when they run, so effects may be
 * registered after the foes that use them.
 */
#include "scenes/classic/ClassicTemplates.h"

#include <string>
#include <vector>

#include "campaign/battle/BarFollow.h"
#include "campaign/enemies/BossEffect.h"
#include "campaign/frame_actors/AnimaController.h"
#include "campaign/frame_actors/AnimaSprites.h"
#include "campaign/frame_actors/EnemyAI2D.h"
#include "campaign/frame_actors/EnemyEffect.h"
#include "campaign/frame_actors/Hero2D.h"
#include "campaign/frame_actors/Korvan2D.h"
#include "campaign/frame_actors/Mestra2D.h"
#include "campaign/frame_actors/Tarvik2D.h"
#include "campaign/frame_actors/Vessik2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenScale.h"
#include "foundation/AutoDestroy.h"
#include "foundation/Tags.h"
#include "scenes/campaign/HeroTemplate.h"

namespace {

// Pivot at the bottom middle of a picture: an object placed at ground level then stands on the
// ground whatever its height.
constexpr Vector2 kFeet{0.5f, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};

/// What sets one foe apart: its picture size (pixels), pace and reach.
struct FoeKind {
    int id;
    float width, height;
    EnemyType type;
    float walkSpeed;  // world units per second
    float reach;      // world units
};
// An id here also names assets, so a new row needs "Anima/enemy_<id>" and
// "Sprites/enemy/<id>/idle_0" to go with it. The type matters beyond the behaviour: FATK rows are
// the ones given a projectile in BuildFoe.
constexpr FoeKind kFoes[] = {
    {1001, 110, 125, EnemyType::CATK, 1.2f, 1.3f},
    {1002, 95, 115, EnemyType::CATK, 1.6f, 1.2f},
    {1003, 140, 150, EnemyType::CATK, 0.9f, 1.5f},
    {1004, 105, 135, EnemyType::FATK, 1.1f, 4.0f},  // the thrower keeps its distance
};

// Holds no type or reach, unlike FoeKind; what sets bosses apart in behaviour is the class that
// BuildBoss picks from the id.
struct BossKind {
    int id;
    float width, height;
    float runSpeed;  // world units per second
};
// A new row needs its own case in BuildBoss as well, because an id without one falls through to
// the default boss class.
constexpr BossKind kBosses[] = {
    {2001, 170, 190, 1.1f}, {2002, 210, 220, 1.0f}, {2003, 180, 200, 1.2f}, {2004, 180, 210, 1.0f}};

// Effect templates by path.
constexpr const char* kEnemyShot = "Prefabs/Classic/Effect/enemyShot";
constexpr const char* kKorvanBurst = "Prefabs/Classic/Effect/korvanBurst";
constexpr const char* kMestraFlash = "Prefabs/Classic/Effect/mestraFlash";
constexpr const char* kMestraWave = "Prefabs/Classic/Effect/mestraWave";
constexpr const char* kTarvikBurst = "Prefabs/Classic/Effect/tarvikBurst";
constexpr const char* kVessikBolt = "Prefabs/Classic/Effect/vessikBolt";

std::string FoePath(int id) { return "Prefabs/Classic/" + std::to_string(id); }

// Returns a copy, and for a path that has no template a stand-alone Template with that path and a
// null second member. Callers can therefore fill lists and maps without checking, and the entry
// still shows which path was asked for.
Template Load(const std::string& path) {
    const Template* t = Resources::LoadTemplate(path);
    return t ? *t : Template{path, nullptr};
}

SpriteRenderer* Picture(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                        float w, float h, Vector2 pivot, int order) {
    // Made as a child of the parent, so the picture can be scaled or hidden without touching the
    // parent's own transform or colliders.
    GameObject* go = scene.CreateObject(name, &parent->transform);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(sprite, 0, 0, w, h, pivot);
    sr->sortingOrder = order;
    return sr;
}

// The calls in this code leave trigger at its default, so the hero, foes and damaging effects
// detect overlaps instead of pushing one another.
BoxCollider2D* Box(GameObject* go, Vector2 size, Vector2 offset, bool trigger = true) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = trigger;
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
}

// The frame player on a child "body", the sets from their data file, a floor shadow.
void Figure(Scene& scene, GameObject* go, const std::string& sets, const std::string& firstFrame, float w,
            float h) {
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);  // its own gravity moves it
    SpriteRenderer* picture = Picture(scene, go, "body", firstFrame, w, h, kFeet, 0);
    auto* player = go->AddComponent<AnimaController>();
    // The frame player sits on the root while the renderer it drives sits on the body child, so
    // the link has to be made by hand.
    player->sr = picture;
    go->AddComponent<AnimaSprites>()->Load(sets);
    SpriteRenderer* shadow = Picture(scene, go, "shadow", "Sprites/shadow", 160, 32, kCentre, -100);
    // Widens the 160-pixel shadow to 80% of the figure's width: for the hero, 110 * 0.8 / 160 =
    // 0.55, which is 88 pixels. Order -100 keeps it behind the body, which has order 0.
    shadow->transform->SetLocalScale({w * 0.8f / 160, 0.75f});
    go->AddComponent<AudioSource>();
}

GameObject* BuildHero(Scene& scene) {
    GameObject* go = scene.CreateObject("Hero");
    go->tag = Tags::Hero;
    go->layer = LayerMask::NameToLayer("Hero");
    Figure(scene, go, "Anima/hero", "Sprites/hero/idle_0", 110, 120);
    // The offset is half the height, which puts the lower edge of the box exactly at the feet:
    // 0.55 - 1.1 / 2 = 0. The two boxes below and those of the foes follow the same rule.
    Box(go, {0.6f, 1.1f}, {0, 0.55f});
    // Coins, potions and boss effects find the feet; thrown shots find the body.
    GameObject* pick = scene.CreateObject("HeroPick", &go->transform);
    // The pick and damage children share the hero's layer, so it is the tag that tells them apart
    // when something overlaps them.
    pick->tag = Tags::HeroPick;
    pick->layer = go->layer;
    Box(pick, {0.8f, 0.5f}, {0, 0.25f});
    GameObject* hurt = scene.CreateObject("HeroDamagePos", &go->transform);
    hurt->tag = Tags::HeroDamagePos;
    hurt->layer = go->layer;
    Box(hurt, {0.5f, 1.0f}, {0, 0.5f});
    GameObject* hitPos = scene.CreateObject("hitPos", &go->transform);
    hitPos->transform.SetLocalPosition({0.6f, 0.6f});

    // The spear it drops when knocked down: shown, and laid down by its tween, while it lies.
    SpriteRenderer* spear = Picture(scene, go, "spear", "Sprites/hero/spear", 120, 24, kCentre, -1);
    spear->transform->SetLocalPosition({0.35f, 0.05f});
    // Stretches the spear from 30% to full length over 0.2 seconds. It must not play by itself:
    // the object starts hidden, and Hero2D receives both the object and the tween so that it can
    // start them together.
    auto* layDown = spear->gameObject->AddComponent<TweenScale>();
    layDown->playOnStart = false;
    layDown->duration = 0.2f;
    layDown->from = {0.3f, 1};
    layDown->to = {1, 1};
    spear->gameObject->SetActive(false);

    auto* hero = go->AddComponent<Hero2D>();
    hero->hitPos = &hitPos->transform;
    hero->spear = spear->gameObject;
    hero->spearTween = layDown;
    // Relies on Figure having named its child "shadow"; the result is used without a check, so a
    // change of that name must be made in both places.
    hero->shadow = go->transform.Find("shadow")->gameObject;
    const std::vector<Template> effects = HeroEffects();
    // Spark, skill 2 wave, skill 3 slash, skill 3 opening, skill 1 wave, combo spark.
    const size_t pick_[] = {0, 1, 2, 3, 1, 0};
    // Spreads four effects over six slots: slot 4 reuses effects[1], the wave, and slot 5 reuses
    // effects[0], the spark. HeroEffects must supply at least four templates in that order, and
    // hitEffects may have no more than six slots.
    for (size_t i = 0; i < hero->hitEffects.size(); ++i) hero->hitEffects[i] = effects[pick_[i]];
    hero->sound_qingji = AudioClip::Load("Sound/hero/attack/swing1");
    hero->sound_zhongji = AudioClip::Load("Sound/hero/bigAttack/bigAttack1");
    hero->sound_jili1 = AudioClip::Load("Sound/hero/jili/jili1");
    hero->sound_jili2 = AudioClip::Load("Sound/hero/jili/jili2");
    hero->sound_skill3_qinji = AudioClip::Load("Sound/hero/skill3/sword/sword1");
    hero->sound_skill3_zhongji = AudioClip::Load("Sound/hero/skill3/sword/sword3");
    hero->sound_die = AudioClip::Load("Sound/hero/dead");
    hero->sound_damage = AudioClip::Load("Sound/hero/damage");
    return go;
}

// The folder and id together give the asset paths: "enemy" and 1001 lead to "Anima/enemy_1001" and
// "Sprites/enemy/1001/idle_0". The object itself is named with the bare id.
GameObject* FoeBody(Scene& scene, int id, const std::string& folder, float w, float h) {
    const std::string name = std::to_string(id);
    GameObject* go = scene.CreateObject(name);
    go->tag = Tags::Enemy;
    go->layer = LayerMask::NameToLayer("People");
    Figure(scene, go, "Anima/" + folder + "_" + name, "Sprites/" + folder + "/" + name + "/idle_0", w, h);
    // Turns pixels into world units at 100 to one, then trims to 60% of the width and 90% of the
    // height so the empty margin of the picture is not hit. Foe 1001, at 110 by 125, gets a box of
    // 0.66 by 1.125 centred 0.5625 above its feet.
    Box(go, {w / 100 * 0.6f, h / 100 * 0.9f}, {0, h / 100 * 0.45f});
    go->AddComponent<BarFollow>()->target = go;
    return go;
}

GameObject* BuildFoe(Scene& scene, const FoeKind& kind) {
    GameObject* go = FoeBody(scene, kind.id, "enemy", kind.width, kind.height);
    auto* foe = go->AddComponent<EnemyAI2D>();
    foe->enemyId = kind.id;
    foe->_enemyType = kind.type;
    foe->walkSpeed = kind.walkSpeed;
    foe->atk_dis = kind.reach;
    foe->dieSound = AudioClip::Load("Sound/enemy/dead/dead1");
    // Of the four rows only 1004 is FATK, so the close fighters keep effectObjects as the
    // component made it. The lookup happens when the foe is built, by which time the shot has to
    // be registered.
    if (kind.type == EnemyType::FATK) foe->effectObjects = {Load(kEnemyShot)};
    return go;
}

template <class B>
B* AddBoss(GameObject* go) {
    return go->AddComponent<B>();
}

GameObject* BuildBoss(Scene& scene, const BossKind& kind) {
    GameObject* go = FoeBody(scene, kind.id, "boss", kind.width, kind.height);
    GameObject* effectPos = scene.CreateObject("effectPos", &go->transform);
    // Places the point to one side at a little under half height, scaled to the boss: 2001, at 170
    // by 190 pixels, has it at 0.765 across and 0.855 up.
    effectPos->transform.SetLocalPosition({kind.width / 100 * 0.45f, kind.height / 100 * 0.45f});
    Boss* boss = nullptr;
    switch (kind.id) {
        case 2001:
            boss = AddBoss<Korvan2D>(go);
            boss->effects = {Load(kKorvanBurst)};
            break;
        case 2002:
            boss = AddBoss<Mestra2D>(go);
            // The order is part of the data: the flash is entry 0 and the wave is entry 1.
            boss->effects = {Load(kMestraFlash), Load(kMestraWave)};
            break;
        // The braces are needed because this case declares a variable; without them the jump to
        // default would cross its initialisation and not compile. The pointer keeps its own type
        // until the extra sound is set, then joins the common path as a Boss.
        case 2003: {
            auto* tarvik = AddBoss<Tarvik2D>(go);
            tarvik->sound_jili_zhong = AudioClip::Load("Sound/boss/skill/skill1");
            boss = tarvik;
            boss->effects = {Load(kTarvikBurst)};
            break;
        }
        // Serves 2004, and also any id that has no case of its own, so boss is set on all paths
        // before the shared fields are written below.
        default:
            boss = AddBoss<Vessik2D>(go);
            boss->effects = {Load(kVessikBolt)};
            break;
    }
    boss->enemyId = kind.id;
    boss->runSpeed = kind.runSpeed;
    boss->dieSound = AudioClip::Load("Sound/enemy/dead/man/man1");
    boss->damageSound = AudioClip::Load("Sound/enemy/damage/man/man1");
    boss->heSound = AudioClip::Load("Sound/boss/laugh/laugh1");
    return go;
}

/// A moving or standing effect picture; with `damaging` a BossEffect (or, for a foe's shot, an
/// EnemyEffect) with a trigger of `hitSize` world units. Gone after `life` seconds.
GameObject* BuildEffect(Scene& scene, const std::string& name, const std::string& sprite, Vector2 pixels,
                        Vector2 hitSize, bool moves, float life) {
    GameObject* go = scene.CreateObject(name);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(sprite, 0, 0, pixels.x, pixels.y, kCentre);
    sr->sortingOrder = 20;
    // The width of the hit area decides whether the effect can hurt. At zero or less the body,
    // trigger and BossEffect are left out, and what remains is a picture with a timer.
    if (hitSize.x > 0) {
        go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        Box(go, hitSize, {0, 0});
        auto* effect = go->AddComponent<BossEffect>();
        // Aims at the small box around the hero's feet, tagged HeroPick, and not at the taller
        // HeroDamagePos box that thrown shots look for.
        effect->atkType = BossEffect::AtkObject::HeroPick;
        // The speed below is set for standing effects too; this flag is what separates a burst
        // from a travelling wave or bolt.
        effect->isMove = moves;
        effect->moveSpeed = 5;
    }
    go->AddComponent<AutoDestroy>()->time = life;
    return go;
}

// Built apart from BuildEffect because it carries an EnemyEffect where that function would add a
// BossEffect.
GameObject* BuildEnemyShot(Scene& scene) {
    GameObject* go = scene.CreateObject("enemyShot");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create("Sprites/boss/2001/throw", 0, 0, 60, 40, kCentre);
    sr->sortingOrder = 20;
    go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    Box(go, {0.5f, 0.35f}, {0, 0});
    go->AddComponent<EnemyEffect>()->moveSpeed = 4;
    return go;
}

// The name serves both as the object's name and as the picture's file name. Props get no collider,
// so they are scenery that does not block or catch anything.
GameObject* BuildProp(Scene& scene, const std::string& name, Vector2 pixels) {
    GameObject* go = scene.CreateObject(name);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create("Sprites/props/" + name, 0, 0, pixels.x, pixels.y, kFeet);
    sr->SetSortingLayerName("BackGround");
    return go;
}

}  // namespace

void RegisterClassicTemplates() {
    Resources::RegisterTemplate(ClassicPaths::kHero, BuildHero);
    for (const FoeKind& kind : kFoes)
        Resources::RegisterTemplate(FoePath(kind.id), [kind](Scene& s) { return BuildFoe(s, kind); });
    for (const BossKind& kind : kBosses)
        Resources::RegisterTemplate(FoePath(kind.id), [kind](Scene& s) { return BuildBoss(s, kind); });
    Resources::RegisterTemplate(kEnemyShot, BuildEnemyShot);
    // The hit area is a little smaller than the picture: 300 by 80 pixels is 3.0 by 0.8 units at
    // 100 pixels per unit, against a trigger of 2.6 by 0.6.
    Resources::RegisterTemplate(kKorvanBurst, [](Scene& s) {
        return BuildEffect(s, "korvanBurst", "Sprites/boss/2002/shockwave", {300, 80}, {2.6f, 0.6f}, false,
                           0.5f);
    });
    Resources::RegisterTemplate(kMestraFlash, [](Scene& s) {
        return BuildEffect(s, "mestraFlash", "Sprites/effects/enemy_hit_1", {60, 60}, {}, false, 0.3f);
    });
    Resources::RegisterTemplate(kMestraWave, [](Scene& s) {
        return BuildEffect(s, "mestraWave", "Sprites/boss/2002/bolt0", {80, 30}, {0.8f, 0.3f}, true, 2.5f);
    });
    Resources::RegisterTemplate(kTarvikBurst, [](Scene& s) {
        return BuildEffect(s, "tarvikBurst", "Sprites/effects/explosion", {170, 170}, {0.9f, 0.9f}, false,
                           1.0f);
    });
    Resources::RegisterTemplate(kVessikBolt, [](Scene& s) {
        return BuildEffect(s, "vessikBolt", "Sprites/boss/2002/bolt1", {60, 50}, {0.6f, 0.5f}, true, 2.5f);
    });
    const struct {
        const char* name;
        Vector2 pixels;
    } props[] = {{"rock", {120, 80}}, {"bush", {140, 90}}, {"lantern", {60, 200}}, {"fence", {200, 90}}};
    for (const auto& prop : props) {
        const std::string name = prop.name;
        const Vector2 pixels = prop.pixels;
        // Name and size are captured by value because the props table is local to this function,
        // while the registered builder outlives it.
        Resources::RegisterTemplate("Prefabs/Props/" + name,
                                    [name, pixels](Scene& s) { return BuildProp(s, name, pixels); });
    }
}

// Call this after RegisterClassicTemplates. A path that cannot be loaded still gets its entry from
// Load, so the map holds all eight ids either way, and callers that walk it meet them in ascending
// order.
std::map<int32_t, Template> ClassicFoes() {
    std::map<int32_t, Template> foes;
    for (const FoeKind& kind : kFoes) foes[kind.id] = Load(FoePath(kind.id));
    for (const BossKind& kind : kBosses) foes[kind.id] = Load(FoePath(kind.id));
    return foes;
}
