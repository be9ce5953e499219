/*
 * Builds animator controllers from XML and keeps the ones loaded by path for reuse. Load gets the
 * text through Resources and hands it to LoadFromText, which runs a Parser made for that one text.
 * The Parser fills a single controller in passes: parameters, clips, states, then transitions,
 * because the later kinds store indexes found by name in the lists filled before them. A bad piece
 * is logged and then skipped or given a default, while broken XML, a wrong root element or a
 * result with no state gives null.
 */
#include "engine/anim/AnimatorControllerLoader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/resources/Resources.h"

namespace {

// The fps message casts this to int, so a fractional value here would be logged cut short.
constexpr float kDefaultFrameRate = 12;

/// Parses one file, logging each bad piece as "<source>: <Element a="b">: what; what happens".
class Parser {
public:
    explicit Parser(std::string source) : source_(std::move(source)) {}

    std::shared_ptr<AnimatorController> Parse(std::string_view text);

private:
    // Only logs; the caller carries out what the message announces. It returns void, which lets
    // the void readers log and leave in one statement with `return Problem(...)`.
    void Problem(const pugi::xml_node& node, const std::string& what) const {
        Log::Warn(source_ + ": " + Describe(node) + ": " + what);
    }

    // Rebuilds the start tag alone, without child elements, so that a log line can be matched to
    // its place in the XML.
    static std::string Describe(const pugi::xml_node& node) {
        std::string out = "<" + std::string(node.name());
        for (const pugi::xml_attribute& a : node.attributes())
            out += " " + std::string(a.name()) + "=\"" + a.value() + "\"";
        return out + ">";
    }

    static std::optional<int> ToInt(const char* s) { return Number::ParseInt(s); }

    static std::optional<float> ToFloat(const char* s) { return Number::ParseFloat(s); }

    // The match is exact and case-sensitive: "True" or "yes" gives nullopt, and the caller decides
    // whether that means a default or a skip.
    static std::optional<bool> ToBool(const char* s) {
        if (!std::strcmp(s, "true") || !std::strcmp(s, "1")) return true;
        if (!std::strcmp(s, "false") || !std::strcmp(s, "0")) return false;
        return std::nullopt;
    }

    /// A required non-empty name attribute, or a logged problem.
    const char* Required(const pugi::xml_node& node, const char* attribute, const char* whenMissing) const {
        // pugixml returns an empty string, not null, for a missing attribute, so absent and empty
        // are treated alike. The pointer leads into the parsed document and must not be kept after
        // Parse returns.
        const char* v = node.attribute(attribute).value();
        if (*v) return v;
        Problem(node, std::string("no ") + attribute + "; " + whenMissing);
        return nullptr;
    }

    /// An optional attribute read with `convert`; `fallback` when absent or (logged) bad.
    template <class T, class Convert>
    T Optional(const pugi::xml_node& node, const char* attribute, T fallback, Convert convert,
               const char* expected) const {
        const pugi::xml_attribute a = node.attribute(attribute);
        // Only an absent attribute is silent. One that is present but empty still goes to
        // `convert`, so loop="" is logged before the fallback is used.
        if (!a) return fallback;
        if (auto v = convert(a.value())) return *v;
        Problem(node, std::string(attribute) + " is not " + expected + "; using the default");
        return fallback;
    }

    void ReadParameter(const pugi::xml_node& node);
    void ReadClip(const pugi::xml_node& node);
    void ReadState(const pugi::xml_node& node);
    void ReadTransition(const pugi::xml_node& node);
    bool ReadCondition(const pugi::xml_node& node, AnimatorCondition& out) const;

