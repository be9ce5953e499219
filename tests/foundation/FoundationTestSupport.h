#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/DataFolder.h"
#include "engine/resources/Resources.h"
#include "foundation/GameSetting.h"
#include "foundation/SP_GameSetting.h"
#include "tests/engine/ResourceTestSupport.h"

/// Every test gets a fresh data folder (not yet created: the store must make it) and the
/// process-wide settings at their launch values.
class FreshDataFolder : public testing::Test {
protected:
    void SetUp() override {
        DataFolder::SetPath(saveFolder());
        GameSetting::ResetToDefaults();
        SP_GameSetting::ResetToDefaults();
    }
    void TearDown() override {
        DataFolder::SetPath("");
        Resources::SetRoot("");
        Resources::SetGeneratedRoot("");
        GameSetting::ResetToDefaults();
        SP_GameSetting::ResetToDefaults();
    }

    std::string saveFolder() const { return temp / "save"; }
    std::string SaveFile(const std::string& name) const { return saveFolder() + "/" + name + ".xml"; }

    TempFolder temp;
};
