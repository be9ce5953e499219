/*
 * Checks the built music and effects against limits for length, peak, loudness and loop joins, and
 * checks that the score tool refuses bad input. The loudness meter is tried first on tones whose
 * level is known, since the comparison between pieces rests on it. The music is decoded once for
 * its suite into a shared list, which the fixture's tests then read without changing. The effects
 * are read straight from their WAV bytes. The score tests run the tool as a separate process in a
 * temporary folder and judge it by exit code, standard error and what it left on disk.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/ResourceTestSupport.h"
#include "tools/music/LoudnessMeter.h"
#include "tools/music/OggFile.h"

namespace fs = std::filesystem;

// The music and effects the build made, measured as the game's mixer gets them.
namespace {
constexpr int kRate = 44100;
constexpr double kMinLevelSeconds = 90;  // a battle track, before it repeats
constexpr double kMinMenuSeconds = 45;   // a menu's piece
constexpr double kMaxJingleSeconds = 10;
constexpr double kLoudnessSpread = 1.0;  // LU between the loudest and the quietest piece
constexpr float kMusicPeak = 0.97f;      // 0..1 of full scale, after decoding
// The product is taken before the division, so integer rounding costs less than one step: 3112865
// / 100 gives 31128.
constexpr int kEffectPeak = 32767 * 95 / 100;
// A loop's join may step as far as this many mean steps of its neighbours, or, however quiet
// they are, this much of full scale (-48 dBFS).
constexpr float kSeamSteps = 3;
constexpr float kInaudibleStep = 0.004f;

// A 997 Hz tone of peak `amplitude` in both channels.
std::vector<float> Sine(double seconds, double amplitude, int rate = kRate) {
    // The frame count is cut to a whole number before it is doubled, so the buffer holds complete
    // left and right pairs: 10 s at 44100 Hz is 441000 frames and 882000 floats.
    std::vector<float> s(2 * static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size() / 2; ++i) {
        const float v = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 997.0 * i / rate));
        s[2 * i] = s[2 * i + 1] = v;
    }
    return s;
}

// A full-scale 997 Hz sine in both channels reads about 0 LUFS, so a peak of 0.1 should read -20,
// and half that peak 6.02 dB less.
TEST(LoudnessMeterTest, ReadsTheReferenceToneAndGatesSilenceOut) {
    EXPECT_NEAR(LoudnessMeter::Integrated(Sine(10, 0.1), kRate), -20.0, 0.1);
    EXPECT_NEAR(LoudnessMeter::Integrated(Sine(10, 0.05), kRate), -26.02, 0.1);
    EXPECT_NEAR(LoudnessMeter::Integrated(Sine(10, 0.1, 48000), 48000), -20.0, 0.1) << "any rate";
    std::vector<float> tone = Sine(10, 0.1);
    // The added zeros are ten seconds of silence. A plain mean over the whole would halve the
    // power and read about -23.
    tone.resize(tone.size() * 2, 0.0f);
    EXPECT_NEAR(LoudnessMeter::Integrated(tone, kRate), -20.0, 0.1) << "silence does not count";
    // Compared exactly, because a wholly silent input must give the meter's own constant and not
    // merely a very low reading.
    EXPECT_EQ(LoudnessMeter::Integrated(std::vector<float>(2 * kRate, 0.0f), kRate), LoudnessMeter::silence);
    // Far under the mean of the rest, a quiet stretch is gated out too.
    std::vector<float> loudAndSoft = Sine(10, 0.1);
    const std::vector<float> soft = Sine(10, 0.001);
    // The soft half lies 40 dB lower, near -60 LUFS. That is above the loudness standard's
    // absolute gate of -70, so it takes the relative gate to keep it from pulling the result
    // towards -23.
    loudAndSoft.insert(loudAndSoft.end(), soft.begin(), soft.end());
    EXPECT_NEAR(LoudnessMeter::Integrated(loudAndSoft, kRate), -20.0, 0.1);
}

struct Piece {
    std::string name;  // "Music/BGM/bgm0"
    std::vector<float> samples;
    int rate = 0, channels = 0;
    // Samples are interleaved, so 882000 floats in 2 channels at 44100 Hz last 10 s. With no
    // channels, as in a fresh Piece, the length is 0 instead of a division by zero.
    double seconds() const { return channels ? static_cast<double>(samples.size()) / channels / rate : 0; }
};

// A file that fails to decode is reported but still joins the list, because EXPECT_TRUE does not
// stop the function. The tests then see that piece too.
std::vector<Piece> GeneratedMusic() {
    std::vector<Piece> pieces;
    const fs::path root = BRAWL_GENERATED_RESOURCE_DIR;
    for (const char* folder : {"Music", "SP/BGM"}) {
        // This iterator throws when its folder does not exist, so a build without one of these
        // folders fails here instead of giving a shorter list.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".ogg") continue;
            Piece p;
            // The name is relative to the resource root, has no extension and uses forward
            // slashes, so SP/BGM/arena0.ogg becomes "SP/BGM/arena0" and can be matched by the name
            // tests below.
            p.name = fs::relative(entry.path(), root).replace_extension().generic_string();
            std::string error;
            EXPECT_TRUE(OggFile::Decode(entry.path().string(), p.samples, p.rate, p.channels, error))
                << error;
            pieces.push_back(std::move(p));
        }
    }
    // Directory order is unspecified; sorting makes failures come out in the same order on every
    // machine.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.name < b.name; });
    return pieces;
}

// Jingles play once: they get an upper limit on length where other pieces get a lower one, and
// they must fade out where the others must loop.
bool IsJingle(const std::string& name) { return name == "Music/win" || name == "Music/lose"; }
// The folder is part of the prefix, so "Music/SP/menu" is not a battle track and needs 45 seconds,
// not 90.
bool IsBattle(const std::string& name) {
    return name.starts_with("Music/BGM/") || name.starts_with("SP/BGM/");
}

// Where a loop joins: the step from its last sample to its first, and the mean step between
// neighbouring samples just before and just after the join.
struct Seam {
    float join = 0, around = 0;
};

// Expects interleaved stereo with more than 32 frames, since the loop steps back 33 frames from
// the end.
Seam MeasureSeam(const std::vector<float>& s, int channel) {
    constexpr size_t kNeighbours = 32;
    const size_t frames = s.size() / 2;
    auto at = [&](size_t frame) { return s[2 * (frame % frames) + static_cast<size_t>(channel)]; };
    Seam seam;
    seam.join = std::fabs(at(0) - at(frames - 1));
    // For i = 1 this adds the step from frame 0 to 1 and the one between the last two frames. The
    // join itself is left out, so a click there cannot raise the mean it is judged by.
    for (size_t i = 1; i <= kNeighbours; ++i)
        seam.around += std::fabs(at(i) - at(i - 1)) + std::fabs(at(frames - i) - at(frames - i - 1));
    // Each turn added two steps, so the sum covers 64 of them.
    seam.around /= 2 * kNeighbours;
    return seam;
}

class GeneratedMusicTest : public testing::Test {
protected:
    // Decoding is slow next to the checks, so it is done once before the suite's first test and
    // not before each one.
    static void SetUpTestSuite() { pieces = GeneratedMusic(); }
    static void TearDownTestSuite() { pieces.clear(); }
    static inline std::vector<Piece> pieces;
};

// The listed names are the least the build must make. Further pieces are allowed, but the second
// loop holds them to the same rules.
TEST_F(GeneratedMusicTest, EveryScreenAndLevelSetHasItsOwnStereoPiece) {
    std::vector<std::string> names;
    for (const Piece& p : pieces) names.push_back(p.name);
    for (const char* expected : {"Music/BGM/bgm0", "Music/BGM/bgm1", "Music/BGM/bgm2", "Music/start",
                                 "Music/select", "Music/SP/menu", "Music/SP/select", "Music/classic",
                                 "Music/win", "Music/lose", "SP/BGM/arena0", "SP/BGM/arena1"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.rate, kRate);
        EXPECT_EQ(p.channels, 2);
        if (IsJingle(p.name))
            EXPECT_LE(p.seconds(), kMaxJingleSeconds);
        else
            EXPECT_GE(p.seconds(), IsBattle(p.name) ? kMinLevelSeconds : kMinMenuSeconds);
        // Left and right differ: the parts are spread across the stereo field.
        double difference = 0;
        for (size_t i = 0; i < p.samples.size(); i += 2)
            difference += std::fabs(p.samples[i] - p.samples[i + 1]);
        // Dividing by the number of frames makes the limit independent of length. One signal
        // copied to both channels gives exactly 0 and fails.
        EXPECT_GT(difference / static_cast<double>(p.samples.size() / 2), 1e-3);
    }
}

TEST_F(GeneratedMusicTest, EveryPieceIsAsLoudAsTheOthersAndNoneClips) {
    ASSERT_FALSE(pieces.empty());
    // Ordinary readings lie between these start values, so the first piece replaces both.
    double quietest = 0, loudest = -200;
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.name);
        const double loudness = LoudnessMeter::Integrated(p.samples, p.rate);
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
        // Measured on decoded samples because lossy coding can lift a peak above the one that was
        // encoded.
        EXPECT_LT(LoudnessMeter::Peak(p.samples), kMusicPeak);
    }
    // Pieces are compared with each other, not with a fixed target: -16.2 and -15.4 pass, -16.2
    // and -15.1 do not.
    EXPECT_LE(loudest - quietest, kLoudnessSpread) << "from " << quietest << " to " << loudest << " LUFS";
}

TEST_F(GeneratedMusicTest, LoopsJoinWithoutAClickAndJinglesEndAtRest) {
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.name);
        // The seam and the jingle's last frame are both indexed as stereo, so any other channel
        // count ends the test here.
        ASSERT_EQ(p.channels, 2);
        if (IsJingle(p.name)) {
            // The last two floats are the right and left samples of the final frame; both must be
            // under a thousandth of full scale, or -60 dBFS.
            EXPECT_LT(std::fabs(p.samples[p.samples.size() - 1]), 1e-3f);
            EXPECT_LT(std::fabs(p.samples[p.samples.size() - 2]), 1e-3f);
            continue;
        }
        for (int channel = 0; channel < 2; ++channel) {
            // The last sample runs into the first as its neighbours run into each other.
            const Seam seam = MeasureSeam(p.samples, channel);
            // With a mean step of 0.02 the join may reach 0.06. With 0.0005 three steps would be
            // just 0.0015, so the fixed floor of 0.004 applies.
            EXPECT_LE(seam.join, std::max(kSeamSteps * seam.around, kInaudibleStep)) << "channel " << channel;
        }
        // And no drop in level across the join: the last and first tenth of a second are alike.
        const size_t tenth = 2 * static_cast<size_t>(p.rate / 10);
        const std::vector<float> head(p.samples.begin(), p.samples.begin() + static_cast<long>(tenth));
        const std::vector<float> tail(p.samples.end() - static_cast<long>(tenth), p.samples.end());
        double headPower = 0, tailPower = 0;
        for (float v : head) headPower += v * v;
        for (float v : tail) tailPower += v * v;
        // Both cuts have the same length, so plain sums can be compared. A factor of 0.01 in power
        // is 20 dB, and since the test is strict, two silent ends fail as well.
        EXPECT_GT(headPower, 0.01 * tailPower);
        EXPECT_GT(tailPower, 0.01 * headPower);
    }
}

TEST(GeneratedEffectsTest, NoEffectClips) {
    const fs::path root = fs::path(BRAWL_GENERATED_RESOURCE_DIR) / "Sound";
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".wav") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // Samples are taken from byte 44, the end of a plain PCM WAV header, so a file must hold
        // more than the header.
        ASSERT_GT(bytes.size(), 44u);
        int peak = 0;
        for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
            // The low byte comes first. Going through unsigned char stops a byte such as 0xFF from
            // spreading its sign over the high byte; 00 80 gives -32768.
            const int16_t s = static_cast<int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                   (static_cast<unsigned char>(bytes[i + 1]) << 8));
            // Widened to int first, so the magnitude of -32768 fits.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_LE(peak, kEffectPeak);
        ++count;
    }
    // Without a minimum count, a nearly empty folder would pass.
    EXPECT_GT(count, 50);
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs the tool through the shell and returns its exit code, or -1 if it did not exit normally,
// for instance when a signal ended it. The single quotes keep paths with spaces in one piece.
int RunScore(const std::string& folder, const std::string& out, std::string& errors,
             const std::string& soundfont = BRAWL_GM_SOUNDFONT) {
    // Kept beside the output folder and not in it, so the tests can tell from the folder's mere
    // existence that the tool wrote something.
    const std::string errorFile = out + ".stderr";
    const std::string command = std::string("'") + BRAWL_SCORE + "' '" + soundfont + "' '" + folder + "' '" +
                                out + "' >/dev/null 2>'" + errorFile + "'";
    const int status = std::system(command.c_str());
    errors = ReadBytes(errorFile);
    fs::remove(errorFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScoreErrorTest, ABadScoreIsReportedOnOneLineWithItsLineAndNothingIsWritten) {
    const std::string head = "tempo 120\npart bass program 33\npart drums drums\nsection a 1\n";
    const struct {
        const char* name;
        std::string body;  // after `head`
        const char* says;
    } cases[] = {
        {"bad note", "bass: C4/4 H4 C4 C4\nplay a\n", "bad.score:5: bad note \"H4\""},
        {"bad length", "bass: C4/5 C4 C4 C4\nplay a\n", "bad.score:5: bad note length"},
        {"not filling the bar", "bass: C4/4 C4 C4\nplay a\n", "does not divide its 1 bars"},
        {"a bar line inside a bar", "bass: C4/4 C4 | C4 C4\nplay a\n", "bad.score:5: a bar line"},
        {"unknown part", "lead: C4/1\nplay a\n", "unknown part \"lead\""},
        {"unknown drum", "drums gong: x...x...x...x...\nplay a\n", "unknown drum \"gong\""},
        {"bad drum step", "drums kick: x...y...x...x...\nplay a\n", "bad drum step \"y\""},
        {"unknown section", "bass: C4/1\nplay b\n", "unknown section \"b\""},
        {"nothing to play", "bass: C4/1\n", "nothing to play"},
        {"bad program", "bass: C4/1\npart lead program 200\nplay a\n", "bad program \"200\""},
        {"unknown line", "bass: C4/1\nvolume 3\nplay a\n", "unknown line \"volume\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // A valid score stands next to the bad one, to show that a single failure holds back the
        // whole output.
        folder.Put("scores/Music/good.score", head + "bass: C4/1\nplay a\n");
        folder.Put("scores/Music/bad.score", head + c.body);
        std::string errors;
        EXPECT_NE(RunScore(folder / "scores", folder / "out", errors), 0);
        // A crash also gives a result other than 0; the single line and its expected text tell a
        // proper report from that.
        EXPECT_EQ(LineCount(errors), 1) << errors;
        EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
        EXPECT_FALSE(fs::exists(folder / "out")) << "the good score is not written either";
    }
}
TEST(ScoreErrorTest, AMissingSoundfontIsOneLineAndNothingIsWritten) {
    TempFolder folder;
    // The score is valid, so the missing soundfont is the one thing that can fail.
    folder.Put("scores/Music/good.score", "tempo 120\npart a program 0\nsection s 1\na: C4/1\nplay s\n");
    std::string errors;
    EXPECT_NE(RunScore(folder / "scores", folder / "out", errors, folder / "none.sf2"), 0);
    EXPECT_EQ(LineCount(errors), 1) << errors;
    EXPECT_NE(errors.find("cannot read the soundfont"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(folder / "out"));
}
}  // namespace
