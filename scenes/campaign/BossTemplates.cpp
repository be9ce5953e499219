/*
 * Turns a table of boss stats into templates, each pairing a resource path with a function that
 * builds the object in a given scene. A shared builder assembles picture, physics, shadow and
 * enemy components; the caller then adds the attack, which is a swarm for boss 2001 and one common
 * skill component for the other three. The same template makers serve both the Resources registry
 * and the spawner's effect fields. Row order in the table matters, because the code picks rows by
 * index.
 */
#include "scenes/campaign/BossTemplates.h"

#include <memory>
#include <string>

#include "campaign/battle/BarFollow.h"
#include "campaign/battle/CheckOrder.h"
#include "campaign/battle/HitStop.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/enemies/BossAttack_LaoTou.h"
#include "campaign/enemies/BossEffect.h"
#include "campaign/enemies/EnemyBoss.h"
#include "campaign/enemies/EnemyBossAttack.h"
#include "campaign/enemies/EnemyDamage.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/AutoDestroy.h"
#include "foundation/EventObjectSwitch.h"
#include "foundation/MyShadow.h"
#include "foundation/Tags.h"
#include "scenes/campaign/ActorFrames.h"

namespace {

// Effect templates, by path.
constexpr const char* kLaoTouThrow = "Prefabs/Boss/boss_2001_skill1";
constexpr const char* kBolt0 = "Prefabs/Boss/boss_2002_bolt0";
constexpr const char* kBolt1 = "Prefabs/Boss/boss_2002_bolt1";
constexpr const char* kShockWave = "Prefabs/Boss/boss_2002_skill1";

/// What sets one boss apart. Bosses stand about 1.9 units tall (the hero 1.2) and reach further
/// than the 1.5 of ordinary enemies.
struct BossLook {
    // Also names the assets: 2002 leads to "Sprites/boss/2002/idle_0", "Anim/enemy/2002" and
    // "Prefabs/Enemy/2002".
    int id;
    const char* name;     // shown on the boss bar beside its portrait
    float width, height;  // placeholder pixels
    float reach;
    float walkSpeed;
    int skillCount;
    float skillRate;
    Vector2 atkPos;  // where its effects start, local units
};

// BuildLaoTou takes row 0 and BossTemplates() walks rows 1 to 3 with a fixed bound, so keep 2001
// first and raise that bound when adding a row. BossFaces() follows the table's length by itself.
constexpr BossLook kBosses[] = {
    {2001, "Korvan", 170, 190, 2.0f, 1.6f, 2, 1.5f, {0.7f, 0.9f}},
    {2002, "Mestra", 210, 220, 2.2f, 1.8f, 3, 1.0f, {0.9f, 1.0f}},
    {2003, "Tarvik", 180, 200, 2.1f, 2.2f, 2, 1.2f, {0.8f, 0.9f}},
    {2004, "Vessik", 180, 210, 2.4f, 1.5f, 2, 1.5f, {0.8f, 1.1f}},
};

// Assembles what the four bosses share and leaves out the attack component, which differs between
// 2001 and the rest. Callers add theirs to the returned object, so it comes after EnemyBoss and
// EnemyDamage.
GameObject* BuildBoss(Scene& scene, const BossLook& look) {
    const std::string id = std::to_string(look.id);
    GameObject* go = scene.CreateObject(id);
    go->tag = std::string(Tags::Enemy);
    // A negative index means no such layer is defined; the object then keeps its default layer.
    if (const int layer = LayerMask::NameToLayer("Enemy"); layer >= 0) go->layer = layer;

    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite =
        Sprite::Create("Sprites/boss/" + id + "/idle_0", 0, 0, look.width, look.height, {0.5f, 0});
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(AnimatorControllerLoader::Load("Anim/enemy/" + id));
    ShowFramesAtSize(animator, renderer, look.width, look.height);

    auto* body = go->AddComponent<Rigidbody2D>();
    // Without this the boss would fall, since its collider is a trigger and cannot rest on
    // anything.
    body->SetGravityScale(0);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    // Pixels become world units at 100 to one, then shrink to fit the figure: boss 2001 gets 1.02
    // by 1.52. The offset is half the box's height (0.76 here), so the box starts at the feet,
    // where the sprite's pivot is.
    box->SetSize({look.width / 100 * 0.6f, look.height / 100 * 0.8f});
    box->SetOffset({0, look.height / 100 * 0.4f});
    go->AddComponent<AudioSource>();

    GameObject* shadow = scene.CreateObject("shadow", &go->transform);
    auto* shadowSprite = shadow->AddComponent<SpriteRenderer>();
    // The enemies' shadow picture, stretched to the boss's width.
    shadowSprite->sprite = Sprite::Create("Sprites/shadow", 0, 0, 160, 32, {0.5f, 0.5f});
    // Scale is wanted size over picture size: a boss 170 wide gets 136 / 160 = 0.85 across, while
    // the height comes to 30 pixels for every boss.
    shadow->transform.SetLocalScale({look.width * 0.8f / 160, 30.0f / 32});
    shadowSprite->sortingOrder = -100;
    shadow->AddComponent<MyShadow>();
    // As a child this point follows the boss, and a negative x scale on the boss moves it to the
    // other side.
    GameObject* atkPos = scene.CreateObject("atkPos", &go->transform);
    atkPos->transform.SetLocalPosition(look.atkPos);

    // Enemy first, so its start-up (voices) runs before EnemyDamage draws its cries.
    auto* boss = go->AddComponent<EnemyBoss>();
    boss->enemyId = look.id;
    boss->dis_atk_min = look.reach;
    boss->walkSpeed = look.walkSpeed;
    boss->skillCount = look.skillCount;
    boss->skillRate = look.skillRate;
    boss->sound_idle = AudioClip::Load("Sound/boss/laugh/laugh1");
    go->AddComponent<EnemyDamage>();
    go->AddComponent<BarFollow>()->target = go;
    go->AddComponent<CheckOrder>();
    go->AddComponent<HitStop>();
    return go;
}

/// Boss 2001: the old man with his swarm ("bug", holding the swarm's area effect).
GameObject* BuildLaoTou(Scene& scene) {
    // The swarm's picture and sounds below belong to 2001, so this row must stay that boss.
    GameObject* go = BuildBoss(scene, kBosses[0]);
    GameObject* bug = scene.CreateObject("bug", &go->transform);
    auto* swarmSprite = bug->AddComponent<SpriteRenderer>();
    swarmSprite->sprite = Sprite::Create("Sprites/boss/2001/bug", 0, 0, 320, 200, {0.5f, 0});
    swarmSprite->SetSortingLayerName("ForeGround");
    auto* swarmBody = bug->AddComponent<Rigidbody2D>();
    swarmBody->SetGravityScale(0);
    auto* swarmArea = bug->AddComponent<CircleCollider2D>();
    swarmArea->isTrigger = true;
    // With the centre raised 0.8, the circle covers heights from -0.7 to 2.3 and reaches 1.5 to
    // each side, well past the boss's own box.
    swarmArea->SetRadius(1.5f);
    swarmArea->SetOffset({0, 0.8f});
    auto* swarm = bug->AddComponent<BossEffect>();
    swarm->atkType = BossEffect::AtkObject::HeroPick;
    swarm->isAttackOne = false;  // stings on every entry while the swarm is out
    // The swarm waits switched off. The attack gets direct pointers to the object and its
    // BossEffect, so neither has to be looked up while inactive.
    bug->SetActive(false);

    auto* attack = go->AddComponent<BossAttack_LaoTou>();
    attack->_effect = swarm;
    attack->bugObject = bug;
    attack->sound_shu = AudioClip::Load("Sound/boss/shu");
    attack->sound_bomb = AudioClip::Load("Sound/boss/bomb");
    go->AddComponent<EventObjectSwitch>();
    return go;
}

// Bosses 2002 to 2004 share one attack component. The id checks load the extra sounds for the boss
// they belong to and leave those fields at their defaults on the others.
GameObject* BuildBossWithSkills(Scene& scene, const BossLook& look) {
    GameObject* go = BuildBoss(scene, look);
    auto* attack = go->AddComponent<EnemyBossAttack>();
    attack->sound_backleg = AudioClip::Load("Sound/boss/backleg");
    attack->sound_bomb = AudioClip::Load("Sound/boss/bomb");
    if (look.id == 2003) attack->sound_boss_2003_skill = AudioClip::Load("Sound/boss/skill/skill1");
    if (look.id == 2004) {
        attack->sound_2004_atk_0 = AudioClip::Load("Sound/boss/2004_atk_0");
        attack->sound_2004_skill_0 = AudioClip::Load("Sound/boss/2004_skill_0");
    }
    return go;
}

/// A boss effect: a sprite with a trigger that hits the hero's pick-up area, gone after `life` s.
GameObject* BuildEffect(Scene& scene, const std::string& name, const std::string& sprite, Vector2 size,
                        bool moves, bool startsLeft, float life) {
    GameObject* go = scene.CreateObject(name);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    // The size is in world units but the picture is sized in pixels, hence the 100: a throw of 0.6
    // by 0.4 is drawn 60 by 40. The trigger below takes the size unscaled, so it matches the
    // picture.
    renderer->sprite = Sprite::Create(sprite, 0, 0, size.x * 100, size.y * 100, {0.5f, 0.5f});
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->SetSize(size);
    auto* effect = go->AddComponent<BossEffect>();
    effect->atkType = BossEffect::AtkObject::HeroPick;
    effect->isMove = moves;
    effect->isLeft = startsLeft;
    effect->moveSpeed = 5;
    go->AddComponent<AutoDestroy>()->time = life;
    return go;
}

// Ordinary enemies use the same folder, so a boss id must not repeat one of theirs.
std::string BossPath(int id) { return "Prefabs/Enemy/" + std::to_string(id); }

/// The effects, by path; the old man throws toward the hero from his right, so his throw flies
/// left unturned.
Template LaoTouThrow() {
    return {kLaoTouThrow, [](Scene& scene) {
                return BuildEffect(scene, "boss_2001_skill1", "Sprites/boss/2001/throw", {0.6f, 0.4f}, true,
                                   true, 2.5f);
            }};
}
// The name is both the object's name and the picture's file name. The builder keeps the pointer
// and not a copy of the text, so pass a string that outlives the template, such as a literal.
Template Bolt(const char* path, const char* name, Vector2 size) {
    return {path, [name, size](Scene& scene) {
                return BuildEffect(scene, name, std::string("Sprites/boss/2002/") + name, size, true, false,
                                   2.5f);
            }};
}
// Unlike the throw and the bolts, the wave does not move, and it lasts 0.5 s against their 2.5 s.
Template ShockWave() {
    return {kShockWave, [](Scene& scene) {
                return BuildEffect(scene, "boss_2002_skill1", "Sprites/boss/2002/shockwave", {3.0f, 0.8f},
                                   false, false, 0.5f);
            }};
}

}  // namespace

