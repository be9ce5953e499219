/*
 * Builds the hero and its effects in code and registers each builder under a resource path.
 * Registration loads the animator controller and cuts the sequence pictures once; the registered
 * builders capture them, so all copies share them. HeroEffects and PlaceHero look the templates up
 * by path, so RegisterHeroTemplates has to run before either finds anything. PlaceHero then makes
 * a copy inside an open build and wires in the battle screen's pieces before closing it.
 */
#include "scenes/campaign/HeroTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "campaign/battle/CheckOrder.h"
#include "campaign/battle/HitStop.h"
#include "campaign/hero/HeroAttack.h"
#include "campaign/hero/HeroDamage.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/hero/HeroMove.h"
#include "campaign/hero/SkillEffect01.h"
#include "campaign/hero/SkillEffect02.h"
#include "campaign/hero/SkillEffect03.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenAlpha.h"
#include "foundation/MyShadow.h"
#include "foundation/Tags.h"

namespace {

// A pivot at the bottom middle puts an object's position at the soles of its feet, which is what
// the collider offsets below count on.
constexpr Vector2 kFeet{0.5f, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};

// Takes the sprite by value and moves it into the renderer, so a caller such as Sequence keeps its
// own reference for the next copy.
SpriteRenderer* Body(GameObject* go, SpriteRef sprite, const char* layer, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->SetSortingLayerName(layer);
    sr->sortingOrder = order;
    return sr;
}

// Makes a new sprite on each call, which suits pictures used once per object; repeated ones go
// through the overload above with a shared sprite.
SpriteRenderer* Body(GameObject* go, const std::string& path, float w, float h, Vector2 pivot,
                     const char* layer, int order) {
    return Body(go, Sprite::Create(path, 0, 0, w, h, pivot), layer, order);
}

// Components are made before the scripts that use them, because the scripts are handed their
// pointers at the end. The three child objects follow the hero through its transform.
GameObject* Hero(Scene& scene, const std::shared_ptr<const AnimatorController>& controller) {
    GameObject* hero = scene.CreateObject("Hero");
    hero->tag = Tags::Hero;
    hero->layer = LayerMask::NameToLayer("Hero");
    // The animator shows its frames on this renderer, keeping its size and foot pivot.
    Body(hero, "Sprites/hero/idle_0", 110, 120, kFeet, "Default", 0);
    auto* body = hero->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);  // on the floor; hops switch gravity on and off
    auto* box = hero->AddComponent<BoxCollider2D>();
    box->SetSize({0.6f, 1.1f});
    // Half the height, so the box runs from y 0 to 1.1 and its bottom edge lies on the foot pivot.
    box->SetOffset({0, 0.55f});
    auto* animator = hero->AddComponent<Animator>();
    animator->SetController(controller);
    auto* voice = hero->AddComponent<AudioSource>();

    // Coins and potions are taken by the feet, not the whole body.
    GameObject* pick = scene.CreateObject("HeroPick", &hero->transform);
    // The tag tells this box from the body in contacts, while the shared layer keeps it under the
    // same layer rules as the hero.
    pick->tag = Tags::HeroPick;
    pick->layer = hero->layer;
    auto* reach = pick->AddComponent<BoxCollider2D>();
    // A trigger reports overlaps without pushing, so items do not block the hero's walk.
    reach->isTrigger = true;
    reach->SetSize({0.8f, 0.5f});
    // Spans y 0 to 0.5. At 0.8 wide it reaches 0.1 further than the body on either side.
    reach->SetOffset({0, 0.25f});

    GameObject* shadow = scene.CreateObject("shadow", &hero->transform);
    // One order below the body's 0 in the same layer, so the hero is drawn over the shadow.
    Body(shadow, "Sprites/hero/shadow", 80, 24, kCentre, "Default", -1);
    shadow->AddComponent<MyShadow>();

    // Where the skill effects leave the hero's hands; mirrors with the hero.
    GameObject* hitPos = scene.CreateObject("hitPos", &hero->transform);
    hitPos->transform.SetLocalPosition({0.6f, 0.6f});

