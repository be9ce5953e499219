#include "engine/core/Engine.h"
#include "scenes/GameScenes.h"

int main() {
    Engine engine;
    RegisterGameScenes(engine.sceneManager());
    engine.sceneManager().LoadNow(engine.scene(), 0);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);
    return 0;
}
