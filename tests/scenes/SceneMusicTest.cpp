/*
 * Drives the game through the campaign scene fixture and listens to the scene's audio sources. One
 * test opens menus and levels in the three game modes and compares the looping clips then playing
 * with the one piece expected. The other clicks buttons and watches the shared click source under
 * the main camera, with sound effects on, off, and for the attack button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/GameSetting.h"
#include "scenes/GameScenes.h"
#include "tests/scenes/CampaignScenesSupport.h"

namespace {

// The looping clips that sound in the scene now, as resource paths ("Music/start").
class SceneMusicTest : public CampaignSceneTest {
protected:
    std::vector<std::string> PlayingMusic() {
        std::vector<std::string> playing;
        for (Component* c : engine.scene().components()) {
            auto* source = dynamic_cast<AudioSource*>(c);
            if (!source || !source->loop || !source->clip || !source->isPlaying()) continue;
            // EXPECT, as GoogleTest's ASSERT cannot be used in a function that returns a value. A
            // looping clip in another group fails here and is still listed.
            EXPECT_EQ(source->group, AudioGroup::Music) << "the music volume sets it";
            const std::string file = source->clip->file();
            const size_t root = file.find("generated/");
            // The 10 is the length of "generated/": a path ending in generated/Music/start.ogg
            // gives Music/start.ogg. A path without that folder is kept whole.
            playing.push_back(file.substr(root == std::string::npos ? 0 : root + 10));
        }
        return playing;
    }
};

TEST_F(SceneMusicTest, EveryMenuAndLevelSetPlaysItsOwnPiece) {
    struct Case {
        GameMode mode;
        int scene;
        int level;
        const char* music;
    };
    const Case cases[] = {
        {GameMode::Campaign, 0, -1, "Music/start.ogg"},
        {GameMode::Campaign, 1, -1, "Music/select.ogg"},
        {GameMode::Campaign, 3, 1, "Music/BGM/bgm0.ogg"},
        {GameMode::Campaign, 3, 3, "Music/BGM/bgm0.ogg"},
        {GameMode::Campaign, 3, 4, "Music/BGM/bgm1.ogg"},
        {GameMode::Campaign, 3, 7, "Music/BGM/bgm1.ogg"},
        {GameMode::Campaign, 3, 8, "Music/BGM/bgm2.ogg"},
        {GameMode::Campaign, 3, 11, "Music/BGM/bgm2.ogg"},
        {GameMode::Championship, 0, -1, "Music/SP/menu.ogg"},
        {GameMode::Championship, 1, -1, "Music/SP/select.ogg"},
        {GameMode::Classic, 0, -1, "Music/classic.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.music) + " in mode " + std::to_string(static_cast<int>(c.mode)) +
                     " scene " + std::to_string(c.scene) + " level " + std::to_string(c.level));
        engine.sceneManager().SetMode(c.mode);
        OpeningScene(c.mode, c.scene, c.level);
        Load(c.scene);
        Frames(2);
        // Comparing the whole list catches silence and two pieces at once, as well as a wrong
        // piece.
        EXPECT_EQ(PlayingMusic(), std::vector<std::string>{c.music});
    }
}

TEST_F(SceneMusicTest, MenuButtonsClickWhileSoundIsOnAndTheAttackButtonLeavesItToTheBlows) {
    engine.sceneManager().SetMode(GameMode::Campaign);
    Load(0);
    Frames(2);
    Click("Canvas/btn_music");
    AudioSource* clicks = Get<AudioSource>("Main Camera/_sound");
    ASSERT_NE(clicks, nullptr);
    EXPECT_TRUE(clicks->isPlaying());
    Seconds(0.5f);  // the click has sounded
    GameSetting::isSound = false;
    Click("Canvas/btn_music");
    EXPECT_FALSE(clicks->isPlaying()) << "no click with the effects off";
    // Must be back on before the attack check, which would otherwise pass merely because clicks
    // are muted.
    GameSetting::isSound = true;

    OpeningScene(GameMode::Campaign, 3, 1);
    Load(3);
    Frames(2);
    Click("Canvas/HeroControl/btn_attack");
    GameObject* shared = Find("Main Camera/_sound");
    EXPECT_TRUE(!shared || !shared->GetComponent<AudioSource>()->isPlaying());
}

}  // namespace
