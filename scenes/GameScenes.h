#pragma once

class SceneManager;

/// Defines the game's physics layers and registers every template the scenes instantiate.
void RegisterGameTemplates();
/// The above, then registers every scene of every mode under its build number.
void RegisterGameScenes(SceneManager& scenes);

enum class GameMode;

/// The scene the program opens in: `scene` when given (>= 0), the battle when a level is given,
/// else the mode's start screen.
int OpeningScene(GameMode mode, int scene, int level);
