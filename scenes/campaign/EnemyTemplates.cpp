/*
 * Builds the ordinary enemies, their health bar and three short effects, each through a function
 * that creates the object in the scene it is given. A table row holds what differs between enemy
 * kinds, and the builder derives collider, shadow and attack point from its size and reach.
 * OrdinaryEnemyTemplates() wraps each row as a path and builder, and RegisterEnemyTemplates() puts
 * those, the bar and the effects into Resources.
 */
#include "scenes/campaign/EnemyTemplates.h"

#include <memory>
#include <string>

#include "campaign/battle/BarFollow.h"
#include "campaign/battle/CheckOrder.h"
#include "campaign/battle/HitStop.h"
#include "campaign/enemies/Enemy.h"
#include "campaign/enemies/EnemyAttack.h"
#include "campaign/enemies/EnemyDamage.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/MyShadow.h"
#include "foundation/OrlinAnimation.h"
#include "foundation/Tags.h"
#include "scenes/campaign/ActorFrames.h"

namespace {

/// What sets one kind of enemy apart: voice, reach, pace and the size of its pictures (pixels).
struct EnemyKind {
    int id;
    Enemy::Sex sex;
    // World units. It sets the attack distance and also decides how far ahead the attack point
    // sits.
    float reach;
    float walkSpeed;
    float width;
    float height;
};

// Listing and registering both follow this table, so a new row needs no other code, but its
// pictures and animator must exist under its id.
constexpr EnemyKind kKinds[] = {
    {1001, Enemy::Sex::Man, 1.5f, 2.0f, 110, 125},    // street thug: a punch at arm's length
    {1002, Enemy::Sex::Woman, 1.2f, 2.6f, 95, 115},   // knife girl: quick and close
    {1003, Enemy::Sex::Man, 1.7f, 1.4f, 140, 150},    // brute: slow, knocks down
    {1004, Enemy::Sex::Woman, 2.1f, 1.8f, 105, 135},  // pole fighter: long reach
};

std::string EnemyPath(int id) { return "Prefabs/Enemy/" + std::to_string(id); }

GameObject* BuildEnemy(Scene& scene, const EnemyKind& kind) {
    const std::string id = std::to_string(kind.id);
    GameObject* go = scene.CreateObject(id);
    go->tag = std::string(Tags::Enemy);
    // When the layer is not defined the index is negative and the default layer stays.
    if (const int layer = LayerMask::NameToLayer("Enemy"); layer >= 0) go->layer = layer;

    auto* renderer = go->AddComponent<SpriteRenderer>();
    // The pivot is at the bottom centre, so the object's position is where the feet stand and the
    // heights below are measured up from there.
    renderer->sprite =
        Sprite::Create("Sprites/enemy/" + id + "/idle_0", 0, 0, kind.width, kind.height, {0.5f, 0});

    auto* animator = go->AddComponent<Animator>();
    animator->SetController(AnimatorControllerLoader::Load("Anim/enemy/" + id));
    ShowFramesAtSize(animator, renderer, kind.width, kind.height);

    auto* body = go->AddComponent<Rigidbody2D>();
    // The trigger box cannot hold the enemy up, so gravity must be off or it would drop out of the
    // scene.
    body->SetGravityScale(0);
    // The body the hero's skill effects and bombs touch: the lower half of the figure.
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->SetSize({kind.width / 100 * 0.6f, kind.height / 100 * 0.6f});
    // The box runs from 5% to 65% of the figure's height. For 1001, 125 pixels tall, it is 0.75
    // high and centred at 0.4375, so it spans 0.0625 to 0.8125.
    box->SetOffset({0, kind.height / 100 * 0.35f});

    go->AddComponent<AudioSource>();

    // Enemy first: its start-up loads the voices that EnemyDamage's start-up draws from.
    auto* enemy = go->AddComponent<Enemy>();
    enemy->_sex = kind.sex;
    enemy->enemyId = kind.id;
    enemy->dis_atk_min = kind.reach;
    enemy->walkSpeed = kind.walkSpeed;
    go->AddComponent<EnemyAttack>();
    go->AddComponent<EnemyDamage>();
    go->AddComponent<BarFollow>()->target = go;
    go->AddComponent<CheckOrder>();
    go->AddComponent<HitStop>();

    GameObject* shadow = scene.CreateObject("shadow", &go->transform);
    auto* shadowRenderer = shadow->AddComponent<SpriteRenderer>();
    // One shadow picture for every kind, stretched to the kind's width.
    shadowRenderer->sprite = Sprite::Create("Sprites/shadow", 0, 0, 160, 32, {0.5f, 0.5f});
    // The width follows the kind and the height is 24 pixels for all: 1001 gets 88 / 160 = 0.55
    // across and 0.75 down.
    shadow->transform.SetLocalScale({kind.width * 0.8f / 160, 24.0f / 32});
    shadowRenderer->sortingOrder = -100;
    shadow->AddComponent<MyShadow>();

    GameObject* atkPos = scene.CreateObject("atkPos", &go->transform);
    // The point sits short of full reach: 0.9 ahead and about 0.69 up for 1001, but 1.26 ahead for
    // the long-reaching 1004.
    atkPos->transform.SetLocalPosition({kind.reach * 0.6f, kind.height / 100 * 0.55f});
    return go;
}

// The root and its fill share the name "enemyBar", but the Image that shows health is on the
// child, so code that wants it must look below the root.
GameObject* BuildBar(Scene& scene) {
    GameObject* bar = scene.CreateObject("enemyBar");
    auto* rect = bar->AddComponent<RectTransform>();
    rect->SetSizeDelta({80, 10});
    // The bar copy stands at the enemy's feet; its pieces sit over the head.
    GameObject* back = scene.CreateObject("back", &bar->transform);
    // Four units larger than the fill each way, which leaves a dark rim of 2 around it.
    back->AddComponent<RectTransform>()->SetSizeDelta({84, 14});
    back->transform.SetLocalPosition({0, 205});
    back->AddComponent<Image>()->color = Color{0.1f, 0.1f, 0.1f, 0.8f};
    GameObject* fill = scene.CreateObject("enemyBar", &bar->transform);
    fill->AddComponent<RectTransform>()->SetSizeDelta({80, 10});
    // Must equal the back's lift or the two come apart. It is one fixed number and does not follow
    // the kind's height.
    fill->transform.SetLocalPosition({0, 205});
    auto* image = fill->AddComponent<Image>();
    image->color = Color{0.85f, 0.15f, 0.1f, 1};
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    return bar;
}

/// A short sprite sequence that destroys itself after its last frame.
GameObject* BuildEffect(Scene& scene, const std::string& name, int frames, float speed, Vector2 size) {
    GameObject* go = scene.CreateObject(name);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->SetSortingLayerName("ForeGround");
    auto* sequence = go->AddComponent<OrlinAnimation>();
    // Frames count from 0, so "enemy_hit" with 3 frames loads "enemy_hit_0" to "enemy_hit_2".
    for (int i = 0; i < frames; ++i)
        sequence->sprites.push_back(Sprite::Create("Sprites/effects/" + name + "_" + std::to_string(i), 0, 0,
                                                   size.x, size.y, {0.5f, 0.5f}));
    sequence->speed = speed;
    // Shows the first picture from the start. It needs at least one frame, as front() on an empty
    // list is undefined.
    renderer->sprite = sequence->sprites.front();
    return go;
}

}  // namespace

