/*
 * Builds the classic mode's menu, battle and sprite viewer and registers the mode's five scene
 * numbers with the scene manager. Registration puts the templates in place first, because the
 * battle and the viewer later fetch the hero and foes by template path. The battle borrows the
 * campaign's stage, then swaps in its own game manager, joystick and hero and wires the on-screen
 * buttons to that hero. Button callbacks hold weak handles or look their target up at click time,
 * so a click after the target is gone does nothing.
 */
#include "scenes/classic/ClassicScenes.h"

#include <string>
#include <vector>

#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/enemies/EnemyId.h"
#include "campaign/frame_actors/AnimaSprites.h"
#include "campaign/frame_actors/ClassicAutoPlayer.h"
#include "campaign/frame_actors/ClassicGameManager.h"
#include "campaign/frame_actors/EnemyTest.h"
#include "campaign/frame_actors/Hero2D.h"
#include "campaign/hero/HeroControl2D.h"
#include "campaign/hero/JoystackCc.h"
#include "campaign/menus/LevelManager.h"
#include "campaign/menus/LoadLevelXml.h"
#include "campaign/menus/SkillShortcut2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "foundation/LevelEvent.h"
#include "foundation/PlayButtonSound.h"
#include "scenes/BattleTries.h"
#include "scenes/MusicSource.h"
#include "scenes/campaign/BattleScene.h"
#include "scenes/campaign/HeroTemplate.h"
#include "scenes/campaign/MenuScenes.h"
#include "scenes/classic/ClassicTemplates.h"
#include "scenes/ui/UiKit.h"

