#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "tests/engine/ResourceTestSupport.h"

namespace {

TEST(GameApplication, NamesTheGameAndTakesItsRootsFromTheEnvironmentThenTheBuild) {
    {
        ScopedEnv kept("BRAWL_RESOURCE_DIR", nullptr);
        ScopedEnv made("BRAWL_GENERATED_RESOURCE_DIR", nullptr);
        const ApplicationInfo info = GameApplication::Info();
        EXPECT_EQ(info.name, "brawl");
        EXPECT_EQ(info.dataFolderName, "brawl");
        EXPECT_EQ(info.resourceRoot, BRAWL_RESOURCE_DIR);
        EXPECT_EQ(info.generatedResourceRoot, BRAWL_GENERATED_RESOURCE_DIR);
    }
    ScopedEnv kept("BRAWL_RESOURCE_DIR", "/from/env");
    ScopedEnv made("BRAWL_GENERATED_RESOURCE_DIR", "/made/env");
    const ApplicationInfo info = GameApplication::Info();
    EXPECT_EQ(info.resourceRoot, "/from/env");
    EXPECT_EQ(info.generatedResourceRoot, "/made/env");
}

TEST(GameApplication, TheCommandLineDataFolderWinsOverTheEnvironment) {
    {
        ScopedEnv unset("BRAWL_DATA_DIR", nullptr);
        EXPECT_EQ(GameApplication::ChosenDataFolder(""), "") << "the platform's folder";
        EXPECT_EQ(GameApplication::ChosenDataFolder("/line"), "/line");
    }
    ScopedEnv set("BRAWL_DATA_DIR", "/env");
    EXPECT_EQ(GameApplication::ChosenDataFolder(""), "/env");
    EXPECT_EQ(GameApplication::ChosenDataFolder("/line"), "/line");
}

}  // namespace
