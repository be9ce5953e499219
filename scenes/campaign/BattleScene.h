#pragma once
#include <functional>

class GameManager2D;
class GameObject;
class Scene;
struct HeroSceneRefs;

/// The campaign battle (scene 3): camera, background, enemy waves, pick-ups, the battle manager
/// and its screen, for the level in GameSetting::curLevelId.
void BuildBattleScene(Scene& scene);

/// The battle without its hero and props: camera, background, managers, pools and the screen (HUD,
/// fight controls, pause menu, bag, result panel, overlays) around the battle manager that
/// `addManager` puts on the object "GameManager". `hero` receives the screen's pieces the hero
/// needs. For the battles of every mode.
GameManager2D* BuildBattleStage(Scene& scene, HeroSceneRefs& hero,
                                const std::function<GameManager2D*(GameObject&)>& addManager);