    hero->AddComponent<CheckOrder>();
    auto* date = hero->AddComponent<HeroDate>();
    date->_audioSource = voice;
    auto* move = hero->AddComponent<HeroMove>();
    move->_rigidbody2D = body;
    move->_animator = animator;
    hero->AddComponent<HeroAttack>()->hitPos = &hitPos->transform;
    hero->AddComponent<HeroDamage>();
    hero->AddComponent<HitStop>();
    return hero;
}

// A picture sequence (SkillEffect03): `frames` children shown 0.1 s each, then the effect goes.
// Its names and pictures are made once and shared by every copy: the hit spark is made for every
// blow that lands.
struct SequenceParts {
    std::string name;
    // frameNames[i] belongs to frames[i]; Sequence walks both with one index, so they must stay
    // the same length.
    std::vector<std::string> frameNames;
    std::vector<SpriteRef> frames;
    // Held as a bare pointer for as long as the template is registered, so pass a string literal
    // or something that lives as long.
    const char* layer;
    int order;
};

// Numbers the pictures from 0: "hero_hit" with 3 frames gives hero_hit_0 to hero_hit_2, read from
// "Sprites/effects/". The same names serve the child objects.
SequenceParts SequenceOf(const std::string& name, int frames, float w, float h, const char* layer,
                         int order) {
    SequenceParts parts{name, {}, {}, layer, order};
    for (int i = 0; i < frames; ++i) {
        parts.frameNames.push_back(name + "_" + std::to_string(i));
        // Reads the name just pushed with back(), so the push above has to come first.
        parts.frames.push_back(
            Sprite::Create("Sprites/effects/" + parts.frameNames.back(), 0, 0, w, h, kCentre));
    }
    return parts;
}

// Runs for each copy, so it creates only objects and renderers and takes names and pictures from
// the shared parts.
GameObject* Sequence(Scene& scene, const SequenceParts& parts) {
    GameObject* effect = scene.CreateObject(parts.name);
    effect->tag = Tags::HeroEffect;
    auto* sequence = effect->AddComponent<SkillEffect03>();
    for (size_t i = 0; i < parts.frames.size(); ++i) {
        GameObject* frame = scene.CreateObject(parts.frameNames[i], &effect->transform);
        Body(frame, parts.frames[i], parts.layer, parts.order);
        // Every frame starts hidden; otherwise all the pictures would show on top of each other at
        // the start.
        frame->SetActive(false);
        // Added in picture order, so the position in effects is also the frame number.
        sequence->effects.emplace_back(frame);
    }
    return effect;
}

GameObject* Skill1Projectile(Scene& scene) {
    GameObject* wave = scene.CreateObject("hero_skill1");
    wave->tag = Tags::HeroEffect;
    Body(wave, "Sprites/effects/hero_skill1", 90, 60, kCentre, "Default", 7);
    // Without gravity the wave keeps its height as it flies.
    wave->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* blade = wave->AddComponent<BoxCollider2D>();
    blade->isTrigger = true;
    blade->SetSize({0.8f, 0.6f});
    auto* projectile = wave->AddComponent<SkillEffect01>();
    // At 7 units a second for 1.2 s the wave covers 8.4 units, so speed and lifeTime set the range
    // together; change one and the reach changes too.
    projectile->speed = 7;
    projectile->lifeTime = 1.2f;  // about a screen's width
    return wave;
}

// Makes one large dark picture that starts invisible, with a fade that takes it to three-quarters
// opaque. SkillEffect02 gets both the tween and the renderer.
GameObject* Veil(Scene& scene) {
    GameObject* veil = scene.CreateObject("hero_skill3_fog");
    veil->tag = Tags::HeroEffect;
    // Wider than the view at either framing.
    SpriteRenderer* dark =
        Body(veil, "Sprites/effects/hero_skill3_fog", 1000, 560, kCentre, "ForeGround", 50);
    // The colour is fixed here and alpha starts at 0, matching the tween's from, so the fade
    // begins without a jump.
    dark->color = {0.05f, 0.02f, 0.1f, 0};
    auto* fadeIn = veil->AddComponent<TweenAlpha>();
    // The tween waits to be started instead of running as soon as the object appears.
    fadeIn->playOnStart = false;
    fadeIn->duration = 0.3f;
    fadeIn->from = 0;
    fadeIn->to = 0.75f;
    // The callback is stored in the tween and may outlive the renderer, so it holds a weak handle
    // and does nothing once the renderer is gone.
    Weak<SpriteRenderer> shade = dark;
    fadeIn->setAlpha = [shade](float a) {
        if (SpriteRenderer* sr = shade.Get()) sr->color.a = a;
    };
    auto* fog = veil->AddComponent<SkillEffect02>();
    fog->_tweens.emplace_back(fadeIn);
    fog->srs.emplace_back(dark);
    return veil;
}

}  // namespace

