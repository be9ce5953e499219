#pragma once

class Scene;
class Transform;
class mBossBar;

/// Builds the boss bar ("BossBar": each boss's portrait and name, health, flames) under `parent` (the
/// battle's "Canvas/UI"), pinned to the top centre and waiting above the screen until a boss wakes. Call it
/// inside the battle scene's build so the bar's share is set before any enemy is placed.
mBossBar* AddBossBar(Scene& scene, Transform* parent);
