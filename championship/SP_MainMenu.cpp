/*
 * Runs the main menu out of the settings shared through SP_GameSetting. Start brings the pictures
 * and the music in line with those settings, and each click changes a setting and then redraws
 * what depends on it. Leaving takes two steps: the exit click only sends a request to the host,
 * and the application quits when the host calls back by name.
 */
#include "championship/SP_MainMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "foundation/MessageToJava.h"
#include "foundation/PlayerSettings.h"
#include "foundation/SP_GameSetting.h"

SP_MainMenu::SP_MainMenu() {
    // The host reaches these methods by these strings, so a renamed method must keep its string.
    Register("OnExitFromJava", &SP_MainMenu::OnExitFromJava);
    Register("OnClick_StartGame", &SP_MainMenu::OnClick_StartGame);
}

void SP_MainMenu::Start() {
    // The time scale is static and outlives a scene, so a value left by the arena would still hold
    // here.
    Time::timeScale = 1;
    if (Image* button = btn_music.Get())
        button->sprite = SP_GameSetting::isMusic ? btnMusic_open : btnMusic_close;
    if (AudioSource* music = _audioSource.Get()) {
        music->mute = !SP_GameSetting::isMusic;
        // Plays even when muted, so OnClick_Music can bring the music back by clearing the mute
        // alone.
        music->Play();
    }
    ShowChoice();
    MessageToJava::SP_Start();
}

void SP_MainMenu::OnClick_StartGame() { SceneManager::LoadScene(SP_GameSetting::scene_select); }

void SP_MainMenu::OnClick_ChosePlayer_A() {
    SP_GameSetting::curPlayer = PlayerType::PlayerA;
    ShowChoice();
}

void SP_MainMenu::OnClick_ChosePlayer_B() {
    SP_GameSetting::curPlayer = PlayerType::PlayerB;
    ShowChoice();
}

void SP_MainMenu::ShowChoice() {
    // One flag drives both marks, so they can't both be set active; a value other than PlayerA
    // counts as B.
    const bool a = SP_GameSetting::curPlayer == PlayerType::PlayerA;
    if (GameObject* mark = chose_A.Get()) mark->SetActive(a);
    if (GameObject* mark = chose_B.Get()) mark->SetActive(!a);
}

void SP_MainMenu::OnClick_Music() {
    SP_GameSetting::isMusic = !SP_GameSetting::isMusic;
    PlayerSettings::Save();
    if (Image* button = btn_music.Get())
        button->sprite = SP_GameSetting::isMusic ? btnMusic_open : btnMusic_close;
    if (AudioSource* music = _audioSource.Get()) music->mute = !SP_GameSetting::isMusic;
}

void SP_MainMenu::OnClick_More() { MessageToJava::SP_More1(); }

void SP_MainMenu::OnClick_Exit() { MessageToJava::SP_Exit(); }

void SP_MainMenu::OnExitFromJava(const std::string&) { OnExit(); }

void SP_MainMenu::OnExit() { Application::Quit(); }

void SP_MainMenu::OnProbe(Json& out) {
    out["curPlayer"] = SP_GameSetting::curPlayer == PlayerType::PlayerA ? "PlayerA" : "PlayerB";
    out["isMusic"] = SP_GameSetting::isMusic;
}