// The order of kEffects is the effect index, so each builder has to be registered under the slot
// that its users expect.
void RegisterHeroTemplates() {
    const std::shared_ptr<const AnimatorController> controller = AnimatorControllerLoader::Load("Anim/hero");
    // The lambda holds a shared_ptr copy, which keeps the controller alive after this function
    // returns.
    Resources::RegisterTemplate(HeroPaths::kHero, [controller](Scene& s) { return Hero(s, controller); });
    // The capture calls SequenceOf now, at registration; the lambda body runs later for each copy
    // and only reads the parts.
    Resources::RegisterTemplate(
        HeroPaths::kEffects[0],
        [parts = SequenceOf("hero_hit", 3, 90, 90, "Default", 8)](Scene& s) { return Sequence(s, parts); });
    Resources::RegisterTemplate(HeroPaths::kEffects[1], Skill1Projectile);
    Resources::RegisterTemplate(HeroPaths::kEffects[2],
                                [parts = SequenceOf("hero_skill2", 4, 260, 180, "Default", 7)](Scene& s) {
                                    return Sequence(s, parts);
                                });
    Resources::RegisterTemplate(HeroPaths::kEffects[3],
                                [parts = SequenceOf("hero_skill3_open", 5, 160, 200, "Default", 7)](
                                    Scene& s) { return Sequence(s, parts); });
    Resources::RegisterTemplate(HeroPaths::kEffects[4], Veil);
    // Order 60 in the "ForeGround" layer places this over the veil, which has 50 in the same
    // layer. Its 8 frames last 0.8 s.
    Resources::RegisterTemplate(HeroPaths::kEffects[5],
                                [parts = SequenceOf("hero_skill3_screen", 8, 860, 480, "ForeGround", 60)](
                                    Scene& s) { return Sequence(s, parts); });
}

std::vector<Template> HeroEffects() {
    std::vector<Template> effects;
    for (const char* path : HeroPaths::kEffects) {
        const Template* t = Resources::LoadTemplate(path);
        // A path that is not registered still gets an entry, with no builder, so the later effects
        // keep their index.
        effects.push_back(t ? *t : Template{path, nullptr});
    }
    return effects;
}

GameObject* PlaceHero(Scene& scene, Vector2 position, const HeroSceneRefs& refs) {
    const Template* recipe = Resources::LoadTemplate(HeroPaths::kHero);
    // Checked before BeginBuild, so this early return leaves no build open.
    if (!recipe) {
        Log::Error(
            "PlaceHero: \"Prefabs/Hero\" is not registered (RegisterHeroTemplates); no hero in this battle");
        return nullptr;
    }
    // Opened here so the screen's pieces are in place before the hero wakes.
    scene.BeginBuild();
    GameObject* hero = scene.Instantiate(*recipe, position);
    // A failed copy skips the wiring but still reaches EndBuild, so each BeginBuild is matched.
    if (hero) {
        // The template cannot know the screen's widgets, so they are set on the finished copy,
        // found by component.
        if (HeroMove* move = hero->GetComponent<HeroMove>()) move->_joystick = refs.joystick;
        if (HeroDate* date = hero->GetComponent<HeroDate>()) {
            date->hp_bar = refs.hp_bar;
            date->mp_bar = refs.mp_bar;
            date->hp_text = refs.hp_text;
            date->mp_text = refs.mp_text;
        }
    }
    scene.EndBuild();
    return hero;
}