void RegisterBossTemplates() {
    for (const Template& recipe : BossTemplates()) Resources::RegisterTemplate(recipe.path, recipe.build);
    for (const Template& recipe : {LaoTouThrow(), Bolt(kBolt0, "bolt0", {0.8f, 0.3f}),
                                   Bolt(kBolt1, "bolt1", {0.6f, 0.5f}), ShockWave()})
        Resources::RegisterTemplate(recipe.path, recipe.build);
}

// Makes a fresh list on each call, so the registry and any other caller hold separate but equal
// templates.
std::vector<Template> BossTemplates() {
    std::vector<Template> out;
    out.push_back({BossPath(2001), [](Scene& scene) { return BuildLaoTou(scene); }});
    for (int i = 1; i < 4; ++i) {
        // The builder runs after this loop has ended, so it captures its own copy of the row.
        const BossLook look = kBosses[i];
        out.push_back({BossPath(look.id), [look](Scene& scene) { return BuildBossWithSkills(scene, look); }});
    }
    return out;
}

// Assignment replaces whatever the spawner held. The bolts' order sets their index, bolt0 at 0 and
// bolt1 at 1. Their sizes are repeated in RegisterBossTemplates(), so change both places together
// or the same path will give two different objects.
void SetBossEffects(SpawnManager& spawner) {
    spawner.boss_2001_Effects = {LaoTouThrow()};
    spawner.boss_2002_Effects = {Bolt(kBolt0, "bolt0", {0.8f, 0.3f}), Bolt(kBolt1, "bolt1", {0.6f, 0.5f})};
    spawner.boss_2002_Effects_skill1 = ShockWave();
}

std::vector<BossFace> BossFaces() {
    std::vector<BossFace> out;
    // The id travels with each face, so a face can be matched to its boss without relying on list
    // order.
    for (const BossLook& look : kBosses)
        out.push_back({look.id, Sprite::Create("UI/boss/boss_" + std::to_string(look.id)), look.name});
    return out;
}
