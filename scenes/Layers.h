#pragma once

/// Names the game's physics layers: "Casks" 8, "People" 9, "Hero" 10, "Enemy" 11, and which of them
/// never make trigger calls with each other (an enemy with an enemy). Call once at
/// start-up, before any scene is built.
void DefineGameLayers();
