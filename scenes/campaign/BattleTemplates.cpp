/*
 * Builds the battle's small objects in code (floating tips, map tile, pick-ups, bomb, blast, cask)
 * and registers a builder for each under a resource path. A builder creates a new root in the
 * scene it is given, attaches components and children, and returns that root.
 * RegisterBattleTemplates ties them together: it loads the animation controllers up front, binds
 * them into the bomb and cask builders, and hands the bomb the blast's template.
 */
#include "scenes/campaign/BattleTemplates.h"

#include <memory>
#include <string>

#include "campaign/battle/Bomb.h"
#include "campaign/battle/Casks.h"
#include "campaign/battle/Coin.h"
#include "campaign/battle/Drug.h"
#include "campaign/battle/Explosion.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AutoDestroy.h"
#include "foundation/Tags.h"

namespace {

using namespace BattlePaths;

// Pivots are fractions of the picture's size. With kFeet an object's position is the middle of its
// bottom edge, so props stand on the point where they are placed; kCentre lets the blast spread
// around its position.
constexpr Vector2 kFeet{0.5f, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};

// A picture of `w` x `h` pixels; until its art exists it draws as a labelled placeholder that size.
SpriteRef Picture(const std::string& path, float w, float h, Vector2 pivot) {
    return Sprite::Create(path, 0, 0, w, h, pivot);
}

// The sprite may be null, as for the map tile, which gets its picture later. Orders on the default
// layer stack the props: cask 0, coin and bomb 2, potion 3, blast 5.
SpriteRenderer* Body(GameObject* go, SpriteRef sprite, const char* layer = "Default", int order = 0) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->SetSortingLayerName(layer);
    sr->sortingOrder = order;
    return sr;
}

// A text tip: a UI rectangle holding an outlined number.
// A floating number's outline: thick and near black, so it reads on sky, stone and grass alike.
constexpr Vector2 kTipOutline{3, 3};  // design pixels
constexpr Color kTipOutlineColor{0.08f, 0.04f, 0.02f, 1};

// The root carries only a rectangle; the Text sits on the child "text", so code that fills in the
// number must reach the child. No string is set here.
GameObject* TextTip(Scene& scene, const char* name, Color color, float size) {
    GameObject* tip = scene.CreateObject(name);
    tip->AddComponent<RectTransform>()->SetSizeDelta({220, 60});
    GameObject* label = scene.CreateObject("text", &tip->transform);
    label->AddComponent<RectTransform>()->SetSizeDelta({220, 60});
    auto* text = label->AddComponent<Text>();
    text->fontSize = size;
    text->bold = true;
    text->color = color;
    text->alignment = TextAlign::Center;
    text->verticalAlignment = TextVerticalAlign::Middle;
    text->effect = TextEffect::Outline;
    text->effectDistance = kTipOutline;
    text->effectColor = kTipOutlineColor;
    // Keeps a floating number from catching clicks or touches meant for controls under it.
    text->raycastTarget = false;
    return tip;
}

// Same root and child shape as TextTip. The Image on the child "image" gets no sprite here.
GameObject* ImageTip(Scene& scene) {
    GameObject* tip = scene.CreateObject("tips_image");
    tip->AddComponent<RectTransform>()->SetSizeDelta({64, 64});
    GameObject* picture = scene.CreateObject("image", &tip->transform);
    picture->AddComponent<RectTransform>()->SetSizeDelta({64, 64});
    auto* image = picture->AddComponent<Image>();
    image->raycastTarget = false;
    return tip;
}

GameObject* MapTile(Scene& scene) {
    GameObject* tile = scene.CreateObject("tile");
    Body(tile, nullptr, "BackGround", -100);
    return tile;
}

// The collider is a trigger, so a coin reports contact without blocking movement.
GameObject* CoinPickup(Scene& scene) {
    GameObject* coin = scene.CreateObject("coin");
    Body(coin, Picture("Sprites/items/coin", 36, 36, kFeet), "Default", 2);
    coin->AddComponent<CircleCollider2D>()->isTrigger = true;
    coin->AddComponent<Coin>()->sound = AudioClip::Load("Sound/coin");
    return coin;
}

// A potion: the pooled object holds the pick-up, which removes its parent when taken.
GameObject* DrugPickup(Scene& scene, int id) {
    // The id drives the name, the picture and the effect: an id of 3 would give "drug3",
    // "Sprites/items/drug_3" and Drug::id 3.
    GameObject* root = scene.CreateObject("drug" + std::to_string(id));
    GameObject* item = scene.CreateObject("item", &root->transform);
    Body(item, Picture("Sprites/items/drug_" + std::to_string(id), 40, 48, kFeet), "Default", 3);
    auto* box = item->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    // World units: the 40 x 48 picture at 100 pixels per unit. The offset is half the height (0.48
    // / 2), so the box rises from the feet instead of straddling them.
    box->SetSize({0.4f, 0.48f});
    box->SetOffset({0, 0.24f});
    auto* drug = item->AddComponent<Drug>();
    drug->id = id;
    drug->sound = AudioClip::Load("Sound/drug");
    return root;
}

