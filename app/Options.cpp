/*
 * Turns the command line into an Options value and holds the usage and version texts. ParseOptions
 * walks the arguments once from left to right, and two small lambdas fetch and convert the value
 * that follows an option. The first problem ends the parse with one line in error and no options.
 * Checks that need more than one option, or the game itself, are left to the code in
 * app/Runner.cpp.
 */
#include "app/Options.h"

#include "engine/core/Number.h"

namespace {
/// The shortest and longest fixed frame of a headless run, seconds: below a millisecond a run
/// would take practically forever to reach its --seconds.
constexpr float kMinFrameTime = 0.001f;
// Both limits are themselves allowed. One second of game time takes 1000 frames at the shortest
// and a single frame at the longest.
constexpr float kMaxFrameTime = 1.0f;
}  // namespace

// One string literal in static storage, so the caller must not free it. It is kept by hand: an
// option added to ParseOptions needs its line here too.
const char* UsageText() {
    return "usage: brawl [options]\n"
           "  --mode campaign|championship|classic   which game to play (default campaign)\n"
           "  --scene N          start in scene N of the mode (0 start, 1 select, 2 loading, 3 battle)\n"
           "  --level N          start straight in the battle of level N (championship: rung N, 0..5)\n"
           "  --fighter A|B      the championship fighter, as the main menu would choose it\n"
           "  --headless         no window and no sound device; fixed frame time, as fast as possible\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S seconds of game time (real time in a window)\n"
           "  --frame-time S     the fixed frame time of headless runs (default 1/60)\n"
           "  --seed N           seed the random numbers, for a repeatable game\n"
           "  --data-dir DIR     keep saves in DIR (also BRAWL_DATA_DIR)\n"
           "  --script FILE      timed input and probes (see README)\n"
           "  --screenshot FILE  with --headless: write the last frame as a PNG\n"
           "  --autoplay         a bot plays the campaign: menus, battles, revives\n"
           "  --autoplay-fights  a bot fights the battles; the menus are left to you (or the script)\n"
           "  --host phone|none  phone (default): a stand-in answers video and exit requests like\n"
           "                     a phone; none: nothing answers (scripts answer with host lines)\n"
           "  --showcase         the engine showcase instead of the game\n"
           "  --version          the version of this program\n"
           "  --help             this text\n"
           "\n"
           "script lines (--script FILE), each at SECONDS of real time since the start:\n"
           "  at T key down|up|press NAME       a key of the keyboard, through the player's bindings\n"
           "                                    (press: down now, up the next frame)\n"
           "  at T pad plug|pull N              gamepad N plugged in or pulled out\n"
           "  at T pad down|up|press N BUTTON   a button of gamepad N (A, B, X, Y, Start, Back,\n"
           "                                    DPadLeft, LeftShoulder, RightTrigger...)\n"
           "  at T pad stick N X Y              the left stick of gamepad N, -1 to 1 each way (y down)\n"
           "  at T axis Horizontal|Vertical V   a fixed axis value from -1 to 1; none hands it back\n"
           "  at T pointer down|up|move X Y     the pointer, in pixels of the 1280 x 720 view\n"
           "  at T click PATH                   presses and releases the centre of a shown UI object\n"
           "  at T host METHOD [TEXT]           a host callback, as the phone would send it\n"
           "  at T window focus-lost|minimised|background|restored\n"
           "                                    the window or the system says the game left or came\n"
           "                                    back: a battle pauses and everything is saved\n"
           "  at T probe [LABEL]                one JSON line of the game's state on standard output\n"
           "  at T screenshot FILE              the current frame as a PNG\n"
           "  at T quit                         ends the run\n"
           "  # comments and blank lines are ignored\n";
}

// Ends with its own newline, so it can be printed as it is.
std::string VersionText() { return std::string("brawl ") + BRAWL_VERSION + "\n"; }

