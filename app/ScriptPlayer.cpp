/*
 * Turns a text script into timed commands and replays them as input, window events, host calls and
 * state dumps. Parse splits the text into lines, has Check validate the words of each command, and
 * sorts the result by time. BeginFrame lets go of whatever the previous frame pressed, then hands
 * the commands now due to Run, which acts on them itself or passes them to Pad, Click or Window.
 * Those index the words without looking at their count, so commands must come from Parse, both
 * checked and in time order.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/sdl/SdlAppEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/GameSetting.h"
#include "foundation/HostCallbacks.h"

namespace {
// Leaves `out` untouched when the text is no number, so a caller's starting value survives a
// failed parse.
bool ToFloat(const std::string& s, float& out) {
    const std::optional<float> value = Number::ParseFloat(s);
    if (value) out = *value;
    return value.has_value();
}

const char* ModeName(GameMode m) {
    switch (m) {
        case GameMode::Campaign:
            return "campaign";
        case GameMode::Championship:
            return "championship";
        case GameMode::Classic:
            return "classic";
    }
    return "?";
}

// Returns an empty string when the words make a valid command, else the reason.
std::string Check(const std::vector<std::string>& w) {
    // Scratch for the range tests only: Run parses the words again when the command is played. `w`
    // must hold at least one word, which Parse ensures by asking for three before it strips two.
    float f;
    const std::string& verb = w[0];
    if (verb == "key") {
        if (w.size() != 3 || (w[1] != "down" && w[1] != "up" && w[1] != "press"))
            return "expected: key down|up|press NAME";
        if (KeyFromName(w[2]) == KeyCode::None) return "unknown key \"" + w[2] + "\"";
    } else if (verb == "pad") {
        const std::string kind = w.size() > 1 ? w[1] : "";
        std::optional<int32_t> pad = w.size() > 2 ? Number::ParseInt(w[2]) : std::nullopt;
        if (kind == "plug" || kind == "pull") {
            if (w.size() != 3 || !pad) return "expected: pad plug|pull NUMBER";
        } else if (kind == "down" || kind == "up" || kind == "press") {
            if (w.size() != 4 || !pad) return "expected: pad down|up|press NUMBER BUTTON";
            if (ButtonFromName(w[3]) == GamepadButton::Count) return "unknown pad button \"" + w[3] + "\"";
        } else if (kind == "stick") {
            // `f` serves both axes in turn: X is range-tested before Y overwrites it, and the ||
            // chain stops at a wrong count, so w[3] and w[4] are read only when they exist.
            if (w.size() != 5 || !pad || !ToFloat(w[3], f) || f < -1 || f > 1 || !ToFloat(w[4], f) ||
                f < -1 || f > 1)
                return "expected: pad stick NUMBER X Y (each from -1 to 1)";
        } else {
            return "expected: pad plug|pull|down|up|press|stick ...";
        }
    } else if (verb == "axis") {
        if (w.size() != 3 || (w[1] != "Horizontal" && w[1] != "Vertical"))
            return "expected: axis Horizontal|Vertical VALUE";
        if (w[2] != "none" && (!ToFloat(w[2], f) || f < -1 || f > 1))
            return "axis value must be from -1 to 1 or none";
    } else if (verb == "pointer") {
        if (w.size() != 4 || (w[1] != "down" && w[1] != "up" && w[1] != "move"))
            return "expected: pointer down|up|move X Y";
        if (!ToFloat(w[2], f) || !ToFloat(w[3], f)) return "pointer coordinates must be numbers";
    } else if (verb == "probe") {
        if (w.size() > 2) return "expected: probe [label]";
    } else if (verb == "screenshot") {
        if (w.size() != 2) return "expected: screenshot FILE";
    } else if (verb == "click") {
        if (w.size() != 2) return "expected: click PATH";
    } else if (verb == "host") {
        if (w.size() < 2) return "expected: host METHOD [TEXT]";
    } else if (verb == "window") {
        AppEvent event;
        if (w.size() != 2 || !AppEventFromName(w[1], event))
            return "expected: window focus-lost|minimised|background|restored";
    } else if (verb == "quit") {
        if (w.size() != 1) return "expected: quit";
    } else {
        return "unknown command \"" + verb + "\"";
    }
    return {};
}
}  // namespace

// The first bad line rejects the whole script, so a mistake near the end is reported before any
// command is handed out.
std::optional<std::vector<ScriptPlayer::Command>> ScriptPlayer::Parse(const std::string& text,
                                                                      const std::string& fileName,
                                                                      std::string& error) {
    std::vector<Command> out;
    // Editors on some systems start a text file with a byte-order mark; it is not a word.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the one an editor shows.
        ++number;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string where = fileName + ":" + std::to_string(number) + ": ";
        float at = 0;
        if (w.size() < 3 || w[0] != "at" || !ToFloat(w[1], at) || at < 0) {
            error = where + "expected \"at SECONDS COMMAND ...\"";
            return std::nullopt;
        }
        // Drops "at" and the time, leaving the verb first as Check and Run expect: "at 1.5 key
        // press J" becomes key, press, J with `at` 1.5.
        w.erase(w.begin(), w.begin() + 2);
        if (std::string reason = Check(w); !reason.empty()) {
            error = where + reason;
            return std::nullopt;
        }
        out.push_back({at, number, std::move(w)});
    }
    // Lines run in time order; equal times keep the order they were written in.
    std::stable_sort(out.begin(), out.end(), [](const Command& a, const Command& b) { return a.at < b.at; });
    return out;
}

ScriptPlayer::ScriptPlayer(Engine& engine, std::vector<Command> commands)
    : engine_(engine), commands_(std::move(commands)) {}

// Releases come before new commands, and each list is emptied before Run can add to it, so a press
// is held until the next call. With frames at 1.48, 1.50 and 1.52, "at 1.5 key press J" goes down
// in the second and up in the third.
void ScriptPlayer::BeginFrame() {
    for (int key : releaseNextFrame_) Keyboard::Press(static_cast<KeyCode>(key), false);
    releaseNextFrame_.clear();
    for (auto [pad, button] : padReleaseNextFrame_)
        Gamepad::Press(pad, static_cast<GamepadButton>(button), false);
    padReleaseNextFrame_.clear();
    if (clickRelease_) Input::QueuePointer(*clickRelease_, false);
    clickRelease_.reset();
    // Commands are sorted, so the first one not yet due ends the loop, and after a long frame the
    // overdue ones run together in order. The epsilon lets a clock that is a rounding error short
    // of the mark still count as due.
    while (next_ < commands_.size() && commands_[next_].at <= Time::unscaledTime + Time::epsilon)
        Run(commands_[next_++]);
}

void ScriptPlayer::Run(const Command& c) {
    const auto& w = c.words;
    float x = 0, y = 0;
    if (w[0] == "key") {
        const KeyCode key = KeyFromName(w[2]);
        Keyboard::Press(key, w[1] != "up");
        if (w[1] == "press") releaseNextFrame_.push_back(static_cast<int>(key));
    } else if (w[0] == "pad") {
        Pad(c);
    } else if (w[0] == "axis") {
        ToFloat(w[2], x);
        // NAN stands for no override, which gives the axis back to the keys; a plain 0 would
        // instead hold it at rest.
        Input::SetAxisOverride(w[1], w[2] == "none" ? NAN : x);
    } else if (w[0] == "pointer") {
        ToFloat(w[2], x);
        ToFloat(w[3], y);
        if (w[1] == "move")
            Input::QueuePointerMove({x, y});
        else
            Input::QueuePointer({x, y}, w[1] == "down");
    } else if (w[0] == "probe") {
        const std::string line = Probe(engine_, w.size() > 1 ? w[1] : std::string()).Dump();
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        // Flushed per probe, so a program reading through a pipe gets the line now rather than
        // when the buffer fills.
        std::fflush(stdout);
    } else if (w[0] == "screenshot") {
        if (takeScreenshot)
            takeScreenshot(w[1]);
        else
            Log::Warn("screenshot at line " + std::to_string(c.line) + " skipped: nothing is being drawn");
    } else if (w[0] == "click") {
        Click(c);
    } else if (w[0] == "host") {
        std::string text;
        // Parse split the text on white space, so it is put back with single spaces: "host M a
        // b" delivers "a b", and a method with no words after it delivers an empty text.
        for (size_t i = 2; i < w.size(); ++i) text += (i > 2 ? " " : "") + w[i];
        HostCallbacks::Deliver(HostCallbacks::ReceiverOf(w[1]), w[1], text);
    } else if (w[0] == "window") {
        Window(w[1]);
    } else if (w[0] == "quit") {
        // Only a flag: the loop in BeginFrame goes on, so commands due in the same frame but
        // written after quit still run.
        engine_.quitRequested = true;
    }
}

void ScriptPlayer::Window(const std::string& name) {
    // The event the system would send, through the same translation as the window's own.
    AppEvent app = AppEvent::Restored;
    AppEventFromName(name, app);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    switch (app) {
        case AppEvent::FocusLost:
            event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case AppEvent::Minimised:
            event.window.event = SDL_WINDOWEVENT_MINIMIZED;
            break;
        case AppEvent::Background:
            // Going to the background is an event type of its own in SDL, not a kind of window
            // event, so it replaces the type set above.
            event.type = SDL_APP_WILLENTERBACKGROUND;
            break;
        case AppEvent::Restored:
            event.window.event = SDL_WINDOWEVENT_RESTORED;
            break;
    }
    SdlAppEvents::HandleEvent(event);
}

void ScriptPlayer::Pad(const Command& c) {
    const auto& w = c.words;
    // Check has made sure this parses, so the fallback 0 is not reached.
    const int pad = Number::ParseInt(w[2]).value_or(0);
    if (w[1] == "plug") {
        Gamepad::Plug(pad, "scripted pad " + w[2]);
    } else if (w[1] == "pull") {
        Gamepad::Pull(pad);
    } else if (w[1] == "stick") {
        float x = 0, y = 0;
        ToFloat(w[3], x);
        ToFloat(w[4], y);
        Gamepad::MoveStick(pad, x, y);
    } else {
        const GamepadButton button = ButtonFromName(w[3]);
        Gamepad::Press(pad, button, w[1] != "up");
        if (w[1] == "press") padReleaseNextFrame_.emplace_back(pad, static_cast<int>(button));
    }
}

// The object is looked up when the command runs, not when the script is parsed, because the path
// has meaning only in the scene loaded at that moment. A miss is logged with the script line and
// playback carries on.
void ScriptPlayer::Click(const Command& c) {
    const std::string& path = c.words[1];
    const GameObject* target = engine_.scene().Find(path);
    const RectTransform* rect = RectTransform::Of(target);
    Vector2 window;
    if (!rect || !RectTransformUtility::CentreToWindowPoint(*rect, window)) {
        Log::Error("script line " + std::to_string(c.line) + ": click: no shown UI object \"" + path + "\"");
        return;
    }
    Input::QueuePointer(window, true);
    // The release goes to this stored point in the next BeginFrame, even if the object has moved
    // by then.
    clickRelease_ = window;
}

Json ScriptPlayer::Probe(Engine& engine, const std::string& label) {
    Json out = Json::MakeObject();
    if (!label.empty()) out["label"] = label;
    const SceneManager& scenes = engine.sceneManager();
    out["mode"] = ModeName(scenes.mode());
    out["scene"] = scenes.activeBuildIndex();
    out["sceneName"] = scenes.activeName();
    out["frame"] = Time::frameCount;
    out["time"] = Time::time;
    out["unscaledTime"] = Time::unscaledTime;
    out["timeScale"] = Time::timeScale;
    // The campaign's choices that travel from scene to scene: the level, the next scene, the switches.
    Json& settings = out["settings"];
    settings = Json::MakeObject();
    settings["curLevelId"] = GameSetting::curLevelId;
    settings["passLevelId"] = GameSetting::passLevelId;
    settings["NextSceneId"] = GameSetting::NextSceneId;
    settings["isGame"] = GameSetting::isGame;
    settings["isTest"] = GameSetting::isTest;
    settings["isMusic"] = GameSetting::isMusic;
    settings["isSound"] = GameSetting::isSound;
    // Values are grouped by the object that shows them ("GameManager", "Main Camera"); objects of
    // one name share a group.
    Json& values = out["values"];
    values = Json::MakeObject();
    for (Component* c : engine.scene().components()) {
        if (!c->isActiveAndEnabled()) continue;
        Json shown = Json::MakeObject();
        c->OnProbe(shown);
        // A component that exposed nothing is passed over, since indexing `values` would create an
        // empty group for it. Merge lets several components of one object fill the same group.
        if (shown.size() > 0) values[c->gameObject->name].Merge(shown);
    }
    return out;
}
