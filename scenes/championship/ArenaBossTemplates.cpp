/*
 * Turns a table of six bosses into the templates from which the championship arena spawns its
 * opponents. Registration stores a build function for each boss and effect; run with a scene, that
 * function puts together the objects, colliders and components. A boss looks up its effects while
 * it is being built, so they have to be registered by then. The template list and the portrait
 * list walk the same table, which keeps a boss and its picture at the same index.
 */
#include "scenes/championship/ArenaBossTemplates.h"

#include <memory>
#include <string>

#include "championship/SP_AutoPlaySound.h"
#include "championship/SP_BossAI.h"
#include "championship/SP_BossEffect.h"
#include "championship/SP_CheckPos.h"
#include "championship/SP_MainCamera.h"
#include "championship/SP_TriggerCallBack.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/AutoDestroy.h"
#include "foundation/MyShadow.h"
#include "foundation/SP_Tags.h"

namespace {

const char* const kPrefix = "Prefabs/SP/Boss/";

/// One boss: the figure it is drawn as, its picture's size in pixels, its difficulty, the blows
/// of its combo and the skills it picks from.
struct ArenaBossLook {
    int id;
    const char* figure;
    float width, height;
    BossType level;
    int attackCount, skillCount;
};

// The order is the ladder's, and both lists below follow it, so a boss record's `icon` has to
// change when a row moves. The id also forms the paths of the template, the animator controller
// and the portrait, so a new row needs resources under its number.
constexpr ArenaBossLook kBosses[] = {
    {3001, "Sprites/SP/Boss/3001", 170, 190, BossType::Easy, 2, 2},
    {3002, "Sprites/SP/Boss/3002", 210, 220, BossType::Easy, 2, 3},
    {3003, "Sprites/SP/Boss/3003", 180, 200, BossType::Meduim, 3, 3},
    {3004, "Sprites/SP/Boss/3004", 180, 210, BossType::Meduim, 3, 2},
    {3005, "Sprites/SP/Boss/3005", 140, 150, BossType::Hard, 2, 2},
    {3006, "Sprites/SP/Boss/3006", 105, 135, BossType::Hard, 3, 2},
};

// Boss 3006's effects: a bolt flying along the floor at the fighter's body, and a ground wave at
// its feet; seconds they last, and the bolt's speed in world units per second.
const char* const kBolt = "Prefabs/SP/Boss/3006_bolt";
const char* const kWave = "Prefabs/SP/Boss/3006_wave";
constexpr float kBoltLife = 1.6f, kWaveLife = 0.6f, kBoltSpeed = 6;

// Each effect sounds as it appears (unless sound is off) and shakes the camera hard when it
// reaches the fighter's body or feet.
GameObject* BossEffect(Scene& scene, const char* name, const char* sprite, const char* sound, Vector2 pixels,
                       Vector2 reach, SP_AtkObject hurts, bool flies, float life) {
    // `pixels` sizes the picture and `reach` the hit box, independently of each other, so a
    // redrawn effect keeps the area in which it hits until `reach` is changed too.
    GameObject* effect = scene.CreateObject(name);
    auto* sr = effect->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(sprite, 0, 0, pixels.x, pixels.y, {0.5f, 0.5f});
    sr->sortingOrder = 7;
    effect->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* box = effect->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->SetSize(reach);
    auto* e = effect->AddComponent<SP_BossEffect>();
    e->atkObject = hurts;
    e->isMove = flies;
    e->moveSpeed = kBoltSpeed;
    effect->AddComponent<AutoDestroy>()->time = life;
    auto* source = effect->AddComponent<AudioSource>();
    source->clip = AudioClip::Load(sound);
    source->playOnAwake = true;
    effect->AddComponent<SP_AutoPlaySound>();
    auto* trigger = effect->AddComponent<SP_TriggerCallBack>();
    // The shake waits for the same part of the fighter that the effect hurts: the body for the
    // bolt, the feet for the wave. A fighter whose feet are clear of the wave therefore sets off
    // no shake either.
    trigger->colliderType =
        hurts == SP_AtkObject::Player ? SP_ColliderObject::Player : SP_ColliderObject::Player_Leg;
    // The camera is looked up at the moment of the hit rather than captured, so an effect that
    // outlives it simply shakes nothing.
    trigger->OnTriggerStart = [] {
        if (SP_MainCamera* camera = SP_MainCamera::share.Get()) camera->ShakeBigZoom();
    };
    return effect;
}

std::vector<Template> EffectsOf(int id) {
    // Only boss 3006 brings effects; the others get an empty list. The order is fixed, bolt at 0
    // and wave at 1, and an unregistered one still takes its place as a template with a path but
    // no build function, so the indexes do not shift.
    if (id != 3006) return {};
    std::vector<Template> effects;
    for (const char* path : {kBolt, kWave}) {
        const Template* t = Resources::LoadTemplate(path);
        effects.push_back(t ? *t : Template{path, nullptr});
    }
    return effects;
}

// Figures drawn smaller than this stand as tall as it, pixels.
constexpr float kMinBossHeight = 190;
constexpr float kPixelsPerUnit = 100;

GameObject* Boss(Scene& scene, const ArenaBossLook& look,
                 const std::shared_ptr<const AnimatorController>& controller) {
    GameObject* boss = scene.CreateObject("Boss" + std::to_string(look.id));
    boss->tag = SP_Tags::Enemy;
    boss->layer = LayerMask::NameToLayer("Enemy");
    // A smaller figure is drawn at fewer pixels per unit (the facing flips the scale, so the size
    // lives in the sprite).
    const float grow = look.height < kMinBossHeight ? kMinBossHeight / look.height : 1;
    // Boss 3006 is 105 x 135 pixels, so grow = 190 / 135 = 1.41, which gives w = 1.48 and h = 1.9.
    // Boss 3002, at 220 pixels, keeps grow = 1 and stands 2.2 high. The colliders, the shadow and
    // the attack point below are derived from these two values.
    const float w = look.width * grow / kPixelsPerUnit,
                h = look.height * grow / kPixelsPerUnit;  // world units
    auto* sr = boss->AddComponent<SpriteRenderer>();
    // Dividing the pixels per unit by grow makes the drawing match w and h: for boss 3006, 100 /
    // 1.41 = 71, and 135 / 71 = 1.9. The pivot at the bottom middle puts the origin at the feet,
    // so the offsets below count upwards from the floor.
    sr->sprite = Sprite::Create(std::string(look.figure) + "/idle_0", 0, 0, look.width, look.height,
                                {0.5f, 0}, kPixelsPerUnit / grow);
    auto* body = boss->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    auto* box = boss->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    // Slimmer than the drawing and without its top fifth: with the centre at 0.4 h, a box 0.8 h
    // high reaches from the feet to 0.8 h.
    box->SetSize({w * 0.6f, h * 0.8f});
    box->SetOffset({0, h * 0.4f});
    auto* animator = boss->AddComponent<Animator>();
    animator->SetController(controller);
    boss->AddComponent<AudioSource>();

    // The feet are an object of their own because a tag belongs to a whole object: this way a hit
    // on them can be told from one on the body. Their box covers the lowest 0.3 units, whatever
    // the boss's size.
    GameObject* leg = scene.CreateObject("leg", &boss->transform);
    leg->tag = SP_Tags::Enemy_Leg;
    leg->layer = boss->layer;
    auto* feet = leg->AddComponent<BoxCollider2D>();
    feet->isTrigger = true;
    feet->SetSize({w * 0.6f, 0.3f});
    feet->SetOffset({0, 0.15f});

    GameObject* shadow = scene.CreateObject("shadow", &boss->transform);
    auto* shade = shadow->AddComponent<SpriteRenderer>();
    shade->sprite = Sprite::Create("Sprites/shadow", 0, 0, 160, 32, {0.5f, 0.5f});
    shade->sortingOrder = -1;
    // Stretches the 160 pixel shadow to 80% of the boss's width. For boss 3001, w = 1.7 gives 1.7
    // * 100 * 0.8 / 160 = 0.85, or 136 of the figure's 170 pixels.
    shadow->transform.SetLocalScale({w * kPixelsPerUnit * 0.8f / 160, 1});
    shadow->AddComponent<MyShadow>();

    GameObject* atkPos = scene.CreateObject("atkPos", &boss->transform);
    atkPos->transform.SetLocalPosition({w * 0.4f, h * 0.5f});

    auto* ai = boss->AddComponent<SP_BossAI>();
    ai->EnemyLevel = look.level;
    ai->AttackCount = look.attackCount;
    ai->SkillCount = look.skillCount;
    ai->effects = EffectsOf(look.id);
    ai->sound_atk = AudioClip::Load("Sound/SP/boss/atk");
    ai->_animator = animator;
    ai->_rigidbody2D = body;
    ai->sound_dead = AudioClip::Load("Sound/SP/boss/dead");
    boss->AddComponent<SP_CheckPos>();
    return boss;
}

}  // namespace