namespace {

using namespace UiKit;

constexpr Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottomLeft{0, 0}, kBottom{0.5f, 0};
constexpr Color kGold{1, 0.84f, 0.25f, 1};
constexpr int kLevelButtons = 12;
constexpr int kButtonsPerRow = 6;
// Level buttons, canvas units: size and the gap between their centres.
constexpr Vector2 kButtonSize{160, 130};
// Measured between centres, so the visible gaps are the pitch less the button size: 190 - 160 = 30
// across and 210 - 130 = 80 down.
constexpr Vector2 kButtonPitch{190, 210};

void MenuCamera(Scene& scene) {
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    // The viewer's kPixelsPerUnit depends on this value: a view 2 * 2.4 = 4.8 world units high
    // over a 720-unit canvas gives 150 canvas units per world unit. Change both together, or the
    // foes' labels drift away from their figures.
    camera->orthographicSize = 2.4f;
    camera->backgroundColor = {0.12f, 0.1f, 0.16f, 1};
}

Transform* Screen(Scene& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    // The backdrop is made straight after the canvas and fills the 1280 by 720 layout area;
    // callers add their own widgets to the returned canvas transform afterwards.
    Panel(scene, {"background",
                  &canvas->transform,
                  kCentre,
                  {0, 0},
                  {1280, 720},
                  Color::White(),
                  Sprite::Create("Sprites/map/map0", 0, 0, 853, 480)});
    return &canvas->transform;
}

// The level menu: a row of twelve plaques bound to the level list by LevelManager.
void BuildLevelMenu(Scene& scene) {
    MenuCamera(scene);
    Transform* root = Screen(scene);
    Text* title = Label(scene, {"title", root, kTop, {0, -70}, {900, 100}, "Classic", 72});
    title->bold = true;
    title->color = kGold;
    Label(scene, {"hint",
                  root,
                  kBottom,
                  {0, 50},
                  {1100, 40},
                  "Choose an open level. Move: WASD or the stick   Attack: J   Skills: U I O",
                  24});

    GameObject* menu = scene.CreateObject("LevelManager", root);
    AudioSource* music = MusicSource(menu, "Music/classic");
    // The setting is read once, while the scene is being built; a later change of isMusic does not
    // pass through this line.
    music->playOnAwake = GameSetting::isMusic;
    auto* levels = menu->AddComponent<LevelManager>();
    levels->UnLockSprite = Sprite::Create("UI/classic/level_open", 0, 0, 160, 130);
    levels->LockSprite = Sprite::Create("UI/classic/level_lock", 0, 0, 160, 130);
    // The four boss slots share one open and one locked picture, so bosses are not told apart on
    // the plaques.
    for (size_t i = 0; i < 4; ++i) {
        levels->bossUnLockSprie[i] = Sprite::Create("UI/classic/boss_open", 0, 0, 160, 130);
        levels->bossLockSprie[i] = Sprite::Create("UI/classic/boss_lock", 0, 0, 160, 130);
    }
    for (int i = 0; i < kLevelButtons; ++i) {
        const int row = i / kButtonsPerRow, column = i % kButtonsPerRow;
        // Centres the columns on the canvas by subtracting 2.5, half of the last column's index.
        // Index 7 gives row 1, column 1, so x = (1 - 2.5) * 190 = -285 and y = 90 - 210 = -120.
        // The outer centres lie at -475 and 475, which keeps the 160-wide plaques inside a
        // 1280-wide canvas.
        const Vector2 at{(column - (kButtonsPerRow - 1) / 2.0f) * kButtonPitch.x, 90 - row * kButtonPitch.y};
        // Created without a sprite of its own; the open and locked pictures were handed to
        // LevelManager above. Object names count from 0 while the number shown counts from 1, so
        // "Level0" reads "1".
        Image* face =
            Panel(scene, {"Level" + std::to_string(i), root, kCentre, at, kButtonSize, Color::White()});
        auto* button = face->gameObject->AddComponent<Button>();
        button->targetGraphic = face;
        face->gameObject->AddComponent<PlayButtonSound>();
        auto* event = face->gameObject->AddComponent<LevelEvent>();
        // The listener keeps a weak handle, so a click that arrives after the LevelEvent is
        // destroyed is ignored instead of following a dead pointer.
        Weak<LevelEvent> target = event;
        button->onClick.AddListener([target] {
            if (LevelEvent* e = target.Get()) e->OnClick();
        });
        Text* number =
            Label(scene, {"number", face->transform, kCentre, {0, 4}, {140, 80}, std::to_string(i + 1), 52});
        number->bold = true;
        // Pushed in index order, so levelItems[i] is the plaque that shows i + 1. Keep creation
        // and push in the same loop to preserve that match.
        levels->levelItems.emplace_back(button);
    }
}

// The frame-animated hero's own joystick at the lower left, in place of the campaign's stick.
JoystackCc* BuildJoystick(Scene& scene, Transform* controls) {
    RectTransform* whole = UiKit::Rect(scene, "Joy", controls, kBottomLeft, {170, 170}, {200, 200});
    Image* base = Panel(scene, {"bg",
                                whole->transform,
                                kCentre,
                                {0, 0},
                                {176, 176},
                                Color::White(),
                                Sprite::Create("UI/joystick_base", 0, 0, 176, 176)});
    const SpriteRef knobPicture = Sprite::Create("UI/joystick_knob", 0, 0, 88, 88);
    // The knob is a child of the base, so its {0, 0} is the middle of the base and not of the
    // canvas.
    Image* knob =
        Panel(scene, {"center", base->transform, kCentre, {0, 0}, {88, 88}, Color::White(), knobPicture});
    // The control sits on the knob and reaches the surrounding ring through bg. Its dragged and
    // resting pictures are the same sprite, so the knob keeps its look while in use.
    auto* joystick = knob->gameObject->AddComponent<JoystackCc>();
    joystick->bg = base;
    joystick->sprite_center_drag = knobPicture;
    joystick->sprite_center_normal = knobPicture;
    return joystick;
}

void BuildClassicBattle(Scene& scene) {
    ClassicGameManager* b = nullptr;
    // The callback writes the new manager to b by reference, and b is dereferenced straight after
    // the call, so the stage builder has to run the callback before it returns. The foe templates
    // are set inside it, before the manager is handed back to the stage.
    const HeroSceneRefs refs = BuildBattleStage(scene, [&b](GameObject& go) {
        b = go.AddComponent<ClassicGameManager>();
        b->foes = ClassicFoes();
        return b;
    });
    // The campaign's stick stays out of this battle.
    if (VirtualJoystick* stick = b->myJoystick.Get()) stick->gameObject->SetActive(false);
    // Hiding the stick's object leaves the manager's handle to it in place, so the handle is
    // cleared as well.
    b->myJoystick = {};
    GameObject* controls = scene.Find("Canvas/HeroControl");
    // Without the control panel there is nothing to hang the joystick on; the pointer stays null
    // and is passed to the hero as null further down.
    JoystackCc* joystick = controls ? BuildJoystick(scene, &controls->transform) : nullptr;

    scene.CreateObject("LevelLayout")->AddComponent<LoadLevelXml>();
    const Template* recipe = Resources::LoadTemplate(ClassicPaths::kHero);
    // A template that is not found, or an instance without a Hero2D, both end as a null hero and
    // take the single error path below. That path leaves the stage and level layout standing but
    // skips the button wiring and the auto player.
    GameObject* heroObject = recipe ? scene.Instantiate(*recipe, HeroPaths::kStart) : nullptr;
    Hero2D* hero = heroObject ? heroObject->GetComponent<Hero2D>() : nullptr;
    if (!hero) {
        Log::Error("Classic battle: no \"" + std::string(ClassicPaths::kHero) + "\"; no hero in this battle");
        return;
    }
    // The bars and their texts belong to the stage's canvas, which the hero's template knows
    // nothing about, so they are joined to the hero here, after both exist.
    hero->hp_bar = refs.hp_bar;
    hero->mp_bar = refs.mp_bar;
    hero->hp_text = refs.hp_text;
    hero->mp_text = refs.mp_text;
    hero->myJoystick = joystick;
    if (HeroControl2D* hub = controls ? controls->GetComponent<HeroControl2D>() : nullptr) {
        hub->hero2D = hero;
        // Pointers to members let one loop wire three different flags. They pair with the
        // shortcuts by position: shortcut 0 raises btnSkill1Pressed, and shortcut 2 raises
        // btnSkill3Pressed. The loop runs over skillShortcuts, so that list may not grow past
        // three without a new entry here.
        bool Hero2D::*presses[] = {&Hero2D::btnSkill1Pressed, &Hero2D::btnSkill2Pressed,
                                   &Hero2D::btnSkill3Pressed};
        for (size_t i = 0; i < hub->skillShortcuts.size(); ++i) {
            SkillShortcut2D* shortcut = hub->skillShortcuts[i].Get();
            Button* button = shortcut ? shortcut->gameObject->GetComponent<Button>() : nullptr;
            if (!button) continue;
            Weak<Hero2D> who = hero;
            bool Hero2D::*press = presses[i];
            // A click just raises a flag on the hero, and does nothing once the hero is gone. The
            // member pointer is copied into the listener because the presses array ends with this
            // function.
            button->onClick.AddListener([who, press] {
                if (Hero2D* h = who.Get()) h->*press = true;
            });
        }
    }
    if (GameObject* attack = scene.Find("Canvas/HeroControl/btn_attack"))
        if (Button* button = attack->GetComponent<Button>())
            button->onClick.AddListener([] {
                // Attack goes through the shared hub, looked up at click time, whereas the skill
                // buttons write to the hero directly.
                if (HeroControl2D* hub = HeroControl2D::share.Get()) hub->OnAtkClick();
            });
    // Reached only with a hero in place, since the error path above returns first.
    if (GameSetting::autoPlay) scene.CreateObject("AutoPlayer")->AddComponent<ClassicAutoPlayer>();
}

// Every foe side by side on the street, each walking and playing its sets under the keys.
void BuildViewer(Scene& scene) {
    MenuCamera(scene);
    GameObject* street = scene.CreateObject("Street");
    auto* backdrop = street->AddComponent<SpriteRenderer>();
    backdrop->sprite = Sprite::Create("Sprites/map/map0", 0, 0, 853, 480);
    backdrop->SetSortingLayerName("BackGround");
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Transform* root = &canvas->transform;
    Label(scene, {"title", root, kTop, {0, -50}, {1100, 60}, "Foes' sprite sets", 44});
    Label(scene, {"hint",
                  root,
                  kBottom,
                  {0, 40},
                  {1200, 40},
                  "Walk: arrows or WASD   Attack set: J   Skill set: K",
                  26});
    constexpr float kFirstX = -3.7f, kGapX = 1.06f;  // world units
    constexpr float kBossScale = 0.7f;               // bosses shown smaller so all eight fit
    constexpr float kPixelsPerUnit = 150;            // canvas units per world unit at the far framing
    float x = kFirstX;
    // The map is ordered by id, so the foes 1001 to 1004 stand on the left and the bosses 2001 to
    // 2004 on the right. Eight steps of 1.06 from -3.7 put the last one at 3.72.
    for (const auto& entry : ClassicFoes()) {
        const int32_t id = entry.first;
        const std::string name = std::to_string(id);
        GameObject* shown = scene.CreateObject("Foe" + name);
        shown->transform.SetPosition({x, -1.5f});
        GameObject* body = scene.CreateObject("body", &shown->transform);
        const bool boss = EnemyId::IsBoss(id);
        // The scale goes on the body child, so the foe's own position and the spacing between
        // neighbours stay the same for bosses.
        if (boss) body->transform.SetLocalScale({kBossScale, kBossScale});
        auto* picture = body->AddComponent<SpriteRenderer>();
        auto* sets = shown->AddComponent<AnimaSprites>();
        sets->Load(boss ? "Anima/boss_" + name : "Anima/enemy_" + name);
        // Shows the first idle frame from the start; a foe whose idle set is empty begins with no
        // picture.
        if (!sets->anima_idle.empty()) picture->sprite = sets->anima_idle.front();
        auto* viewer = shown->AddComponent<EnemyTest>();
        viewer->sprites = sets;
        viewer->sr = picture;
        // Turns the foe's world x into canvas units so the id stands under its figure: -3.7 * 150
        // = -555 for the first foe.
        Label(scene, {"name" + name, root, kCentre, {x * kPixelsPerUnit, -270}, {120, 36}, name, 24});
        x += kGapX;
    }
}

}  // namespace

void RegisterClassicScenes(SceneManager& scenes) {
    RegisterClassicTemplates();
    // The menu and select numbers share one builder, so moving to either shows the same level
    // list.
    scenes.Register(GameMode::Classic, ClassicScene::kMenu, "classic/menu", BuildLevelMenu);
    scenes.Register(GameMode::Classic, ClassicScene::kSelect, "classic/select", BuildLevelMenu);
    scenes.Register(GameMode::Classic, ClassicScene::kLoading, "classic/loading", BuildLoadingScene);
    // The battle builder is registered through the BattleTries wrapper and not directly, unlike
    // the other scenes, so an entry to the battle passes through that wrapper first.
    scenes.Register(GameMode::Classic, ClassicScene::kBattle, "classic/battle",
                    BattleTries::Counted(GameMode::Classic, BuildClassicBattle));
    scenes.Register(GameMode::Classic, ClassicScene::kViewer, "classic/viewer", BuildViewer);
}
