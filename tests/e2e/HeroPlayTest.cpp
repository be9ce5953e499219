/*
 * Measures the hero's movement and attacks in scripted headless battles with a fixed seed. Each
 * test plays one or two scripts, takes positions or hit counts from the probes with regular
 * expressions and compares them. Play returns only the probes, so a run that failed shows up as a
 * wrong probe count.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/BrawlProcess.h"

namespace {

namespace fs = std::filesystem;

// The probes of a headless level-1 battle played by `script`.
std::vector<std::string> Play(const std::string& script, const std::string& name) {
    return RunBrawlProgram("--headless --seed 2 --mode campaign --level 1 --data-dir " +
                               (FreshTestFolder(name) / "data").string(),
                           script)
        .probes;
}

// The hero's value `key` in a probe ("Hero" is the hero's object).
double HeroValue(const std::string& probe, const std::string& key) {
    // [^}]* keeps the search inside the hero's object. A missing value gives NAN, which fails the
    // comparisons.
    std::smatch m;
    if (!std::regex_search(probe, m, std::regex("\"Hero\":\\{[^}]*\"" + key + "\":(-?[0-9.e+-]+)")))
        return NAN;
    return std::stod(m[1]);
}

TEST(HeroPlay, TheHeroWalksFourUnitsASecondAcrossAndTwoInDepth) {
    const auto across = Play("at 0.5 axis Horizontal 1\nat 1.0 probe\nat 1.5 probe\nat 1.5 quit\n", "across");
    ASSERT_EQ(across.size(), 2u);
    // Half a second at 4 units a second is 2.0; below, 0.2 seconds at 2 units a second is 0.4.
    EXPECT_NEAR(HeroValue(across[1], "x") - HeroValue(across[0], "x"), 2.0, 0.05);
    EXPECT_NE(across[1].find("\"isRight\":true"), std::string::npos);

    const auto deep = Play("at 0.2 axis Vertical 1\nat 0.3 probe\nat 0.5 probe\nat 0.5 quit\n", "deep");
    ASSERT_EQ(deep.size(), 2u);
    EXPECT_NEAR(HeroValue(deep[1], "y") - HeroValue(deep[0], "y"), 0.4, 0.03);
}

TEST(HeroPlay, TheAttackKeyRunsTheComboAndHitsTheFirstEnemy) {
    // The first enemy of level 1 waits a few units ahead: walk up to it, then strike.
    std::string script = "at 0.3 axis Horizontal 1\nat 1.3 axis Horizontal 0\n";
    // Twelve presses from 1.5 to 1.5 + 11 * 0.25 = 4.25 seconds, all before the probe at 4.6.
    for (int i = 0; i < 12; ++i) script += "at " + std::to_string(1.5 + i * 0.25) + " key press J\n";
    script += "at 4.6 probe\nat 4.6 quit\n";
    const auto probes = Play(script, "combo");
    ASSERT_EQ(probes.size(), 1u);
    const std::regex hits("\"hitCount\":([0-9]+)"), best("\"maxCombo\":([0-9]+)");
    std::smatch h, b;
    ASSERT_TRUE(std::regex_search(probes[0], h, hits));
    ASSERT_TRUE(std::regex_search(probes[0], b, best));
    // Either count is enough, so a combo that is already over still passes through maxCombo.
    EXPECT_GT(std::stoi(h[1]) + std::stoi(b[1]), 0) << "the blows landed: " << probes[0];
}

}  // namespace
