/*
 * Runs the sound tool as a separate process and checks the WAV files it writes. The real recipe
 * file is rendered twice before the suite's first test: the first result is measured for length,
 * peak and loudness, and the second serves to show that the output is repeatable. Expected names
 * and lengths are read from the same recipe file, so a new recipe is covered without a change
 * here. The error tests use small recipe files of their own in temporary folders and check the
 * message and that no file is left.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/ResourceTestSupport.h"

namespace {
constexpr int sampleRate = 22050;

// A missing file reads as an empty string, so callers see it as a size or content mismatch.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Reads a little-endian number by starting at its highest byte: the bytes 22 56 (hex) give 0x56,
// then 0x5622, which is 22050. The result holds at most 4 bytes, and the caller makes sure they
// lie within the string.
uint32_t Le(const std::string& b, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

/// The samples of a 16-bit mono 22050 Hz PCM WAV file; fails the test on any other shape.
std::vector<int16_t> ReadWav(const std::string& path) {
    const std::string b = ReadBytes(path);
    EXPECT_GE(b.size(), 44u) << path;
    // The expectation above only records the failure; this return keeps the header checks from
    // reaching past the end of a short file.
    if (b.size() < 44) return {};
    EXPECT_EQ(b.substr(0, 4), "RIFF") << path;
    // The RIFF size leaves out the 8 bytes of the tag and of the size field itself.
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8) << path;
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ") << path;
    EXPECT_EQ(Le(b, 16, 4), 16u) << path;
    EXPECT_EQ(Le(b, 20, 2), 1u) << path << ": PCM";
    EXPECT_EQ(Le(b, 22, 2), 1u) << path << ": mono";
    EXPECT_EQ(Le(b, 24, 4), static_cast<uint32_t>(sampleRate)) << path;
    // Bytes per second: one channel of 2-byte samples makes 44100.
    EXPECT_EQ(Le(b, 28, 4), static_cast<uint32_t>(sampleRate * 2)) << path;
    EXPECT_EQ(Le(b, 34, 2), 16u) << path;
    EXPECT_EQ(b.substr(36, 4), "data") << path;
    // The data must fill the rest of the file, which rules out further chunks after it and lets
    // the samples be read from byte 44 to the end.
    EXPECT_EQ(Le(b, 40, 4), b.size() - 44) << path;
    std::vector<int16_t> samples((b.size() - 44) / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(Le(b, 44 + 2 * i, 2));
    return samples;
}

/// Runs the tool; gives its exit code and what it wrote to standard error.
int RunSynth(const std::string& recipes, const std::string& out, std::string& errors) {
    // The error file lies beside the output and not in it, so it is never counted among the
    // rendered clips.
    const std::string errorFile = out + ".stderr";
    const std::string command =
        std::string("'") + BRAWL_SYNTH + "' '" + recipes + "' '" + out + "' >/dev/null 2>'" + errorFile + "'";
    const int status = std::system(command.c_str());
    errors = ReadBytes(errorFile);
    std::filesystem::remove(errorFile);
    // std::system gives a wait status, not an exit code. A run that did not exit normally becomes
    // -1, which no test takes for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lists regular files of any extension, so leftovers from the tool show up too. A missing folder
// gives an empty list, and sorting makes two folders comparable.
std::vector<std::string> WavFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (!std::filesystem::is_directory(folder)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

// The result is a fraction of full scale, 0 to 1, and 0 for an empty range. The range must lie
// within the samples. Summing in double avoids the overflow that squares of 16-bit values would
// soon cause in an int.
double Rms(const std::vector<int16_t>& s, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return count ? std::sqrt(sum / static_cast<double>(count)) / 32768.0 : 0.0;
}

/// The RMS of the loudest 50 ms: how loud a clip sounds at its peak, whatever its length.
double LoudestRms(const std::vector<int16_t>& s) {
    // 22050 / 20 gives 1102 samples; a shorter clip is measured as one window.
    const size_t window = std::min(s.size(), static_cast<size_t>(sampleRate / 20));
    double loudest = 0.0;
    // Windows overlap by half, so a short burst that straddles the edge of one falls more fully
    // into the next.
    for (size_t i = 0; i + window <= s.size(); i += window / 2)
        loudest = std::max(loudest, Rms(s, i, window));
    return loudest;
}

struct Recipe {
    std::string name;
    double seconds;
};

// A recipe without a seconds attribute gets the length 0 here, as pugixml's default.
std::vector<Recipe> Recipes() {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(BRAWL_SOUND_RECIPES));
    std::vector<Recipe> recipes;
    for (pugi::xml_node node : doc.child("Sounds").children("Sound"))
        recipes.push_back({node.attribute("name").value(), node.attribute("seconds").as_double()});
    return recipes;
}

// The real recipe file, rendered twice once for the whole suite.
class SynthTest : public testing::Test {
protected:
    // Nothing is asserted at this point; the exit codes are kept so that each test can check the
    // runs it depends on.
    static void SetUpTestSuite() {
        first = std::make_unique<TempFolder>();
        second = std::make_unique<TempFolder>();
        std::string errors;
        firstExit = RunSynth(BRAWL_SOUND_RECIPES, *first / "out", errors);
        // Copied because the second run overwrites the string.
        firstErrors = errors;
        secondExit = RunSynth(BRAWL_SOUND_RECIPES, *second / "out", errors);
    }
    static void TearDownTestSuite() {
        first.reset();
        second.reset();
    }
    static std::string Out() { return *first / "out"; }

    static inline std::unique_ptr<TempFolder> first, second;
    // Starts as a failure, so a suite whose tool never ran cannot look successful.
    static inline int firstExit = -1, secondExit = -1;
    static inline std::string firstErrors;
};

TEST_F(SynthTest, EveryRecipeRendersAClipOfItsLengthThatIsNeitherSilentNorClipped) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    const std::vector<Recipe> recipes = Recipes();
    ASSERT_FALSE(recipes.empty());
    // Together with the lookup by name below, equal counts show that each recipe has its file and
    // that nothing else was written.
    EXPECT_EQ(WavFiles(Out()).size(), recipes.size()) << "one file a recipe, nothing else";
    for (const Recipe& r : recipes) {
        SCOPED_TRACE(r.name);
        const std::vector<int16_t> s = ReadWav(Out() + "/" + r.name + ".wav");
        ASSERT_FALSE(s.empty());
        // One sample of slack allows for rounding the length either way.
        EXPECT_NEAR(static_cast<double>(s.size()), r.seconds * sampleRate, 1.0);
        // The comparison is by magnitude, so a deep negative peak counts as much as a positive
        // one. std::abs works on int here, which holds 32768.
        const int peak = std::abs(static_cast<int>(*std::max_element(
            s.begin(), s.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); })));
        EXPECT_LT(peak, 32767 * 95 / 100);
        // An RMS of 0.03 over the whole clip is about -30 dBFS.
        EXPECT_GT(Rms(s, 0, s.size()), 0.03);
        // 64 of 32768 is about -54 dBFS, small enough for the cut to silence not to be heard as a
        // click.
        EXPECT_LT(std::abs(s.back()), 64) << "a clip ends at rest, without a click";
    }
}

// Compares each clip's loudest 50 ms, so that a long tail does not make one effect count as
// quieter than a short click.
TEST_F(SynthTest, TheEffectsSoundAboutEquallyLoud) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    const char* effects[] = {
        "Sound/readyGo",
        "Sound/bossWarn",
        "Sound/button/click1",
        "Sound/button/click2",
        "Sound/coin",
        "Sound/drug",
        "Sound/casks",
        "Sound/bomb",
        "Sound/hero/attack/swing1",
        "Sound/hero/attack/swing2",
        "Sound/hero/attack/swing3",
        "Sound/hero/bigAttack/bigAttack1",
        "Sound/hero/bigAttack/bigAttack2",
        "Sound/hero/jili/jili1",
        "Sound/hero/jili/jili2",
        "Sound/hero/step/step1",
        "Sound/hero/step/step2",
        "Sound/hero/skill1/air/Hun_air3",
        "Sound/hero/skill1/sword/sword1",
        "Sound/hero/skill1/sword/sword2",
        "Sound/hero/skill2/Hun_heavy",
        "Sound/hero/skill2/drop",
        "Sound/hero/skill2/bladebig",
        "Sound/hero/skill3/air/air1",
        "Sound/hero/skill3/hide/hide",
        "Sound/hero/skill3/sword/sword1",
        "Sound/hero/skill3/sword/sword2",
        "Sound/hero/skill3/sword/sword3",
        "Sound/hero/skill3/show/show",
        "Sound/hero/damage",
        "Sound/hero/bigDamage",
        "Sound/hero/dead",
        "Sound/enemy/attack/attack1",
        "Sound/enemy/hurt/hurt1",
        "Sound/enemy/dead/dead1",
        "Sound/enemy/voice1/voice1",
        "Sound/enemy/voice2/voice1",
        "Sound/boss/laugh/laugh1",
        "Sound/boss/skill/skill1",
    };
    std::vector<double> effectLoudness;
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        const std::vector<int16_t> s = ReadWav(Out() + "/" + name + ".wav");
        ASSERT_FALSE(s.empty());
        effectLoudness.push_back(LoudestRms(s));
    }
    std::sort(effectLoudness.begin(), effectLoudness.end());
    // After sorting, the ends are the quietest and the loudest effect. A ratio of 3 in amplitude
    // is 9.5 dB: 0.10 against 0.29 passes, against 0.31 fails.
    EXPECT_LT(effectLoudness.back(), 3.0 * effectLoudness.front())
        << "effects stay within 10 dB of each other";
}

TEST_F(SynthTest, EveryRunWritesTheSameBytes) {
    ASSERT_EQ(firstExit, 0) << firstErrors;
    ASSERT_EQ(secondExit, 0);
    const std::vector<std::string> names = WavFiles(Out());
    // The lists must match before contents are compared, so a file present in one run and not in
    // the other is reported as such.
    ASSERT_EQ(names, WavFiles(*second / "out"));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadBytes(Out() + "/" + name), ReadBytes(*second / ("out/" + name)));
    }
}

TEST(SynthErrorTest, ABadRecipeIsReportedOnOneLineAndNothingIsWritten) {
    // Comes first in each recipe file, so an empty output also proves that valid recipes are held
    // back. It doubles as the first holder of the name in the duplicate case.
    const std::string good = R"(<Sound name="Sound/good" seconds="0.1"><Tone pitch="A4"/></Sound>)";
    const struct {
        const char* name;
        std::string recipe;  // after a good recipe; empty: no recipe file at all
        const char* says;
        // Most cases use this name; the others give their own, or nullptr when the failure belongs
        // to no single recipe.
        const char* recipeName = "Sound/bad";
    } cases[] = {
        {"unknown generator", R"(<Sound name="Sound/bad"><Buzz/></Sound>)", "unknown generator"},
        {"unknown recipe kind", R"(<Music name="Sound/bad"/>)", "unknown generator"},
        {"bad number", R"(<Sound name="Sound/bad" seconds="fast"><Tone/></Sound>)", "bad number \"fast\""},
        {"half a number", R"(<Sound name="Sound/bad"><Tone pitch="440Hz"/></Sound>)", "bad number \"440Hz\""},
        {"number out of range", R"(<Sound name="Sound/bad"><Noise gain="-1"/></Sound>)", "outside"},
        {"unknown wave", R"(<Sound name="Sound/bad"><Tone wave="buzz"/></Sound>)", "unknown wave"},
        {"misspelt attribute", R"(<Sound name="Sound/bad"><Noise atack="0.1"/></Sound>)",
         "unknown attribute \"atack\""},
        {"silent", R"(<Sound name="Sound/bad"><Noise gain="0"/></Sound>)", "silent"},
        {"same name twice", R"(<Sound name="Sound/good"><Tone/></Sound>)", "second recipe", "Sound/good"},
        {"escaping name", R"(<Sound name="../bad"><Tone/></Sound>)", "the name may hold only", "../bad"},
        {"absolute name", R"(<Sound name="/tmp/bad"><Tone/></Sound>)", "no relative path", "/tmp/bad"},
        {"no recipe file", "", "recipes.xml", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // An empty recipe leaves the file unwritten and passes its path alone, which is how the
        // missing-file case arises.
        const std::string recipes =
            c.recipe.empty() ? folder / "recipes.xml"
                             : folder.Put("recipes.xml", "<Sounds>" + good + c.recipe + "</Sounds>");
        std::string errors;
        EXPECT_NE(RunSynth(recipes, folder / "out", errors), 0);
        EXPECT_EQ(LineCount(errors), 1) << errors;
        EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
        if (c.recipeName) {
            EXPECT_NE(errors.find("recipe \"" + std::string(c.recipeName) + "\""), std::string::npos)
                << errors;
        }
        // Passes for an empty output folder as well as for none, because the listing is empty in
        // both cases.
        EXPECT_EQ(WavFiles(folder / "out"), std::vector<std::string>{});
    }
}
}  // namespace