void RegisterArenaBossTemplates() {
    Resources::RegisterTemplate(kBolt, [](Scene& s) {
        return BossEffect(s, "3006_bolt", "Sprites/boss/2002/bolt0", "Sound/boss/shu", {80, 30}, {0.8f, 0.4f},
                          SP_AtkObject::Player, true, kBoltLife);
    });
    Resources::RegisterTemplate(kWave, [](Scene& s) {
        return BossEffect(s, "3006_wave", "Sprites/boss/2002/shockwave", "Sound/boss/bomb", {300, 80},
                          {2.6f, 0.5f}, SP_AtkObject::Player_Leg, false, kWaveLife);
    });
    for (const ArenaBossLook& look : kBosses) {
        const std::string id = std::to_string(look.id);
        // Loaded once here and captured by the build function, so every copy of this boss shares
        // one controller. The look is captured by value as well, so the function does not depend
        // on the loop variable.
        const std::shared_ptr<const AnimatorController> controller =
            AnimatorControllerLoader::Load("Anim/SP/Boss/" + id);
        Resources::RegisterTemplate(kPrefix + id,
                                    [look, controller](Scene& s) { return Boss(s, look, controller); });
    }
}

std::vector<Template> ArenaBossTemplates() {
    std::vector<Template> bosses;
    for (const ArenaBossLook& look : kBosses) {
        const std::string path = kPrefix + std::to_string(look.id);
        // A boss that is not registered still fills its slot, with a path and no build function,
        // so the bosses after it keep their place in the ladder.
        const Template* t = Resources::LoadTemplate(path);
        bosses.push_back(t ? *t : Template{path, nullptr});
    }
    return bosses;
}

std::vector<SpriteRef> ArenaBossIcons() {
    std::vector<SpriteRef> icons;
    for (const ArenaBossLook& look : kBosses)
        icons.push_back(Sprite::Create("UI/boss/boss_" + std::to_string(look.id)));
    return icons;
}
