#pragma once

/// Names the game's physics layers: "Casks" 8, "People" 9, "Hero" 10, "Enemy" 11. Call once at
/// start-up, before any scene is built.
void DefineGameLayers();