void RegisterEnemyTemplates() {
    for (const Template& recipe : OrdinaryEnemyTemplates())
        Resources::RegisterTemplate(recipe.path, recipe.build);
    Resources::RegisterTemplate("Prefabs/Enemy/enemyBar", BuildBar);
    // The three effect paths are written out here and must stay equal to kEnemyFog, kEnemySpawnFog
    // and kEnemyHit in BattlePaths. The name given to BuildEffect is also the start of the picture
    // file names, so renaming it changes which art loads.
    Resources::RegisterTemplate("Prefabs/Effects/enemy_fog", [](Scene& scene) {
        return BuildEffect(scene, "enemy_fog", 5, 12, {120, 90});
    });
    Resources::RegisterTemplate("Prefabs/Effects/enemySpawnFog", [](Scene& scene) {
        return BuildEffect(scene, "enemySpawnFog", 5, 12, {110, 80});
    });
    Resources::RegisterTemplate("Prefabs/Effects/enemy_hit", [](Scene& scene) {
        return BuildEffect(scene, "enemy_hit", 3, 15, {60, 60});
    });
}

std::vector<Template> OrdinaryEnemyTemplates() {
    std::vector<Template> out;
    // Each builder captures its row by value and so does not depend on the loop variable.
    for (const EnemyKind& kind : kKinds)
        out.push_back({EnemyPath(kind.id), [kind](Scene& scene) { return BuildEnemy(scene, kind); }});
    return out;
}
