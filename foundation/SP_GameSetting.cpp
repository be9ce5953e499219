#include "foundation/SP_GameSetting.h"

void SP_GameSetting::ResetToDefaults() {
    isTestForMessage = false;
    isDynamicJoy = false;
}
