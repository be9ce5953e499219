/*
 * Drives the pause panel: Awake finds the parts by path and shows the stored settings, and the
 * click handlers change those settings or leave the match. The sound and music switches follow one
 * path, which is flip, save, redraw. Resuming goes through the match manager, while restart and
 * menu load a scene themselves and so restore the time scale first.
 */
#include "championship/SP_PauseMenu.h"

#include "championship/SP_GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/joystick/VirtualJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/JoystickPlacement.h"
#include "foundation/MessageToJava.h"
#include "foundation/PlayerSettings.h"
#include "foundation/SP_GameSetting.h"

namespace {
// Gives the component of the child at `path`, or an empty reference when the child isn't there.
// Callers test the reference before each use, so a panel lacking a part still works with the rest.
template <class T>
Weak<T> Part(const GameObject& panel, const char* path) {
    Transform* found = panel.transform.Find(path);
    return found ? Weak<T>(found->gameObject->GetComponent<T>()) : Weak<T>();
}
}  // namespace

void SP_PauseMenu::Awake() {
    share = this;
    // The paths must match the names of the panel's children exactly, both ampersands included.
    btn_music = Part<Button>(*gameObject, "Sound&&Music/btn_music");
    btn_sound = Part<Button>(*gameObject, "Sound&&Music/btn_sound");
    chose_music = Part<Image>(*gameObject, "Sound&&Music/btn_music/chose");
    chose_sound = Part<Image>(*gameObject, "Sound&&Music/btn_sound/chose");
    dynamicToggle = Part<Toggle>(*gameObject, "JoyController/Dynamic/toggle");
    staticToggle = Part<Toggle>(*gameObject, "JoyController/Static/toggle");
    InitSoundAndMusic();
    // Before the toggles' group starts, or it would switch on its first toggle over the stored choice.
    InitJoystick();
}

void SP_PauseMenu::InitSoundAndMusic() {
    if (Image* music = chose_music.Get()) music->sprite = SP_GameSetting::isMusic ? sp_open : sp_close;
    if (Image* sound = chose_sound.Get()) sound->sprite = SP_GameSetting::isSound ? sp_open : sp_close;
}

void SP_PauseMenu::InitJoystick() {
    isDynmaic = SP_GameSetting::isDynamicJoy;
    // Only the chosen toggle is switched on; nothing here switches the other one off.
    if (Toggle* on = (isDynmaic ? dynamicToggle : staticToggle).Get()) on->SetIsOn(true);
}

void SP_PauseMenu::OnClick_Music() {
    SP_GameSetting::isMusic = !SP_GameSetting::isMusic;
    // Saved at the flip, so the choice doesn't depend on how the panel is closed.
    PlayerSettings::Save();
    InitSoundAndMusic();
    // The manager owns the match's music, so it is asked to apply the new setting.
    if (SP_GameManager* manager = SP_GameManager::share.Get()) manager->PlayBGMusic();
}

void SP_PauseMenu::OnClick_Sound() {
    SP_GameSetting::isSound = !SP_GameSetting::isSound;
    PlayerSettings::Save();
    InitSoundAndMusic();
}

void SP_PauseMenu::SetJoystick() {
    const Toggle* dynamic = dynamicToggle.Get();
    // Only the dynamic toggle is read: when it is off or missing, the placement is the static one.
    isDynmaic = dynamic && dynamic->isOn();
    if (VirtualJoystick* stick = joystick.Get()) JoystickPlacement::SetDynamic_SP(*stick, isDynmaic);
}

void SP_PauseMenu::OnClick_Resume() {
    if (SP_GameManager* manager = SP_GameManager::share.Get()) manager->OnClick_ClosePauseMenu();
}

void SP_PauseMenu::OnClick_Restrat() {
    // Time scale is static and would carry over into the newly loaded scene.
    Time::timeScale = 1;
    SceneManager::LoadScene(SP_GameSetting::scene_play);
    MessageToJava::SP_Restart();
}

void SP_PauseMenu::OnClick_Menu() {
    Time::timeScale = 1;
    // Set before the load: the loading scene is entered with the main menu's number waiting in
    // nextLevelId.
    SP_GameSetting::nextLevelId = SP_GameSetting::scene_main;
    SceneManager::LoadScene(SP_GameSetting::scene_loading);
}

void SP_PauseMenu::OnProbe(Json& out) {
    out["isMusic"] = SP_GameSetting::isMusic;
    out["isSound"] = SP_GameSetting::isSound;
    out["isDynamicJoy"] = SP_GameSetting::isDynamicJoy;
}
