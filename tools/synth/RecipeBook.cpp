/*
 * Turns an XML list of sound recipes into rendered clips. Render walks the elements under the root
 * and hands each to ReadRecipe, which checks the name, sets up a Mixer and lets ReadLayer add one
 * layer per child element before the clip is levelled. Every element is read through an Attributes
 * object: first all its attributes, then Done, and only then is sound mixed. Faults are thrown as
 * RecipeError from any depth and caught in Render, which stops at the first one and reports it as
 * a single line.
 */
#include "tools/synth/RecipeBook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/core/Number.h"
#include "tools/synth/Mixer.h"

namespace {
/// What is wrong with the recipe being read; RecipeBook::Render adds the file and recipe.
struct RecipeError {
    std::string message;
};

std::string Format(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// "A4" is 440 Hz; sharps with '#', flats with 'b': "C#5", "Eb3".
std::optional<float> NoteFrequency(std::string_view text) {
    // Semitones above C, not above A, because octave numbers change at C.
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int semitone = semitones[text[0] - 'A'];
    size_t i = 1;
    // May leave the octave: "Cb4" gives -1 here and so the same pitch as "B3".
    if (text[i] == '#' || text[i] == 'b') semitone += text[i++] == '#' ? 1 : -1;
    // Exactly one octave digit must end the text. The length is tested first, so "C#" is refused
    // without reading past its end.
    if (i + 1 != text.size() || text[i] < '0' || text[i] > '8') return std::nullopt;
    // MIDI numbering, where A4 is 12 * 5 + 9 = 69 and C4 is 60.
    const int midi = 12 * (text[i] - '0' + 1) + semitone;
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

/// Reads an element's attributes, each checked against its range, and refuses attributes
/// nobody read, so a misspelt name is reported instead of silently ignored.
class Attributes {
public:
    explicit Attributes(pugi::xml_node node) : node_(node) {}

    float Number(const char* name, float fallback, float low, float high) {
        // Noted even when the attribute is absent, since Done needs the names an element may have,
        // not those it has.
        read_.insert(name);
        const pugi::xml_attribute attribute = node_.attribute(name);
        // The fallback is returned without a range check; ReadEnvelope makes its own check for
        // that reason.
        if (!attribute) return fallback;
        const std::string_view text = attribute.value();
        const std::optional<float> parsed = Number::ParseFloat(text);
        // Fail does not return, so `parsed` holds a value below.
        if (!parsed) Fail("bad number \"" + std::string(text) + "\" for " + name);
        const float value = *parsed;
        if (value < low || value > high)
            Fail(std::string(name) + "=\"" + std::string(text) + "\" is outside " + Format(low) + ".." +
                 Format(high));
        return value;
    }

    /// A frequency in Hz, given as a number or a note name ("A4").
    float Pitch(const char* name, float fallback) {
        const pugi::xml_attribute attribute = node_.attribute(name);
        if (attribute) {
            // Text that is no note name falls through to Number, which also supplies the fallback
            // and the error message. The range in Hz applies to plain numbers; note names are
            // bounded by their octave digit, 0 to 8.
            if (std::optional<float> note = NoteFrequency(attribute.value())) {
                read_.insert(name);
                return *note;
            }
        }
        return Number(name, fallback, 20.0f, 11000.0f);
    }

    std::string Text(const char* name, const char* fallback) {
        read_.insert(name);
        const pugi::xml_attribute attribute = node_.attribute(name);
        return attribute ? attribute.value() : fallback;
    }

    /// Call once every attribute the element may have was read.
    void Done() const {
        for (const pugi::xml_attribute& attribute : node_.attributes())
            if (!read_.count(attribute.name()))
                Fail("unknown attribute \"" + std::string(attribute.name()) + "\"");
    }

    // Marked noreturn so that callers such as ReadWave can end on it without returning a value.
    [[noreturn]] void Fail(const std::string& message) const {
        throw RecipeError{message + " in <" + std::string(node_.name()) + ">"};
    }

private:
    pugi::xml_node node_;
    // The transparent comparison lets Done look up a C string without building a std::string for
    // it.
    std::set<std::string, std::less<>> read_;
};

// The fallback is the caller's choice: a Tone defaults to sine, an Arpeggio to square.
Wave ReadWave(Attributes& a, const char* fallback) {
    const std::string name = a.Text("wave", fallback);
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "triangle") return Wave::Triangle;
    a.Fail("unknown wave \"" + name + "\" (sine, square, saw, triangle)");
}

FilterDef ReadFilter(Attributes& a) {
    FilterDef filter;
    const std::string mode = a.Text("filter", "none");
    if (mode == "lowpass") {
        filter.mode = FilterMode::LowPass;
    } else if (mode == "highpass") {
        filter.mode = FilterMode::HighPass;
    } else if (mode == "bandpass") {
        filter.mode = FilterMode::BandPass;
    } else if (mode != "none") {
        a.Fail("unknown filter \"" + mode + "\" (lowpass, highpass, bandpass)");
    }
    // Read whatever the mode, so these attributes are accepted, and range-checked, even with no
    // filter chosen.
    filter.cutoff = a.Number("cutoff", 1000.0f, 20.0f, 11000.0f);
    // Defaults to `cutoff`, which makes the sweep stand still.
    filter.cutoffTo = a.Number("cutoffTo", filter.cutoff, 20.0f, 11000.0f);
    filter.resonance = a.Number("q", 0.7f, 0.3f, 20.0f);
    return filter;
}

// `length` defaults to the rest of the clip after `start`.
Envelope ReadEnvelope(Attributes& a, float clipSeconds) {
    Envelope env;
    env.start = a.Number("start", 0.0f, 0.0f, clipSeconds);
    // An explicit length may run beyond the clip; the Mixer drops what falls outside.
    env.length = a.Number("length", clipSeconds - env.start, 0.001f, 60.0f);
    // Only the default can be this short: start="0.5" in a clip of 0.5 seconds leaves 0, which
    // would later be divided by.
    if (env.length < 0.001f) a.Fail("no time left after start=\"" + Format(env.start) + "\"");
    env.attack = a.Number("attack", 0.005f, 0.0f, env.length);
    env.curve = a.Number("curve", 2.0f, 0.1f, 10.0f);
    env.gain = a.Number("gain", 1.0f, 0.0f, 4.0f);
    env.tremoloRate = a.Number("tremolo", 0.0f, 0.0f, 100.0f);
    // Giving only the tremolo rate is enough to hear it, as the depth then defaults to full.
    env.tremoloDepth = a.Number("tremoloDepth", env.tremoloRate > 0.0f ? 1.0f : 0.0f, 0.0f, 1.0f);
    return env;
}

void ReadVibrato(Attributes& a, ToneDef& tone) {
    tone.vibratoRate = a.Number("vibrato", 0.0f, 0.0f, 100.0f);
    // As with tremolo, a rate alone brings a depth, here 0.3 semitones.
    tone.vibratoDepth = a.Number("vibratoDepth", tone.vibratoRate > 0.0f ? 0.3f : 0.0f, 0.0f, 12.0f);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

void ReadLayer(pugi::xml_node node, float seconds, Mixer& mixer) {
    Attributes a(node);
    const std::string_view kind = node.name();
    if (kind == "Noise") {
        NoiseDef noise;
        noise.envelope = ReadEnvelope(a, seconds);
        noise.filter = ReadFilter(a);
        // Must follow the last read and precede the mixing, so a misspelt attribute stops the
        // recipe before any work is done on the layer.
        a.Done();
        mixer.AddNoise(noise);
    } else if (kind == "Tone") {
        ToneDef tone;
        tone.envelope = ReadEnvelope(a, seconds);
        tone.filter = ReadFilter(a);
        tone.wave = ReadWave(a, "sine");
        tone.pitch = a.Pitch("pitch", 440.0f);
        tone.pitchTo = a.Pitch("pitchTo", tone.pitch);
        ReadVibrato(a, tone);
        a.Done();
        mixer.AddTone(tone);
    } else if (kind == "Arpeggio") {
        // Notes one `step` apart, each with the envelope over `length` from its own start.
        ToneDef tone;
        tone.envelope = ReadEnvelope(a, seconds);
        tone.filter = ReadFilter(a);
        tone.wave = ReadWave(a, "square");
        ReadVibrato(a, tone);
        const float step = a.Number("step", 0.08f, 0.01f, 2.0f);
        const std::vector<std::string> notes = Words(a.Text("notes", ""));
        a.Done();
        if (notes.empty()) a.Fail("no notes");
        // Kept aside because the loop overwrites the envelope's start for each note.
        const float first = tone.envelope.start;
        for (size_t i = 0; i < notes.size(); ++i) {
            const std::optional<float> pitch = NoteFrequency(notes[i]);
            // Notes before the bad one are already mixed, but the exception discards the whole
            // Mixer with them.
            if (!pitch) a.Fail("bad note \"" + notes[i] + "\"");
            tone.pitch = tone.pitchTo = *pitch;
            // With start 0 and step 0.08 the third note begins at 0.16 seconds. Notes overlap when
            // the length exceeds the step.
            tone.envelope.start = first + step * static_cast<float>(i);
            mixer.AddTone(tone);
        }
    } else {
        a.Fail("unknown generator");
    }
}

// Seeds a recipe's noise from its name alone, so it renders the same on every run and wherever it
// stands in the list; renaming it changes the noise.
uint64_t NameSeed(std::string_view name) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    // The cast stops bytes above 127 from being sign-extended into the upper bits of the hash.
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// Dots are not among the allowed characters, so a name can hold neither an extension nor a ".."
// step.
void CheckName(const std::string& name) {
    if (name.empty()) throw RecipeError{"no name"};
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '_' && c != '-')
            throw RecipeError{"the name may hold only letters, digits, '_', '-' and '/'"};
    if (name.front() == '/' || name.back() == '/' || name.find("//") != std::string::npos)
        throw RecipeError{"the name is no relative path"};
}

Clip ReadRecipe(pugi::xml_node node) {
    Attributes a(node);
    const std::string_view kind = node.name();
    Clip clip{a.Text("name", ""), {}};
    CheckName(clip.name);
    float level = 0.0f;
    float drive = 0.0f;
    // Optional because a Mixer needs the clip's length, which is known only once the attributes
    // are read.
    std::optional<Mixer> mixer;
    if (kind == "Sound") {
        const float seconds = a.Number("seconds", 0.5f, 0.01f, 30.0f);
        level = a.Number("level", 0.7f, 0.05f, 0.99f);
        drive = a.Number("drive", 0.0f, 0.0f, 10.0f);
        a.Done();
        mixer.emplace(seconds, NameSeed(clip.name));
        // Layers are mixed in document order; comments and stray text between them are skipped.
        for (pugi::xml_node layer : node.children())
            if (layer.type() == pugi::node_element) ReadLayer(layer, seconds, *mixer);
    } else {
        a.Fail("unknown generator");
    }
    // Also catches a recipe without layers, and keeps Finish from blowing up a near-silent
    // remainder to full level.
    if (mixer->peak() <= 1e-6f) throw RecipeError{"the recipe is silent"};
    clip.samples = mixer->Finish(level, drive);
    return clip;
}
}  // namespace

// Clips are appended as they are made, so after a failure those of the earlier recipes are still
// in `clips`.
bool RecipeBook::Render(const std::string& file, std::vector<Clip>& clips, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        error = file + ": cannot read the recipes: " + parsed.description() + " at offset " +
                std::to_string(parsed.offset);
        return false;
    }
    const pugi::xml_node root = document.child("Sounds");
    if (!root) {
        error = file + ": no <Sounds> element";
        return false;
    }
    std::set<std::string, std::less<>> names;
    int index = 0;
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        // Counts elements only, from 1, so a nameless recipe is reported by its place, such as
        // "#3".
        ++index;
        const std::string name = node.attribute("name").value();
        const std::string label = name.empty() ? "#" + std::to_string(index) : "\"" + name + "\"";
        try {
            // Checked before rendering. A missing name counts as empty here, and ReadRecipe then
            // refuses the first such recipe.
            if (!names.insert(name).second) throw RecipeError{"a second recipe of this name"};
            clips.push_back(ReadRecipe(node));
        } catch (const RecipeError& e) {
            error = file + ": recipe " + label + ": " + e.message;
            return false;
        }
    }
    if (clips.empty()) {
        error = file + ": no recipes";
        return false;
    }
    return true;
}
