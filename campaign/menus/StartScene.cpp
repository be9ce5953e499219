/*
 * Runs the start screen: sets up music, title and time scale, then turns button presses into scene
 * changes or messages to the host. GameSetting::isMusic holds the music choice, and ShowMusic
 * applies it to both the sound source and the switch's picture. The level select opens at once
 * from OnStartClick or after a delay from LoadScene.
 */
#include "campaign/menus/StartScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "foundation/CampaignScenes.h"
#include "foundation/GameSetting.h"
#include "foundation/MessageToJava.h"

namespace {
// LoadScene waits this long before opening the level select (seconds).
constexpr float kLoadDelay = 0.5f;
}  // namespace

StartScene::StartScene() {
    // Callers use these strings, so a renamed method must keep its string or its callers must
    // change too.
    Register("ExitFromJava", &StartScene::ExitFromJava);
    Register("OnStartClick", &StartScene::OnStartClick);
    Register("OnMusicClick", &StartScene::OnMusicClick);
    Register("OnExitClick", &StartScene::OnExitClick);
    Register("OnMoreClick", &StartScene::OnMoreClick);
    Register("LoadScene", &StartScene::LoadScene);
}

void StartScene::Awake() {
    bgMusic = gameObject->GetComponent<AudioSource>();
    // Silence until Start, where ShowMusic plays the music if the setting allows it.
    if (AudioSource* music = bgMusic.Get()) music->Stop();
    MessageToJava::StartToJava();
    GameSetting::isTest = false;
}

void StartScene::Start() {
    if (GameObject* picture = scene().Find("title")) {
        title = picture->GetComponent<Image>();
        picture->SetActive(true);
    }
    ShowMusic(GameSetting::isMusic);
    // The time scale is shared by the whole program, so a pause or slow motion left by another
    // scene would carry over.
    Time::timeScale = 1;
    GameSetting::isTest = false;
}

void StartScene::ShowMusic(bool on) {
    if (AudioSource* music = bgMusic.Get()) {
        if (on)
            music->Play();
        else
            music->Stop();
    }
    if (Image* button = musicButton.Get()) {
        button->sprite = on ? musicOpen : musicClose;
        button->SetNativeSize();
    }
}

void StartScene::OnStartClick() { SceneManager::LoadScene(CampaignScenes::LevelSelect); }

void StartScene::OnMusicClick() {
    // The setting flips first, so ShowMusic gets the new value.
    GameSetting::isMusic = !GameSetting::isMusic;
    ShowMusic(GameSetting::isMusic);
}

void StartScene::OnExitClick() { MessageToJava::ExitToJava(); }

void StartScene::OnMoreClick() { MessageToJava::MoreGameToJava(); }

void StartScene::LoadScene() { StartCoroutine(LoadLater()); }

Routine StartScene::LoadLater() {
    co_await WaitForSeconds{kLoadDelay};
    SceneManager::LoadScene(CampaignScenes::LevelSelect);
}

void StartScene::ExitFromJava(const std::string& key) {
    // The comparison is exact: "True" or "1" does not quit.
    if (key == "true") Application::Quit();
}

void StartScene::OnProbe(Json& out) {
    out["isMusic"] = GameSetting::isMusic;
    out["isTest"] = GameSetting::isTest;
}
