#pragma once

class Scene;

/// The championship arena (scene 3 of the mode): a match between the fighter SP_GameSetting::
/// curPlayer names and the boss of SP_GameSetting::curEnemyId, under the match clock. Needs the
/// fighter and boss templates registered (RegisterFighterTemplates, RegisterArenaBossTemplates).
///
/// Objects others find by path: "Player" (the fighter), "Canvas/UI/BossBar/icon", "hp", "mp",
/// "hp_text", "mp_text" (the boss bar), "Canvas/UI/time/text" (the clock), "Canvas/HeroControl/
/// btn_attack", "btn_skill1".."btn_skill3" (each with "mask" and "countNum"), "Canvas/GameResult".
void BuildArenaScene(Scene& scene);