// The program's own name must not be in args, since the first entry is already read as an option.
// When parsing succeeds, error is left untouched.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. The reference a was bound before that and still names the option in messages.
        // The value is not inspected, so one that begins with a dash is accepted.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Works for each number type because the caller passes both the target and the matching
        // parser. The target changes only on success; "--frames x" gives the error: --frames: "x"
        // is not a valid number.
        auto number = [&](auto& out, auto parse) {
            if (!value(v)) return false;
            const auto parsed = parse(v);
            if (!parsed) {
                error = a + ": \"" + v + "\" is not a valid number";
                return false;
            }
            out = *parsed;
            return true;
        };
        if (a == "--mode") {
            // Stored before it is checked, which does no harm because a refusal discards all of o.
            // The comparison is exact, so "Campaign" is refused.
            if (!value(o.mode)) return std::nullopt;
            if (o.mode != "campaign" && o.mode != "championship" && o.mode != "classic") {
                error = "--mode: \"" + o.mode + "\" is not one of campaign, championship, classic";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            // Only the number's form and lower bound are checked here. Whether the mode has such a
            // scene comes out in LoadFirstScene, which refuses the run if it cannot load it.
            if (!number(o.scene, Number::ParseInt)) return std::nullopt;
        } else if (a == "--level") {
            if (!number(o.level, Number::ParseInt)) return std::nullopt;
        } else if (a == "--fighter") {
            if (!value(o.fighter)) return std::nullopt;
            if (o.fighter != "A" && o.fighter != "B") {
                error = "--fighter: \"" + o.fighter + "\" is not A or B";
                return std::nullopt;
            }
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!number(o.frames, Number::ParseInt)) return std::nullopt;
        } else if (a == "--seconds") {
            if (!number(o.seconds, Number::ParseDouble)) return std::nullopt;
            // Zero is refused because LimitReached would stop the run before its first frame. The
            // default of -1, meaning no limit, never passes through this test. Written with a
            // negation, the test also refuses a NaN.
            if (!(o.seconds > 0)) {
                error = "--seconds must be above 0";
                return std::nullopt;
            }
        } else if (a == "--frame-time") {
            if (!number(o.frameTime, Number::ParseFloat)) return std::nullopt;
            // The negated range refuses a NaN as well, which "below the minimum or above the
            // maximum" would let through.
            if (!(o.frameTime >= kMinFrameTime && o.frameTime <= kMaxFrameTime)) {
                error = "--frame-time must be from " + Number::Text(kMinFrameTime) + " to " +
                        Number::Text(kMaxFrameTime) + " seconds";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            uint64_t seed = 0;
            if (!number(seed, Number::ParseUnsigned)) return std::nullopt;
            // Set only when the option is given, so --seed 0 is a real seed. Left empty, it makes
            // PrepareRun derive one from the clock.
            o.seed = seed;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            // An empty name means "not given" to ChosenDataFolder, which would quietly turn to
            // BRAWL_DATA_DIR. A script passing an unset variable gets an error instead.
            if (o.dataDir.empty()) {
                error = "--data-dir needs a folder, not an empty name";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
            // LoadScript takes an empty path to mean no script, so the run would start without the
            // input it was asked to play.
            if (o.script.empty()) {
                error = "--script needs a file, not an empty name";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            // That this needs --headless is checked later, in CheckOutput, because --headless may
            // still follow on the command line.
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--autoplay-fights") {
            // PrepareRun turns the bot on for either autoplay option but hands it the menus only
            // for --autoplay, so giving both is the same as --autoplay alone.
            o.autoplayFights = true;
        } else if (a == "--host") {
            std::string host;
            if (!value(host)) return std::nullopt;
            if (host != "phone" && host != "none") {
                error = "--host must be phone or none";
                return std::nullopt;
            }
            // The last --host wins. Even with "phone", DesktopHost::Wanted still says no on
            // Android.
            o.hostStandIn = host == "phone";
        } else if (a == "--showcase") {
            o.showcase = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still gives an error
            // and not the help.
            o.help = true;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
        // Runs after each option, including those that leave these fields alone, so the default of
        // -1 has to pass while -2 is refused. Earlier options have already passed, so a names the
        // one at fault.
        if (o.scene < -1 || o.level < -1 || o.frames < -1) {
            error = a + " must not be negative";
            return std::nullopt;
        }
    }
    return o;
}