    std::string source_;
    // Created by Parse once the root element is accepted. The Read methods both append to it and
    // look names up in it, so they must not run before that.
    std::shared_ptr<AnimatorController> c_;
};

std::shared_ptr<AnimatorController> Parser::Parse(std::string_view text) {
    pugi::xml_document doc;
    // The length is passed because a string_view need not end in a null character. load_buffer
    // works on its own copy, so `text` is not changed.
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        Log::Error(source_ + ": not valid XML (" + parsed.description() + " at offset " +
                   std::to_string(parsed.offset) + "); no animator loaded");
        return nullptr;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "Animator") != 0) {
        Log::Error(source_ + ": the root element is <" + root.name() +
                   ">, not <Animator>; no animator loaded");
        return nullptr;
    }
    c_ = std::make_shared<AnimatorController>();
    c_->name = source_;
    // By kind, so that references never depend on the order of the file.
    for (const pugi::xml_node& n : root.children("Parameter")) ReadParameter(n);
    for (const pugi::xml_node& n : root.children("Clip")) ReadClip(n);
    for (const pugi::xml_node& n : root.children("State")) ReadState(n);
    for (const pugi::xml_node& n : root.children("Transition")) ReadTransition(n);
    // This pass only reports. Text between elements is not an element node and is passed over
    // without a message.
    for (const pugi::xml_node& n : root.children()) {
        const std::string_view kind = n.name();
        if (n.type() == pugi::node_element && kind != "Parameter" && kind != "Clip" && kind != "State" &&
            kind != "Transition")
            Problem(n, "unknown element; skipped");
    }
    // Tested after reading, so it also catches a file whose states were all skipped. Past this
    // point states[0] exists, which the message below and the initial defaultState of 0 rely on.
    if (c_->states.empty()) {
        Log::Error(source_ + ": no state; no animator loaded");
        return nullptr;
    }
    // Without the attribute defaultState stays 0, the first state accepted: if the first State
    // element was skipped, that is the next good one.
    if (const pugi::xml_attribute d = root.attribute("default")) {
        const int state = c_->FindState(d.value());
        if (state >= 0)
            c_->defaultState = state;
        else
            Problem(root, std::string("no state '") + d.value() + "' for default; starting in '" +
                              c_->states[0].name + "'");
    }
    // c_ is a member, so a plain return would copy the shared pointer; the move hands it over and
    // leaves c_ null.
    return std::move(c_);
}

void Parser::ReadParameter(const pugi::xml_node& node) {
    const char* name = Required(node, "name", "parameter skipped");
    if (!name) return;
    // The first declaration wins, so an index already given out keeps its meaning.
    if (c_->FindParameter(name) >= 0) return Problem(node, "a second parameter of that name; skipped");
    AnimatorParameter p;
    p.name = name;
    const std::string_view type = node.attribute("type").value();
    if (type == "bool") {
        p.type = AnimatorParameterType::Bool;
        p.defaultValue = Optional(node, "default", false, ToBool, "true or false") ? 1 : 0;
    } else if (type == "int") {
        p.type = AnimatorParameterType::Int;
        p.defaultValue = Optional(node, "default", 0, ToInt, "an integer");
    } else if (type == "trigger") {
        // A `default` attribute is not read for a trigger, which starts unset at 0.
        p.type = AnimatorParameterType::Trigger;
    } else {
        return Problem(node, "type must be bool, int or trigger; parameter skipped");
    }
    c_->parameters.push_back(std::move(p));
}

