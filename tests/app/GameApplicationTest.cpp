/*
 * Checks how the game picks its resource and data folders when several sources could name them.
 * For resources the environment wins over the build's folders; for data the command line wins over
 * the environment. Installed folders are tried on a temporary tree that the test makes and
 * removes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameApplication.h"
#include "tests/engine/ResourceTestSupport.h"

namespace {

TEST(GameApplication, NamesTheGameAndTakesItsRootsFromTheEnvironmentThenTheBuild) {
    {
        // The quoted name is the environment variable; the bare BRAWL_RESOURCE_DIR in the
        // expectations is the build's constant. The inner block ends these settings before the
        // next pair is made.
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

TEST(GameApplication, AnInstalledProgramFindsItsDataBesideItselfAndABuiltOneTheBuildsFolders) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const auto prefix =
        std::filesystem::temp_directory_path() / ("brawl-prefix-" + std::to_string(::getpid()));
    std::filesystem::remove_all(prefix);
    std::filesystem::create_directories(prefix / "bin");
    const std::string bin = (prefix / "bin").string() + "/";
    // Asked before share/brawl/resources exists, so the same `bin` gives the build's folder here
    // and the installed one below.
    EXPECT_EQ(GameApplication::RootsFor(bin).resources, BRAWL_RESOURCE_DIR) << "nothing installed there yet";
    std::filesystem::create_directories(prefix / "share/brawl/resources");
    const GameApplication::Roots roots = GameApplication::RootsFor(bin);
    EXPECT_EQ(roots.resources, (prefix / "share/brawl/resources").string());
    // This folder is never created: finding the resources folder is enough to switch both roots.
    EXPECT_EQ(roots.generated, (prefix / "share/brawl/generated").string());
    EXPECT_EQ(GameApplication::RootsFor("").resources, BRAWL_RESOURCE_DIR) << "a platform that cannot tell";
    std::filesystem::remove_all(prefix);
}

TEST(GameApplication, TheCommandLineDataFolderWinsOverTheEnvironment) {
    {
        ScopedEnv unset("BRAWL_DATA_DIR", nullptr);
        EXPECT_EQ(GameApplication::ChosenDataFolder(""), "") << "the platform's folder";
        EXPECT_EQ(GameApplication::ChosenDataFolder("/line"), "/line");
    }
    // With both sources set, an empty argument yields "/env" and "/line" still wins.
    ScopedEnv set("BRAWL_DATA_DIR", "/env");
    EXPECT_EQ(GameApplication::ChosenDataFolder(""), "/env");
    EXPECT_EQ(GameApplication::ChosenDataFolder("/line"), "/line");
}

}  // namespace
