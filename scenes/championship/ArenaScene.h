#pragma once

class Scene;

/// The championship arena (scene 3 of the mode): a match between the fighter SP_GameSetting::
/// curPlayer names and the boss of SP_GameSetting::curEnemyId, under the match clock. Needs the
/// arena, fighter and boss templates registered (RegisterArenaTemplates, RegisterFighterTemplates,
/// RegisterArenaBossTemplates).
///
/// Objects others find by path: "Player" (the fighter), "Canvas/UI/BossBar/icon", "hp", "mp",
/// "hp_text", "mp_text" (the boss bar), "Canvas/UI/time/text" (the clock), "Canvas/HeroControl/
/// btn_attack", "btn_skill1".."btn_skill3" (each with "mask" and "countNum"), "Canvas/UI/tips_right"
/// and "tips_left" (the arrows toward a supply off screen), "Canvas/GameResult"; the managers
/// "GameManager", "BossManager", "SpawnManager", "CharacterManager", "ItemManager", "Map" and the
/// camera "Main Camera". With --autoplay the bot is "AutoPlayer".
void BuildArenaScene(Scene& scene);

/// Registers the arena's own templates (the background piece). Call once at start-up.
void RegisterArenaTemplates();