void Parser::ReadClip(const pugi::xml_node& node) {
    const char* name = Required(node, "name", "clip skipped");
    if (!name) return;
    if (c_->FindClip(name) >= 0) return Problem(node, "a second clip of that name; skipped");
    float fps = Optional(node, "fps", kDefaultFrameRate, ToFloat, "a number");
    // Zero would make the frame time below infinite and a negative rate would make it negative, so
    // both fall back to the default. At 12 fps a frame without its own duration lasts 1/12 s,
    // about 0.083 s.
    if (fps <= 0) {
        Problem(node, "fps must be above 0; using " + std::to_string(static_cast<int>(kDefaultFrameRate)));
        fps = kDefaultFrameRate;
    }
    const bool loop = Optional(node, "loop", true, ToBool, "true or false");

    std::vector<std::string> frames;
    std::vector<double> durations;
    for (const pugi::xml_node& f : node.children("Frame")) {
        const char* sprite = Required(f, "sprite", "frame skipped");
        if (!sprite) continue;
        double duration = 1.0 / fps;
        if (const pugi::xml_attribute d = f.attribute("duration")) {
            const auto v = ToFloat(d.value());
            if (v && *v > 0)
                duration = *v;
            else
                Problem(f, "duration is not a number above 0; using 1 / fps");
        }
        // The two lists grow together, so one index serves both. A skipped Frame leaves no gap: if
        // the second of three is skipped, the third becomes frame 1, and Event frame numbers count
        // the frames that were kept.
        frames.emplace_back(sprite);
        durations.push_back(duration);
    }
    if (frames.empty()) Problem(node, "no frame; the clip shows nothing");
    // Built before the events are read, because their frame numbers are checked against
    // frameCount(). A clip without frames is still added, so states that name it resolve, but no
    // event fits in it.
    AnimationClip clip(name, std::move(frames), std::move(durations), loop);

    for (const pugi::xml_node& e : node.children("Event")) {
        const char* function = Required(e, "function", "event skipped");
        if (!function) continue;
        const std::optional<int> frame = ToInt(e.attribute("frame").value());
        if (!frame || *frame < 0 || *frame >= clip.frameCount()) {
            Problem(e, "frame must be a frame number from 0 to " + std::to_string(clip.frameCount() - 1) +
                           "; event skipped");
            continue;
        }
        AnimationEvent event{*frame, function, {}};
        const pugi::xml_attribute i = e.attribute("int"), f = e.attribute("float"), s = e.attribute("string");
        // Counts the argument attributes present: int="1" with string="a" gives 2 and drops the
        // event, while none at all is allowed and leaves the argument at its initial value.
        if (static_cast<int>(!!i) + !!f + !!s > 1) {
            Problem(e, "more than one argument; event skipped");
            continue;
        }
        if (i) {
            const auto v = ToInt(i.value());
            if (!v) {
                Problem(e, "int is not an integer; event skipped");
                continue;
            }
            event.argument = *v;
        } else if (f) {
            const auto v = ToFloat(f.value());
            if (!v) {
                Problem(e, "float is not a number; event skipped");
                continue;
            }
            event.argument = *v;
        } else if (s) {
            // The explicit std::string takes a copy, as the attribute's text goes away with the
            // document. Whatever text is given is accepted, even an empty one.
            event.argument = std::string(s.value());
        }
        clip.AddEvent(std::move(event));
    }
    for (const pugi::xml_node& n : node.children())
        if (n.type() == pugi::node_element && std::strcmp(n.name(), "Frame") &&
            std::strcmp(n.name(), "Event"))
            Problem(n, "unknown element in a clip; skipped");
    c_->clips.push_back(std::move(clip));
}

void Parser::ReadState(const pugi::xml_node& node) {
    const char* name = Required(node, "name", "state skipped");
    if (!name) return;
    // Transitions write from="*" for any state, so a state of that name could not be told apart as
    // a source.
    if (!std::strcmp(name, "*")) return Problem(node, "'*' stands for any state; state skipped");
    if (c_->FindState(name) >= 0) return Problem(node, "a second state of that name; skipped");
    AnimatorState s;
    s.name = name;
    s.tag = node.attribute("tag").value();
    // A state without a clip attribute is accepted silently and keeps -1. An unknown clip name
    // ends at -1 too, but is logged.
    if (const pugi::xml_attribute clip = node.attribute("clip")) {
        s.clip = c_->FindClip(clip.value());
        if (s.clip < 0) Problem(node, std::string("no clip '") + clip.value() + "'; the state shows nothing");
    }
    s.speed = Optional(node, "speed", 1.0f, ToFloat, "a number");
    if (s.speed < 0) {
        Problem(node, "speed must not be negative; using 1");
        s.speed = 1;
    }
    // The clip's own loop setting is only the default here: a clip with loop="false" still loops
    // in a state that sets loop="true". The test on s.clip keeps -1 from being used as an index.
    s.loop = Optional(node, "loop", s.clip >= 0 ? c_->clips[s.clip].loop() : true, ToBool, "true or false");
    c_->states.push_back(std::move(s));
}

