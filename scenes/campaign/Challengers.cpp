#include "scenes/campaign/Challengers.h"

#include <string>
#include <vector>

#include "campaign/enemies/BossChallenge.h"
#include "campaign/enemies/BossChanllengeManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/MyShadow.h"
#include "foundation/OrlinAnimation.h"
#include "scenes/campaign/ActorFrames.h"

namespace {

/// What sets one challenger apart. Pictures are in pixels (100 to a world unit), feet at the
/// bottom centre; places in world units.
struct ChallengerLook {
    const char* name;
    float width, height;
    /// Where it waits off the right edge of the first screen (the hero starts at x 0).
    Vector2 start;
    /// It stops this near the hero, world units: close enough to stand inside the first screen.
    float disMin;
    /// Where its skill's effect appears, local units in front of it.
    Vector2 atkPos;
    /// The effect's picture size in pixels and its number of frames.
    Vector2 effectSize;
    int effectFrames;
    std::vector<std::string> lines;
};

const ChallengerLook kChallengers[] = {
    {"Mei",
     150,
     165,
     {7.5f, -1.15f},
     2.6f,
     {0.6f, 0.9f},
     {220, 220},
     4,
     {"Ha! So you're the new fist on this street.",
      "I'm Mei of the Red Fans. The Lantern Gang owns every road from here to the river.",
      "Walk on, and the old man of the hive will be waiting for you.", "Keep up if you can, rookie!"}},
    {"Gong",
     175,
     185,
     {7.5f, -1.1f},
     2.8f,
     {0.5f, 0.2f},
     {300, 140},
     4,
     {"Stop there. I am Brother Gong of the Iron Bell.",
      "My palm rings the ground like a temple bell. Hear it?",
      "Past the bridge the horned one waits. He breaks stronger men than you.",
      "Walk softly, stranger. Or do not walk at all."}},
    {"Crow",
     150,
     165,
     {7.5f, -1.2f},
     2.6f,
     {0.6f, 0.9f},
     {200, 200},
     4,
     {"Two chiefs beaten... The night has noticed you.", "I am Crow. I go where the swordsman sends me.",
      "His blade has never missed. Yours will break.", "Run home while the smoke still hides you."}},
    {"Huo",
     195,
     185,
     {7.5f, -1.1f},
     2.8f,
     {0.8f, 0.9f},
     {240, 240},
     4,
     {"So you are the one who cut down the swordsman.",
      "I am Huo, spear of the Lantern Court. My flame answers to the sorcerer.",
      "He waits at the end of the road, and his fire never dies.",
      "Go on, then. Burn bright before you burn out!"}},
};

std::string Folder(const ChallengerLook& look) {
    return std::string("Sprites/challenger/") + look.name + "/";
}

/// The skill's show: the look's effect frames played once about their centre, in front of actors.
Template SkillEffect(const ChallengerLook& look) {
    const std::string folder = Folder(look);
    const std::string path = std::string("Prefabs/Challenger/") + look.name + "_skill";
    const Vector2 size = look.effectSize;
    const int frames = look.effectFrames;
    return {path, [folder, size, frames](Scene& scene) {
                GameObject* go = scene.CreateObject("challenger_skill");
                auto* renderer = go->AddComponent<SpriteRenderer>();
                renderer->SetSortingLayerName("ForeGround");
                auto* sequence = go->AddComponent<OrlinAnimation>();
                for (int i = 0; i < frames; ++i)
                    sequence->sprites.push_back(Sprite::Create(folder + "effect_" + std::to_string(i), 0, 0,
                                                               size.x, size.y, {0.5f, 0.5f}));
                sequence->speed = 10;
                renderer->sprite = sequence->sprites.front();
                return go;
            }};
}

GameObject* BuildChallenger(Scene& scene, Transform* parent, const ChallengerLook& look) {
    GameObject* go = scene.CreateObject(look.name, parent);
    go->transform.SetPosition(look.start);
    // It comes in from the right, facing the hero, and does not turn until it leaves.
    go->transform.SetLocalScale({-1, 1});

    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Create(Folder(look) + "idle_0", 0, 0, look.width, look.height, {0.5f, 0});
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(AnimatorControllerLoader::Load(std::string("Anim/challenger/") + look.name));
    ShowFramesAtSize(animator, renderer, look.width, look.height);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);

    GameObject* shadow = scene.CreateObject("shadow", &go->transform);
    auto* shadowSprite = shadow->AddComponent<SpriteRenderer>();
    // The actors' shadow picture, stretched to the challenger's width.
    shadowSprite->sprite = Sprite::Create("Sprites/shadow", 0, 0, 160, 32, {0.5f, 0.5f});
    shadow->transform.SetLocalScale({look.width * 0.8f / 160, 30.0f / 32});
    shadowSprite->sortingOrder = -100;
    shadow->AddComponent<MyShadow>();
    scene.CreateObject("atkPos", &go->transform)->transform.SetLocalPosition(look.atkPos);

    auto* challenge = go->AddComponent<BossChallenge>();
    challenge->dis_min = look.disMin;
    challenge->chatContents = look.lines;
    challenge->skillEffect = SkillEffect(look);
    challenge->sound_skill = AudioClip::Load(std::string("Sound/challenger/") + look.name);
    go->SetActive(false);
    return go;
}

}  // namespace

BossChanllengeManager* PlaceChallengers(Scene& scene) {
    GameObject* go = scene.CreateObject("BossChanllengeManager");
    auto* manager = go->AddComponent<BossChanllengeManager>();
    for (size_t i = 0; i < manager->bosses.size(); ++i)
        manager->bosses[i] = BuildChallenger(scene, &go->transform, kChallengers[i]);
    return manager;
}

std::vector<SpriteRef> ChallengerPortraits() {
    std::vector<SpriteRef> out;
    for (const ChallengerLook& look : kChallengers) out.push_back(Sprite::Create(Folder(look) + "portrait"));
    return out;
}
