#pragma once
#include <iterator>
#include <vector>

#include "campaign/hero/HeroEffect.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class GameObject;
class Image;
class Scene;
class Text;
class VirtualJoystick;

/// Registers the campaign hero ("Prefabs/Hero") and its six effects ("Prefabs/Effect/hero0" to
/// "hero5": hit spark, skill 1 projectile, skill 2 slash, skill 3 opening, veil and full-screen
/// effect). Call once at start-up, before a battle scene is built.
void RegisterHeroTemplates();

/// Resource paths of the hero's templates.
namespace HeroPaths {
inline constexpr const char* kHero = "Prefabs/Hero";
inline constexpr const char* kEffects[] = {"Prefabs/Effect/hero0", "Prefabs/Effect/hero1",
                                           "Prefabs/Effect/hero2", "Prefabs/Effect/hero3",
                                           "Prefabs/Effect/hero4", "Prefabs/Effect/hero5"};
static_assert(std::size(kEffects) == HeroEffect::kCount, "one template per hero effect index");
/// Where a battle puts the hero: near the left end of the band, on the floor.
inline constexpr Vector2 kStart{0, -1.45f};
}  // namespace HeroPaths

/// What the battle screen hands the hero: its joystick and the HP and MP bars and texts.
struct HeroSceneRefs {
    Weak<VirtualJoystick> joystick;
    Weak<Image> hp_bar;
    Weak<Image> mp_bar;
    Weak<Text> hp_text;
    Weak<Text> mp_text;
};

/// Places the hero in a battle scene being built: a copy of "Prefabs/Hero" at `position` with the
/// screen's pieces wired in. The scene must also hold (before the build ends) the battle manager,
/// the character registry, the spawning front with the hero effects (HeroEffects()), the camera,
/// the hero profile and skill managers, the skill hub (HeroControl2D) and the buttons
/// "Canvas/HeroControl/btn_attack" and "Canvas/HeroControl/ShortCut1" to "ShortCut3". Returns
/// nullptr (logged) when the template is not registered.
GameObject* PlaceHero(Scene& scene, Vector2 position, const HeroSceneRefs& refs);

/// The six hero effect templates in index order, for SpawnManager::heroEffects.
std::vector<Template> HeroEffects();
