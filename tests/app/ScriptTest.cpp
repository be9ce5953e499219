/*
 * Checks the program's options and its input scripts, from parsing text to running commands. The
 * parsing tests feed tables of bad input and look for a telling part of each message, then parse
 * one good case. The last test runs a parsed script in an Engine frame by frame and reads the
 * outcome from Input and from a probe's JSON.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/input/Input.h"

namespace {

TEST(Options, BadValuesAreRefusedWithOneLine) {
    struct Row {
        std::vector<std::string> args;
        const char* errorPart;
    };
    // "nan" and "inf" have rows of their own because common number parsers accept them, and a NaN
    // fails every range comparison. A bare "--frames" covers an option that ends the line without
    // its value.
    const Row rows[] = {
        {{"--frames", "ten"}, "not a valid number"},
        {{"--frames"}, "needs a value"},
        {{"--level", "-3"}, "must not be negative"},
        {{"--mode", "arcade"}, "not one of"},
        {{"--frame-time", "0"}, "from 0.001"},
        {{"--fly"}, "unknown option"},
        {{"--seconds", "nan"}, "not a valid number"},
        {{"--seconds", "inf"}, "not a valid number"},
        {{"--seconds", "-5"}, "above 0"},
        {{"--seconds", "0"}, "above 0"},
        {{"--frame-time", "1e-30"}, "from 0.001"},
        {{"--data-dir", ""}, "not an empty name"},
        {{"--script", ""}, "not an empty name"},
    };
    for (const Row& row : rows) {
        // A fresh string for each row, so a message left from the row before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(ParseOptions(row.args, error));
        EXPECT_NE(error.find(row.errorPart), std::string::npos) << error;
    }
    std::string error;
    auto o = ParseOptions(
        {"--headless", "--mode", "championship", "--level", "2", "--seed", "9", "--frames", "5"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->mode, "championship");
    EXPECT_EQ(o->level, 2);
    // The seed is optional; a missing one would read as 0 and fail against 9.
    EXPECT_EQ(o->seed.value_or(0), 9u);
    EXPECT_EQ(o->frames, 5);
}

TEST(Script, AByteOrderMarkIsNotAWordAndProbeTextIsValidUtf8) {
    std::string error;
    // The literal is split after the byte order mark because a hex escape takes every hex digit
    // that follows: "\xBFat" would draw the "a" into the escape.
    const auto parsed = ScriptPlayer::Parse(
        "\xEF\xBB\xBF"
        "at 1 probe \xff\n",
        "bom.txt", error);
    ASSERT_TRUE(parsed) << error;
    ASSERT_EQ(parsed->size(), 1u);
    Json label = Json::MakeObject();
    label["label"] = std::string("\xff caf\xC3\xA9 \xE2\x82");
    EXPECT_EQ(label.Dump(), "{\"label\":\"\\u00ff caf\xC3\xA9 \\u00e2\\u0082\"}");
}

TEST(Script, BadLinesNameTheirLine) {
    struct Row {
        const char* text;
        const char* errorPart;
    };
    // In the first row "s" is the script name given to Parse and 2 is the line at fault, since "x"
    // is not a time.
    const Row rows[] = {
        {"at 1 key down J\nat x probe\n", "s:2:"},
        {"at 1 key down Jay\n", "unknown key"},
        {"at 1 axis Sideways 1\n", "axis Horizontal|Vertical"},
        {"at 1 axis Horizontal 3\n", "from -1 to 1"},
        {"at 1 pointer down 3\n", "pointer down|up|move"},
        {"at 1 dance\n", "unknown command"},
        {"at 1 click\n", "click PATH"},
        {"at 1 click Canvas/a b\n", "click PATH"},
        {"at 1 host\n", "host METHOD"},
        {"at 1 pad plug\n", "pad plug|pull NUMBER"},
        {"at 1 pad press 0 Z\n", "unknown pad button"},
        {"at 1 pad stick 0 2 0\n", "each from -1 to 1"},
        {"at 1 pad wiggle 0\n", "pad plug|pull|down|up|press|stick"},
        {"key down J\n", "expected \"at SECONDS"},
    };
    for (const Row& row : rows) {
        std::string error;
        EXPECT_FALSE(ScriptPlayer::Parse(row.text, "s", error));
        EXPECT_NE(error.find(row.errorPart), std::string::npos) << row.text << " -> " << error;
    }
    std::string error;
    // The comment and the blank line yield no command, and the probe at 1 comes out ahead of the
    // quit at 2 although it is written later.
    auto ok = ScriptPlayer::Parse("# comment\n\nat 2 quit\nat 1 probe\n", "s", error);
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_EQ((*ok)[0].words[0], "probe") << "lines run in time order";
}

class Exposer : public Component {
public:
    int money = 120;
    void OnProbe(Json& out) override { out["myMoney"] = money; }
};

TEST(Script, DrivesInputAtItsTimesAndProbesExposedValues) {
    // Input is shared by the whole process, so it is cleared here and again at the end to keep
    // keys and axes from leaking between tests.
    Input::Reset();
    Engine engine;
    std::string error;
    auto commands =
        ScriptPlayer::Parse("at 0.5 key press J\nat 1.0 axis Horizontal -1\nat 1.5 quit\n", "s", error);
    ASSERT_TRUE(commands);
    ScriptPlayer script(engine, *commands);
    struct InputStep : EngineSystem {
        void BeginFrame() override { Input::BeginFrame(); }
    } input;
    // The script is added ahead of the input step, and the counts below rely on its key press
    // being seen as a press for exactly one frame.
    engine.AddSystem(&script);
    engine.AddSystem(&input);
    engine.scene().CreateObject("hud")->AddComponent<Exposer>();

    int downFrames = 0, frames = 0;
    // The cap of 200 frames ends the loop even if the quit never comes.
    while (!engine.quitRequested && frames < 200) {
        engine.Frame(1.0f / 60);
        ++frames;
        downFrames += Input::GetKeyDown(KeyCode::J);
        // At 60 frames a second the press at 0.5 s falls on frame 30, so on frame 31 the key is up
        // again.
        if (frames == 31) {
            EXPECT_FALSE(Input::GetKey(KeyCode::J)) << "a press lasts one frame";
        }
    }
    // The quit at 1.5 s falls on frame 90 (1.5 x 60).
    EXPECT_EQ(frames, 90);
    EXPECT_EQ(downFrames, 1);
    // Unlike the key press, the axis set at 1.0 s keeps its value until the run ends.
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);

    const Json probe = ScriptPlayer::Probe(engine, "p");
    const std::string line = probe.Dump();
    EXPECT_NE(line.find("\"hud\":{\"myMoney\":120}"), std::string::npos) << line;
    EXPECT_NE(line.find("\"frame\":90"), std::string::npos) << line;
    Input::Reset();
}

}  // namespace
