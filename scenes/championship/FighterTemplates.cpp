/*
 * Builds the championship fighters and their effects as objects in a scene, and registers the
 * builders under resource paths. RegisterFighterTemplates walks the fighter table and binds a copy
 * of each row, and for the fighter itself its animator controller, into the builder it registers,
 * so the objects are assembled when a template is instantiated and not at registration. Fighter
 * puts body, feet, shadow and hidden skill areas into one hierarchy and wires its components
 * together. FighterEffects looks the registered effects up again by path, so registration has to
 * come first.
 */
#include "scenes/championship/FighterTemplates.h"

#include <memory>
#include <string>

#include "championship/SP_CheckPos.h"
#include "championship/SP_PlayerAttack.h"
#include "championship/SP_PlayerDamage.h"
#include "championship/SP_PlayerData.h"
#include "championship/SP_PlayerMove.h"
#include "championship/SP_PlayerSuond.h"
#include "championship/SP_SkillEffect.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/AutoDestroy.h"
#include "foundation/EventObjectSwitch.h"
#include "foundation/MyShadow.h"
#include "foundation/SP_Tags.h"

namespace {

// With the pivot at the bottom centre, an object's position is the point its feet stand on, and
// heights are measured up from there.
constexpr Vector2 kFeet{0.5f, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};
const char* const kSpark = "Prefabs/SP/Effect/hit";
const char* const kBigSpark = "Prefabs/SP/Effect/bigHit";

/// What sets the two fighters apart beyond their records.
struct FighterLook {
    PlayerType type;
    const char* name;
    /// Walking speeds along x and in depth, world units per second.
    float speedX, speedY;
    /// Flight speed of the third skill's projectile, world units per second.
    float projectileSpeed;
};

// LookOf picks rows by index, so PlayerA must stay first and PlayerB second.
constexpr FighterLook kFighters[] = {
    {PlayerType::PlayerA, "PlayerA", 3.0f, 2.0f, 6.0f},
    {PlayerType::PlayerB, "PlayerB", 3.6f, 2.4f, 8.0f},
};

// Seconds a projectile flies, and a spark shows.
constexpr float kProjectileLife = 1.4f;
constexpr float kSparkLife = 0.25f;

// Any value other than PlayerB gets PlayerA's row, the same fallback FighterPath uses, so look and
// path agree.
const FighterLook& LookOf(PlayerType player) {
    return player == PlayerType::PlayerB ? kFighters[1] : kFighters[0];
}

// The orders passed in stack the pictures: shadow -1, fighter 0, skill areas 6, projectile 7,
// sparks 8. A higher one is drawn in front.
SpriteRenderer* Picture(GameObject* go, const std::string& path, float w, float h, Vector2 pivot, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(path, 0, 0, w, h, pivot);
    sr->sortingOrder = order;
    return sr;
}

// A trigger reports overlaps without pushing bodies apart. Gravity is zeroed because the added
// rigidbody would otherwise pull the object down.
BoxCollider2D* Trigger(GameObject* go, Vector2 size, Vector2 offset) {
    go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->SetSize(size);
    box->SetOffset(offset);
    return box;
}

// A skill's hit area under "effect", hidden until the skill's animation shows it.
void HitArea(Scene& scene, Transform* parent, const std::string& name, const std::string& sprite, Vector2 at,
             Vector2 picture, Vector2 reach, bool knocksDown) {
    GameObject* area = scene.CreateObject(name, parent);
    area->transform.SetLocalPosition(at);
    Picture(area, sprite, picture.x, picture.y, kCentre, 6);
    Trigger(area, reach, {0, 0});
    auto* effect = area->AddComponent<SP_SkillEffect>();
    effect->canMove = false;
    effect->isBigTakeDamage = knocksDown;
}

GameObject* Fighter(Scene& scene, const FighterLook& look,
                    const std::shared_ptr<const AnimatorController>& controller) {
    const std::string name = look.name;
    const std::string art = "Sprites/SP/" + name;
    GameObject* fighter = scene.CreateObject("Player");
    fighter->tag = SP_Tags::Player;
    fighter->layer = LayerMask::NameToLayer("Hero");
    // The animator shows its frames on this renderer, keeping its size and foot pivot.
    Picture(fighter, art + "/idle_0", 110, 120, kFeet, 0);
    auto* body = fighter->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);  // on the floor; hops switch gravity on and off
    auto* box = fighter->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->SetSize({0.6f, 1.1f});
    // Half the box's height, so it reaches from the feet at 0 up to 1.1.
    box->SetOffset({0, 0.55f});
    auto* animator = fighter->AddComponent<Animator>();
    animator->SetController(controller);
    auto* voice = fighter->AddComponent<AudioSource>();

    // Supplies are taken, and depth judged, by the feet.
    GameObject* leg = scene.CreateObject("leg", &fighter->transform);
    leg->tag = SP_Tags::Player_Leg;
    // Copied from the root, so the root's layer has to be set before this line.
    leg->layer = fighter->layer;
    auto* feet = leg->AddComponent<BoxCollider2D>();
    feet->isTrigger = true;
    feet->SetSize({0.7f, 0.3f});
    // Again half the height: the feet box covers 0 to 0.3 above the ground point, and is slightly
    // wider than the body's 0.6.
    feet->SetOffset({0, 0.15f});

    GameObject* shadow = scene.CreateObject("shadow", &fighter->transform);
    Picture(shadow, "Sprites/hero/shadow", 80, 24, kCentre, -1);
    shadow->AddComponent<MyShadow>();

