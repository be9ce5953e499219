#include "scenes/championship/ArenaBossTemplates.h"

#include <memory>
#include <string>

#include "championship/SP_BossAI.h"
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
#include "foundation/MyShadow.h"
#include "foundation/SP_Tags.h"

namespace {

const char* const kPrefix = "Prefabs/SP/Boss/";

/// One boss: the figure it is drawn as, its picture's size in pixels, and its difficulty.
struct ArenaBossLook {
    int id;
    const char* figure;
    float width, height;
    BossType level;
};

constexpr ArenaBossLook kBosses[] = {
    {3001, "Sprites/boss/2001", 170, 190, BossType::Easy},
    {3002, "Sprites/boss/2002", 210, 220, BossType::Easy},
    {3003, "Sprites/boss/2003", 180, 200, BossType::Meduim},
    {3004, "Sprites/boss/2004", 180, 210, BossType::Meduim},
    {3005, "Sprites/enemy/1003", 140, 150, BossType::Hard},
    {3006, "Sprites/enemy/1004", 105, 135, BossType::Hard},
};

// Figures drawn smaller than this stand as tall as it, pixels.
constexpr float kMinBossHeight = 190;
constexpr float kPixelsPerUnit = 100;

GameObject* Boss(Scene& scene, const ArenaBossLook& look,
                 const std::shared_ptr<AnimatorController>& controller) {
    GameObject* boss = scene.CreateObject("Boss" + std::to_string(look.id));
    boss->tag = SP_Tags::Enemy;
    boss->layer = LayerMask::NameToLayer("Enemy");
    // A smaller figure is drawn at fewer pixels per unit (the facing flips the scale, so the size
    // lives in the sprite).
    const float grow = look.height < kMinBossHeight ? kMinBossHeight / look.height : 1;
    const float w = look.width * grow / kPixelsPerUnit,
                h = look.height * grow / kPixelsPerUnit;  // world units
    auto* sr = boss->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(std::string(look.figure) + "/idle_0", 0, 0, look.width, look.height,
                                {0.5f, 0}, kPixelsPerUnit / grow);
    auto* body = boss->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    auto* box = boss->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->SetSize({w * 0.6f, h * 0.8f});
    box->SetOffset({0, h * 0.4f});
    auto* animator = boss->AddComponent<Animator>();
    animator->SetController(controller);
    boss->AddComponent<AudioSource>();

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
    shadow->transform.SetLocalScale({w * kPixelsPerUnit * 0.8f / 160, 1});
    shadow->AddComponent<MyShadow>();

    GameObject* atkPos = scene.CreateObject("atkPos", &boss->transform);
    atkPos->transform.SetLocalPosition({w * 0.4f, h * 0.5f});

    auto* ai = boss->AddComponent<SP_BossAI>();
    ai->EnemyLevel = look.level;
    ai->_animator = animator;
    ai->_rigidbody2D = body;
    ai->sound_dead = AudioClip::Load("Sound/SP/boss/dead");
    return boss;
}

}  // namespace

void RegisterArenaBossTemplates() {
    for (const ArenaBossLook& look : kBosses) {
        const std::string id = std::to_string(look.id);
        const std::shared_ptr<AnimatorController> controller =
            AnimatorControllerLoader::Load("Anim/SP/Boss/" + id);
        Resources::RegisterTemplate(kPrefix + id,
                                    [look, controller](Scene& s) { return Boss(s, look, controller); });
    }
}

std::vector<Template> ArenaBossTemplates() {
    std::vector<Template> bosses;
    for (const ArenaBossLook& look : kBosses) {
        const std::string path = kPrefix + std::to_string(look.id);
        const Template* t = Resources::LoadTemplate(path);
        bosses.push_back(t ? *t : Template{path, nullptr});
    }
    return bosses;
}

std::vector<SpriteRef> ArenaBossIcons() {
    // Until each boss has its portrait, the bar shows the boss mark.
    return std::vector<SpriteRef>(std::size(kBosses), Sprite::Create("UI/boss/icon_boss"));
}
