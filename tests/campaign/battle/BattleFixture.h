#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/EnemyManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/SpawnManager.h"
#include "campaign/menus/HeroInfoManager2D.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/joystick/VirtualJoystick.h"

/// The battle scene's managers and the objects tests look at, found by their paths in a battle
/// the game's own builder made. Pointers stay valid while the scene holds the objects.
struct BattleWiring {
    GameManager2D* battle = nullptr;
    SpawnManager* spawner = nullptr;
    EnemyManager* waker = nullptr;
    CharacterManager* registry = nullptr;
    HeroInfoManager2D* profile = nullptr;
    GameObject* camera = nullptr;
    GameObject* map = nullptr;
    /// Parent of the placed enemies; carries the enemy waker.
    GameObject* enemyParent = nullptr;
    AudioSource* soundSource = nullptr;
    AudioSource* bgmSource = nullptr;
    VirtualJoystick* joystick = nullptr;
};

namespace battle_fixture {
template <class T>
T* Part(Scene& scene, const char* path) {
    GameObject* go = scene.Find(path);
    T* part = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(part, nullptr) << "the battle scene has no " << path;
    return part;
}
}  // namespace battle_fixture

/// Looks the battle's pieces up by path.
inline BattleWiring FindBattleWiring(Scene& scene) {
    using battle_fixture::Part;
    BattleWiring s;
    s.battle = Part<GameManager2D>(scene, "GameManager");
    s.spawner = Part<SpawnManager>(scene, "SpawnManager");
    s.waker = Part<EnemyManager>(scene, "Enemys");
    s.registry = Part<CharacterManager>(scene, "CharacterManager");
    s.profile = Part<HeroInfoManager2D>(scene, "HeroInfoManager");
    s.camera = scene.Find("Main Camera");
    s.map = scene.Find("Map");
    s.enemyParent = scene.Find("Enemys");
    s.soundSource = Part<AudioSource>(scene, "Sounds/SoundSource");
    s.bgmSource = Part<AudioSource>(scene, "Sounds/BgmSource");
    s.joystick = s.battle ? s.battle->myJoystick.Get() : nullptr;
    return s;
}

/// A PCM WAV of `seconds` of a sawtooth, for clips that must really play.
inline std::string TestWav(double seconds, int rate = 8000) {
    const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * rate));
    const uint32_t dataSize = frames * 2;
    std::string out;
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out += "RIFF";
    put(36 + dataSize, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(dataSize, 4);
    for (uint32_t i = 0; i < frames; ++i) put((i * 512) & 0xffff, 2);
    return out;
}
