/*
 * Writes the launch value back into each setting; the values repeat the header's initialisers, so
 * a default must change in both places.
 */
#include "foundation/GameSetting.h"

void GameSetting::ResetToDefaults() {
    isMusic = true;
    isSound = true;
    curLevelId = 0;
    passLevelId = 0;
    isGame = false;
    isTest = true;
    NextSceneId = 0;
    MaxGroundHeight = -0.5f;
    MinGroundHeight = -2.0f;
    UpMaxPos = 2.0f;
    UpPosY = -0.5f;
    BottomPosY = -2.0f;
    joystickDynamic = false;
    autoPlay = false;
    autoPlayMenus = false;
    battleFeel = true;
}
