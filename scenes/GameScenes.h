#pragma once

class SceneManager;

/// Registers every scene of every mode under its build number.
void RegisterGameScenes(SceneManager& scenes);