void Parser::ReadTransition(const pugi::xml_node& node) {
    AnimatorTransition t;
    // Both names are read before either is tested, so an element lacking both gets two log lines
    // in one run.
    const char* from = Required(node, "from", "transition skipped");
    const char* to = Required(node, "to", "transition skipped");
    if (!from || !to) return;
    // For "*" the lookup is left out and t.from keeps its initial kAnyState.
    if (std::strcmp(from, "*") != 0) {
        t.from = c_->FindState(from);
        if (t.from < 0) return Problem(node, std::string("no state '") + from + "'; transition skipped");
    }
    // "*" has no special meaning as a target. No state can bear that name, so the lookup fails and
    // the transition is skipped.
    t.to = c_->FindState(to);
    if (t.to < 0) return Problem(node, std::string("no state '") + to + "'; transition skipped");
    // exitTime="0" still sets hasExitTime, unlike leaving the attribute out. A bad value drops the
    // transition, because without its exit time it could be taken as soon as its conditions hold.
    if (const pugi::xml_attribute exit = node.attribute("exitTime")) {
        const auto v = ToFloat(exit.value());
        if (!v || *v < 0) return Problem(node, "exitTime is not a number of 0 or more; transition skipped");
        t.hasExitTime = true;
        t.exitTime = *v;
    }
    if (const pugi::xml_attribute self = node.attribute("canTransitionToSelf")) {
        const auto v = ToBool(self.value());
        if (!v) return Problem(node, "canTransitionToSelf is not true or false; transition skipped");
        t.canTransitionToSelf = *v;
    }
    for (const pugi::xml_node& n : node.children()) {
        if (n.type() != pugi::node_element) continue;
        AnimatorCondition condition;
        // One bad condition drops the whole transition. All conditions must hold, so leaving just
        // one out would let the switch happen more often than the file asks. As `t` is added only
        // after the loop, nothing half-read reaches the controller.
        if (!ReadCondition(n, condition)) return;
        t.conditions.push_back(condition);
    }
    c_->transitions.push_back(std::move(t));
}

// Resolves the parameter first, since its type decides which modes fit and whether a value is
// needed. On false `out` may be partly filled and must be discarded.
bool Parser::ReadCondition(const pugi::xml_node& node, AnimatorCondition& out) const {
    static const struct {
        const char* element;
        AnimatorConditionMode mode;
    } kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
    };
    const auto* mode = std::find_if(std::begin(kModes), std::end(kModes),
                                    [&](const auto& m) { return !std::strcmp(m.element, node.name()); });
    if (mode == std::end(kModes)) {
        Problem(node, "unknown condition (If, IfNot, Greater, Less, Equals, NotEqual); transition skipped");
        return false;
    }
    const char* name = Required(node, "parameter", "transition skipped");
    if (!name) return false;
    out.parameter = c_->FindParameter(name);
    if (out.parameter < 0) {
        Problem(node, std::string("no parameter '") + name + "'; transition skipped");
        return false;
    }
    out.mode = mode->mode;
    const AnimatorParameterType type = c_->parameters[out.parameter].type;
    const bool isInt = type == AnimatorParameterType::Int;
    // If takes a bool or a trigger, IfNot a bool only, and the four comparisons an int only. So
    // Greater on a bool, or IfNot on a trigger, is refused.
    const bool fits = out.mode == AnimatorConditionMode::If      ? !isInt
                      : out.mode == AnimatorConditionMode::IfNot ? type == AnimatorParameterType::Bool
                                                                 : isInt;
    if (!fits) {
        Problem(node, std::string("does not apply to the ") +
                          (isInt                                 ? "int"
                           : type == AnimatorParameterType::Bool ? "bool"
                                                                 : "trigger") +
                          " '" + name + "'; transition skipped");
        return false;
    }
    // Only int conditions read `value`, and for them it is required. On a bool or trigger the
    // attribute is ignored and threshold stays 0.
    if (isInt) {
        const auto v = ToInt(node.attribute("value").value());
        if (!v) {
            Problem(node, "value is not an integer; transition skipped");
            return false;
        }
        out.threshold = *v;
    }
    return true;
}

}  // namespace

// Parses anew at each call and does not touch the cache, so the caller gets a controller of its
// own that it may still change. `source` serves only as the controller's name and in log lines.
std::shared_ptr<AnimatorController> AnimatorControllerLoader::LoadFromText(std::string_view xmlText,
                                                                           std::string source) {
    return Parser(std::move(source)).Parse(xmlText);
}

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Load(std::string_view path) {
    // Holds a strong reference to each controller for the rest of the run. Later loads with the
    // same key share that object and do not read the file again.
    static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> loaded;
    // Both roots are in the key, so the same path is loaded afresh after a root changes. The line
    // breaks keep the parts apart: without them, roots "a" and "bc" would give the same key as
    // "ab" and "c".
    std::string key = Resources::root() + '\n' + Resources::generatedRoot() + '\n' + std::string(path);
    if (auto known = loaded.find(key); known != loaded.end()) return known->second;
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return nullptr;
    std::shared_ptr<const AnimatorController> controller = LoadFromText(*text, std::string(path));
    // A missing or unusable file is tried (and logged) again at its next load.
    if (controller) loaded.emplace(std::move(key), controller);
    return controller;
}