    GameObject* atkPos = scene.CreateObject("atkPos", &fighter->transform);
    atkPos->transform.SetLocalPosition({0.6f, 1.3f});

    Transform* effects = &scene.CreateObject("effect", &fighter->transform)->transform;
    // The first skill's area sits one level deeper, as "01" under this holder. The holder is what
    // gets switched off, while "01" stays active in itself and appears as soon as the holder does.
    GameObject* skill1 = scene.CreateObject("skill1_effect", effects);
    // Centred 0.8 ahead and 1.3 wide, the area reaches from 0.15 to 1.45 in front of the fighter,
    // so it strikes on one side.
    HitArea(scene, &skill1->transform, "01", art + "/effects/skill1_1", {0.8f, 0.6f}, {140, 120},
            {1.3f, 1.1f}, false);
    skill1->SetActive(false);
    // Centred on the fighter and 2.2 wide, this one reaches 1.1 to both sides, and it knocks down.
    HitArea(scene, effects, "skill2_effect", art + "/effects/skill2_2", {0, 0.4f}, {220, 120}, {2.2f, 1.0f},
            true);
    // HitArea returns nothing, so the new object is fetched by name; the two strings must match.
    effects->Find("skill2_effect")->gameObject->SetActive(false);

    auto* sound = fighter->AddComponent<SP_PlayerSuond>();
    sound->_audioSource = voice;
    const std::string clips = "Sound/SP/" + name + "/";
    sound->atk = AudioClip::Load(clips + "atk");
    sound->atk_big = AudioClip::Load(clips + "atk_big");
    sound->damage = AudioClip::Load(clips + "damage");
    sound->dead = AudioClip::Load(clips + "dead");
    sound->skill1 = AudioClip::Load(clips + "skill1");
    fighter->AddComponent<SP_PlayerData>()->infoPath = "/Infos/" + name + "/Info";
    auto* move = fighter->AddComponent<SP_PlayerMove>();
    move->_animator = animator;
    move->_rigidbody2D = body;
    move->moveSpeed_x = look.speedX;
    move->moveSpeed_y = look.speedY;
    fighter->AddComponent<SP_PlayerAttack>()->_animator = animator;
    fighter->AddComponent<SP_PlayerDamage>()->_animator = animator;
    fighter->AddComponent<EventObjectSwitch>();
    fighter->AddComponent<SP_CheckPos>();
    return fighter;
}

// The shot is a root object and not a child of the fighter, so it does not follow the fighter's
// moves. canMove is left at its default here, unlike in HitArea, which turns it off.
GameObject* Projectile(Scene& scene, const FighterLook& look) {
    GameObject* shot = scene.CreateObject(std::string(look.name) + "_skill3");
    Picture(shot, "Sprites/SP/" + std::string(look.name) + "/effects/skill3_0", 120, 80, kCentre, 7);
    Trigger(shot, {1.0f, 0.7f}, {0, 0});
    auto* effect = shot->AddComponent<SP_SkillEffect>();
    effect->speed = look.projectileSpeed;
    effect->isBigTakeDamage = true;
    // Speed times life gives the range: 6 x 1.4 = 8.4 units for PlayerA and 8 x 1.4 = 11.2 for
    // PlayerB.
    shot->AddComponent<AutoDestroy>()->time = kProjectileLife;
    return shot;
}

// Both sparks share one picture and differ in name and scale, the big one being drawn at 1.6 times
// the size.
GameObject* Spark(Scene& scene, const char* name, float size) {
    GameObject* spark = scene.CreateObject(name);
    Picture(spark, "Sprites/effects/hero_hit_1", 90, 90, kCentre, 8);
    spark->transform.SetLocalScale({size, size});
    spark->AddComponent<AutoDestroy>()->time = kSparkLife;
    return spark;
}

// Used for registering and for looking up, which keeps the two paths identical, such as
// "Prefabs/SP/Effect/PlayerA_skill3".
std::string ProjectilePath(const FighterLook& look) {
    return "Prefabs/SP/Effect/" + std::string(look.name) + "_skill3";
}

// A path that isn't registered yields a template with the path but no builder, so the list in
// FighterEffects keeps its length and its indexes.
Template Load(const std::string& path) {
    const Template* t = Resources::LoadTemplate(path);
    return t ? *t : Template{path, nullptr};
}

}  // namespace

const char* FighterPath(PlayerType player) {
    return player == PlayerType::PlayerB ? "Prefabs/SP/PlayerB" : "Prefabs/SP/PlayerA";
}

void RegisterFighterTemplates() {
    for (const FighterLook& look : kFighters) {
        const std::shared_ptr<const AnimatorController> controller =
            AnimatorControllerLoader::Load("Anim/SP/" + std::string(look.name));
        // The captures are copies, so the builder can outlive this loop. The controller is loaded
        // once per fighter and shared by the instances built from it.
        Resources::RegisterTemplate(FighterPath(look.type),
                                    [look, controller](Scene& s) { return Fighter(s, look, controller); });
        Resources::RegisterTemplate(ProjectilePath(look), [look](Scene& s) { return Projectile(s, look); });
    }
    Resources::RegisterTemplate(kSpark, [](Scene& s) { return Spark(s, "hit", 1); });
    Resources::RegisterTemplate(kBigSpark, [](Scene& s) { return Spark(s, "bigHit", 1.6f); });
}

// The empty first entry keeps the projectile at index 1, the spark at 2 and the big spark at 3;
// reordering would swap effects for those who pick them by number.
std::vector<Template> FighterEffects(PlayerType player) {
    return {Template{}, Load(ProjectilePath(LookOf(player))), Load(kSpark), Load(kBigSpark)};
}
