/*
 * Puts the championship settings back to launch values, which must match the header's
 * initializers.
 */
#include "foundation/SP_GameSetting.h"

void SP_GameSetting::ResetToDefaults() {
    curPlayer = PlayerType::PlayerA;
    isMusic = true;
    isSound = true;
    isDynamicJoy = false;
    curLevelId = 0;
    curEnemyId = 3001;
    nextLevelId = 3;
    isTestForMessage = false;
}