GameObject* ExplosionBlast(Scene& scene) {
    GameObject* blast = scene.CreateObject("explosion");
    Body(blast, Picture("Sprites/effects/explosion", 170, 170, kCentre), "Default", 5);
    auto* reach = blast->AddComponent<CircleCollider2D>();
    reach->isTrigger = true;
    // A reach 1.6 units across, just inside the 170 pixel picture at 100 pixels per unit. Change
    // the two together so the blast hits where it is seen.
    reach->SetRadius(0.8f);
    blast->AddComponent<Explosion>();
    blast->AddComponent<AutoDestroy>()->time = 0.5f;
    return blast;
}

// The bomb holds a template, not a live blast, so no explosion object exists until one is spawned
// from it.
GameObject* BombProp(Scene& scene, const std::shared_ptr<const AnimatorController>& fuse,
                     const Template& explosion) {
    GameObject* bomb = scene.CreateObject("bomb");
    Body(bomb, Picture("Sprites/items/bomb_0", 48, 48, kFeet), "Default", 2);
    auto* b = bomb->AddComponent<Bomb>();
    b->explosion = explosion;
    b->sound_bomb = AudioClip::Load("Sound/bomb");
    // The lifetime below must outlast the clip's explosion: 1.0 - 0.875 leaves 0.125 s. At 0.875 s
    // or less the bomb could vanish before it goes off.
    bomb->AddComponent<Animator>()->SetController(fuse);
    // The fuse clip explodes at 0.875 s; the bomb itself goes just after.
    bomb->AddComponent<AutoDestroy>()->time = 1.0f;
    return bomb;
}

GameObject* CaskProp(Scene& scene, const std::shared_ptr<const AnimatorController>& breakClip) {
    GameObject* cask = scene.CreateObject("casks");
    cask->layer = LayerMask::NameToLayer("Casks");
    cask->tag = Tags::Casks;
    // Covers only the cask's base, from 0 to 0.3 units up, while the picture is 76 pixels tall.
    // Unlike the pick-ups, it is not made a trigger.
    auto* box = cask->AddComponent<BoxCollider2D>();
    box->SetSize({0.6f, 0.3f});
    box->SetOffset({0, 0.15f});
    auto* animator = cask->AddComponent<Animator>();
    animator->SetController(breakClip);
    // Off at the start, so the break clip does not play on spawn; the cask stays whole until the
    // animator is enabled.
    animator->SetEnabled(false);
    auto* sound = cask->AddComponent<AudioSource>();
    sound->clip = AudioClip::Load("Sound/casks");
    cask->AddComponent<Casks>();
    GameObject* body = scene.CreateObject("body", &cask->transform);
    Body(body, Picture("Sprites/props/cask", 64, 76, kFeet));
    return cask;
}

}  // namespace

// The controllers are loaded during this call, not at the first spawn, so resource loading must
// already work when it runs.
void RegisterBattleTemplates() {
    Resources::RegisterTemplate("Prefabs/tips", [](Scene& s) {
        return TextTip(s, "tips", {1, 0.96f, 0.45f, 1}, 40);
    });
    Resources::RegisterTemplate("Prefabs/tips_hero",
                                [](Scene& s) { return TextTip(s, "tips_hero", Color::White(), 28); });
    Resources::RegisterTemplate("Prefabs/tips_image", ImageTip);
    // The arena fighter's numbers: health gained (drawn in the colour asked for) and lost.
    Resources::RegisterTemplate("Prefabs/tips_hero_addHP",
                                [](Scene& s) { return TextTip(s, "tips_hero_addHP", Color::White(), 30); });
    Resources::RegisterTemplate("Prefabs/tips_hero_costHP", [](Scene& s) {
        return TextTip(s, "tips_hero_costHP", {1, 0.3f, 0.25f, 1}, 30);
    });
    Resources::RegisterTemplate(kMapTile, MapTile);
    Resources::RegisterTemplate(kCoin, CoinPickup);
    // The id is captured by value because the builder outlives the loop variable.
    for (int id : kDrugIds)
        Resources::RegisterTemplate(kDrugPrefix + std::to_string(id),
                                    [id](Scene& s) { return DrugPickup(s, id); });

    // Animation definitions are read once and shared by every copy.
    const std::shared_ptr<const AnimatorController> fuse = AnimatorControllerLoader::Load("Anim/bomb");
    const std::shared_ptr<const AnimatorController> caskBreak = AnimatorControllerLoader::Load("Anim/casks");
    // One template serves both the kExplosion path and the bomb, so a blast is built the same way
    // from either.
    const Template explosion{kExplosion, ExplosionBlast};
    Resources::RegisterTemplate(kExplosion, explosion.build);
    // Captured by value: the copies keep the shared controller and the template alive after this
    // function returns, where references would dangle.
    Resources::RegisterTemplate(kBomb, [fuse, explosion](Scene& s) { return BombProp(s, fuse, explosion); });
    Resources::RegisterTemplate(kCasks, [caskBreak](Scene& s) { return CaskProp(s, caskBreak); });
}
