#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

class Engine;

/// Plays a script of timed lines into the running game, on real time since the start:
///   at 1.5 key down J          (also: key up J, key press J: down now, up next frame); keys go
///                              through the keyboard's table, as the window's do
///   at 1.6 pad plug 0          (also: pad pull 0; pad down|up|press 0 A; pad stick 0 X Y)
///   at 2.0 axis Horizontal 1   (a fixed axis value; "axis Horizontal none" hands it back to keys)
///   at 2.0 pointer down 300 500 (also: pointer up X Y, pointer move X Y; design pixels)
///   at 3.0 probe [label]       (one JSON line on standard output)
///   at 4.0 screenshot FILE     (needs a renderer; ignored without one)
///   at 5.0 click Canvas/UI/btn_continue (presses and releases the centre of a shown UI object)
///   at 6.0 host ReliveFromJava true     (a host callback with its text, as the phone would send it)
///   at 7.0 window focus-lost   (also minimised, background, restored: as the system would say)
///   at 9.0 quit
/// Blank lines and lines starting with # are ignored.
class ScriptPlayer : public EngineSystem {
public:
    struct Command {
        double at = 0;
        int line = 0;
        std::vector<std::string> words;
    };

    /// Parses a script; on a bad line returns nothing and sets `error` to "file:line: reason".
    static std::optional<std::vector<Command>> Parse(const std::string& text, const std::string& fileName,
                                                     std::string& error);

    ScriptPlayer(Engine& engine, std::vector<Command> commands);

    /// Writes a screenshot; set by the program when it has a renderer.
    std::function<void(const std::string&)> takeScreenshot;

    void BeginFrame() override;

    /// The game's state as one JSON object: scene, frame, times, time scale, the campaign's
    /// settings (level, next scene, switches) under "settings" and, under "values", what active
    /// components expose, grouped by their object's name.
    static Json Probe(Engine& engine, const std::string& label);

private:
    void Run(const Command& c);
    void Click(const Command& c);
    void Window(const std::string& name);

    Engine& engine_;
    std::vector<Command> commands_;
    size_t next_ = 0;
    void Pad(const Command& c);

    std::vector<int> releaseNextFrame_;
    std::vector<std::pair<int, int>> padReleaseNextFrame_;  // pad, button
    std::optional<Vector2> clickRelease_;
};
