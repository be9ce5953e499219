#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/RecordingHostTransport.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/xml/XmlDocument.h"
#include "foundation/IOUntility.h"
#include "foundation/MessageToJava.h"
#include "scenes/GameScenes.h"
#include "scenes/campaign/BattleScene.h"
#include "tests/campaign/battle/BattleFixture.h"
#include "tests/engine/FrameSteps.h"
#include "tests/foundation/FoundationTestSupport.h"

/// The battle scene as the game builds it, on a fresh data folder and a copy of the game's
/// resources with three levels and short clips of the battle's sounds, over the pictures and music the build
/// made; host calls are recorded as if on Android. Tests write the enemy list they need, then Build the
/// battle for a level and step it.
class BattleTest : public FreshDataFolder {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        FreshDataFolder::SetUp();
        // The battle's own timings: the feel of a hit is switched off.
        GameSetting::battleFeel = false;
        RegisterGameTemplates();
        std::filesystem::copy(Application::info().resourceRoot, resources.path(),
                              std::filesystem::copy_options::recursive);
        // The test's files first, then the pictures and sounds the build made for the game.
        Resources::SetRoot(resources.path());
        resources.Put("xml/MapInfo.xml", R"(<Infos>
  <Info levelId="0" time="60" mapId="1" music="1" course="0" combo="5" passTime="0"/>
  <Info levelId="1" time="60" mapId="0" music="0" course="0" combo="0" passTime="40"/>
  <Info levelId="2" time="60" mapId="0" music="0" course="1" combo="0" passTime="0"/>
</Infos>)");
        resources.Put("xml/levelLock.xml", R"(<Infos>
  <Info id="0" name="a" lock="1"/>
  <Info id="1" name="b" lock="0"/>
  <Info id="2" name="c" lock="0"/>
</Infos>)");
        resources.Put(
            "xml/HeroInfo.xml",
            R"(<Infos><Info hp="150" mp="100" atk="10" def="5" CHM="50" CMM="60" CAM="80" CDM="100" money="200"/></Infos>)");
        SetEnemies("");
        for (const char* clip :
             {"Sound/readyGo.wav", "Sound/bossWarn.wav", "Music/win.wav", "Music/lose.wav"}) {
            resources.Put(clip, TestWav(0.5));
        }
        MessageToJava::SetTransport(&host);
        MessageToJava::SetPlatformCheck([] { return true; });
        engine.AddSystem(&physics);
        engine.AddSystem(&tweens);
        engine.AddSystem(&audio);
        for (int scene : {0, 2, 3}) {
            engine.sceneManager().Register(GameMode::Campaign, scene, "scene" + std::to_string(scene),
                                           [](Scene&) {});
        }
    }
    void TearDown() override {
        Resources::ClearTemplates();
        MessageToJava::SetTransport(nullptr);
        MessageToJava::SetPlatformCheck({});
        FreshDataFolder::TearDown();
    }

    /// The "Info" rows of every level, as "EnemyList" markup inside <Infos>.
    void SetEnemies(const std::string& levels) {
        resources.Put("xml/EnemyList.xml", "<Infos>" + levels + "</Infos>");
        IOUntility::DeleteFile(SaveFile("EnemyList"));
    }
    static std::string Row(int id, float x, float y = -1) {
        return "<Info enemyId=\"" + std::to_string(id) +
               "\" hp=\"60\" atk=\"8\" thinkTime=\"1.5\" addMoney=\"5\" posX=\"" + std::to_string(x) +
               "\" posY=\"" + std::to_string(y) + "\"/>";
    }

    /// The battle of `level`, built as when its scene loads. The test levels are plain fights, so
    /// the challengers the game sends into levels 0, 3, 6 and 9 stay out of them (their own tests
    /// play the real levels).
    BattleWiring& Build(int level) {
        GameSetting::curLevelId = level;
        Scene& scene = engine.scene();
        scene.BeginBuild();
        BuildBattleScene(scene);
        if (GameObject* story = scene.Find("BossChanllengeManager")) scene.DestroyImmediate(story);
        scene.EndBuild();
        s = FindBattleWiring(scene);
        return s;
    }
    void Frames(int n) { RunFrames(engine, n); }
    std::vector<std::string> HostMethods() const {
        std::vector<std::string> methods;
        for (const auto& call : host.calls) methods.push_back(call.method);
        return methods;
    }
    /// An attribute of the saved copy's element at `path`.
    std::string Saved(const std::string& file, const std::string& path, const std::string& attribute) {
        XmlDocument doc;
        EXPECT_TRUE(doc.Load(SaveFile(file))) << file;
        return doc.SelectSingleNode(path).GetAttribute(attribute);
    }

    TempFolder resources;
    RecordingHostTransport host;
    PhysicsSystem physics;
    TweenSystem tweens;
    AudioSystem audio;
    Engine engine;
    BattleWiring s;
};
