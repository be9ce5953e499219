#pragma once

/// Names the game's physics layers (the engine knows only "Default", "Ignore Raycast" and "UI").
void DefineGameLayers();
