/*
 * Parses a text score into a flat list of timed notes. Parse reads line by line, using Reader to
 * check values and to collect parts, named sections and the play order; the notes in a section are
 * timed from the section's own start. Once the text is read, the sections are unrolled in play
 * order, with each voice repeated to fill its section, and the notes are sorted by start. Reader
 * carries the line number for error messages and the note length in force. The unrolling relies on
 * CheckSection having passed every section, so that check must come first.
 */
#include "tools/music/Score.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "engine/core/Number.h"

namespace {
// Counted from zero: General MIDI's percussion channel, usually called channel 10.
constexpr int kDrumChannel = 9;
constexpr int kMidiChannels = 16;
constexpr int kTicksPerStep = Score::ticksPerWhole / 16;  // a drum grid's step is a 16th note
// How much louder an accented note ("!", "X") and how much softer a soft one ("?", "o") is.
constexpr int kAccent = 22;
constexpr int kSoft = 30;

// General MIDI percussion keys by the names a drum grid uses.
const std::map<std::string, int, std::less<>> kDrumKeys = {
    {"kick", 36},   {"kick2", 35},   {"rim", 37},    {"snare", 38},  {"clap", 39}, {"snare2", 40},
    {"tom4", 41},   {"hat", 42},     {"tom3", 45},   {"pedal", 44},  {"open", 46}, {"tom2", 47},
    {"tom1", 50},   {"crash", 49},   {"ride", 51},   {"china", 52},  {"bell", 53}, {"tamb", 54},
    {"splash", 55}, {"cowbell", 56}, {"crash2", 57}, {"shaker", 70},
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// One voice of a section: a part, or one drum of a drum part, written as a line of notes that
// repeats to fill the section.
struct Voice {
    // An index into the list of parts, which stays valid because parts are only ever appended.
    int part = 0;
    int drumKey = -1;              // the drum of a drum line; -1 for a part's notes
    std::vector<ScoreNote> notes;  // channel set, starts from the line's start
    // Ticks written so far, and so also where the next note or step starts.
    long length = 0;
};

// A part has at most one voice here, or one for each drum key if it is the drum part; SectionLine
// keeps it so.
struct Section {
    int bars = 0;
    std::vector<Voice> voices;
};

// Holds references to the file name and the error string, so both must outlive it. The checking
// methods return false through Fail, which lets a caller pass a failure straight up with the
// message already set.
class Reader {
public:
    Reader(const std::string& file, std::string& error) : file_(file), error_(error) {}

    bool Fail(const std::string& what) {
        error_ = file_ + ":" + std::to_string(line_) + ": " + what;
        return false;
    }

    // Both bounds are allowed values, and out is written only on success.
    bool Int(const std::string& text, int low, int high, const char* what, int& out) {
        const std::optional<int32_t> v = Number::ParseInt(text);
        if (!v || *v < low || *v > high)
            return Fail(std::string("bad ") + what + " \"" + text + "\" (" + std::to_string(low) + " to " +
                        std::to_string(high) + ")");
        out = *v;
        return true;
    }

    bool Double(const std::string& text, double low, double high, const char* what, double& out) {
        const std::optional<double> v = Number::ParseDouble(text);
        if (!v || *v < low || *v > high) return Fail(std::string("bad ") + what + " \"" + text + "\"");
        out = *v;
        return true;
    }

    // "C4", "F#2", "Bb3": the MIDI key.
    bool Pitch(const std::string& text, int& key) {
        // Semitones above C, because octave numbers change at C and not at A.
        static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return Fail("bad note \"" + text + "\"");
        int k = kSteps[text[0] - 'A'];
        size_t at = 1;
        // A flat is a lower-case b, so it cannot be taken for the note B. The index moves past the
        // sign only when there is one.
        if (text[at] == '#' || text[at] == 'b') k += text[at++] == '#' ? 1 : -1;
        const std::optional<int32_t> octave = Number::ParseInt(text.substr(at));
        if (!octave || *octave < 0 || *octave > 8) return Fail("bad note \"" + text + "\"");
        // Bb3 is 11 - 1 + 12 * 4 = 58, and C4 is 0 + 12 * 5 = 60. Octaves 0 to 8 keep the key
        // between 11 (Cb0) and 120 (B#8), inside the MIDI range.
        key = k + 12 * (*octave + 1);
        return true;
    }

    // "/4", "/8.", "/12": ticks of that note value; a dot adds half.
    bool Duration(const std::string& text, long& ticks) {
        std::string value = text;
        const bool dotted = !value.empty() && value.back() == '.';
        if (dotted) value.pop_back();
        int division = 0;
        // The lower bound of 1 also keeps the remainder below from dividing by zero.
        if (!Int(value, 1, Score::ticksPerWhole, "note length", division)) return false;
        // Only lengths that are a whole number of ticks are accepted, so repeated notes add up to
        // exact bars.
        if (Score::ticksPerWhole % division != 0) return Fail("bad note length \"/" + text + "\"");
        ticks = Score::ticksPerWhole / division;
        // "8." is an eighth and a sixteenth, three sixteenths in all.
        if (dotted) ticks += ticks / 2;
        return true;
    }

    // A note line: "A2/8 A2 E3 | C4+E4+G4/2 r/4 G4!" (a length holds until another is given).
    bool NoteLine(const std::vector<std::string>& tokens, const ScorePart& part, Voice& voice) {
        for (const std::string& token : tokens) {
            if (token == "|") {
                // The position counts everything the voice holds, including earlier lines of the
                // same section.
                if (voice.length % Score::ticksPerBar != 0) return Fail("a bar line \"|\" inside a bar");
                continue;
            }
            std::string body = token;
            int velocity = part.velocity;
            // Suffixes come off from the right: marks, then the repeat count, then the length.
            // "C4/8*3!" gives an accent, three repeats, an eighth note, and leaves "C4". Marks add
            // up, so "!!" is 44 louder; the clamp waits until the note is stored.
            while (!body.empty() && (body.back() == '!' || body.back() == '?')) {
                velocity += body.back() == '!' ? kAccent : -kSoft;
                body.pop_back();
            }
            int count = 1;
            if (const size_t star = body.find('*'); star != std::string::npos) {
                if (!Int(body.substr(star + 1), 1, 64, "repeat count", count)) return false;
                body = body.substr(0, star);
            }
            if (const size_t slash = body.find('/'); slash != std::string::npos) {
                // Written straight to the reader's length_, which is how the length carries over
                // to the tokens that follow.
                if (!Duration(body.substr(slash + 1), length_)) return false;
                body = body.substr(0, slash);
            }
            // A rest leaves this empty, so the loop below adds no notes but still moves the time
            // on.
            std::vector<int> keys;
            if (body != "r") {
                std::istringstream chord(body);
                for (std::string pitch; std::getline(chord, pitch, '+');) {
                    if (!Pitch(pitch, keys.emplace_back())) return false;
                }
            }
            // The notes of a chord share one start; time advances once per repeat, not once per
            // key.
            for (int i = 0; i < count; ++i) {
                for (int key : keys)
                    voice.notes.push_back(
                        {part.channel, key, std::clamp(velocity, 1, 127), voice.length, length_});
                voice.length += length_;
            }
        }
        return true;
    }

    // A drum grid: "x...x.o.|X..." one 16th step a character; "3*x.x." plays a stretch 3 times.
    bool DrumLine(const std::vector<std::string>& tokens, const ScorePart& part, Voice& voice) {
        for (const std::string& token : tokens) {
            std::string steps = token;
            int count = 1;
            // Here the count stands before the star, while in a note line it follows it.
            if (const size_t star = token.find('*'); star != std::string::npos) {
                if (!Int(token.substr(0, star), 1, 64, "repeat count", count)) return false;
                steps = token.substr(star + 1);
            }
            // Repeats are written out before reading, so a bar line inside the stretch is checked
            // again in each copy.
            std::string grid;
            for (int i = 0; i < count; ++i) grid += steps;
            for (char c : grid) {
                if (c == '|') {
                    if (voice.length % Score::ticksPerBar != 0) return Fail("a bar line \"|\" inside a bar");
                    continue;
                }
                int velocity = part.velocity;
                if (c == 'X')
                    velocity += kAccent;
                else if (c == 'o')
                    velocity -= kSoft;
                else if (c != 'x' && c != '.')
                    return Fail(std::string("bad drum step \"") + c + "\"");
                // A "." adds no note but still takes up its step.
                if (c != '.')
                    voice.notes.push_back({part.channel, voice.drumKey, std::clamp(velocity, 1, 127),
                                           voice.length, kTicksPerStep});
                voice.length += kTicksPerStep;
            }
        }
        return true;
    }

    bool PartLine(const std::vector<std::string>& w, std::vector<ScorePart>& parts) {
        if (w.size() < 2) return Fail("a part needs a name");
        ScorePart part;
        part.name = w[1];
        for (const ScorePart& p : parts)
            if (p.name == part.name) return Fail("a second part \"" + part.name + "\"");
        size_t at = 2;
        // The word counts as the drum marker only straight after the name; further on it would be
        // read as a setting that needs a value.
        if (at < w.size() && w[at] == "drums") {
            part.drums = true;
            ++at;
        }
        for (; at < w.size(); at += 2) {
            if (at + 1 >= w.size()) return Fail("\"" + w[at] + "\" needs a value");
            const std::string& key = w[at];
            const std::string& value = w[at + 1];
            bool ok = true;
            if (key == "program")
                ok = Int(value, 0, 127, "program", part.program);
            else if (key == "volume")
                ok = Int(value, 0, 127, "volume", part.volume);
            else if (key == "pan")
                ok = Int(value, 0, 127, "pan", part.pan);
            else if (key == "reverb")
                ok = Int(value, 0, 127, "reverb", part.reverb);
            else if (key == "chorus")
                ok = Int(value, 0, 127, "chorus", part.chorus);
            else if (key == "velocity")
                ok = Int(value, 1, 127, "velocity", part.velocity);
            else if (key == "gate")
                ok = Double(value, 0.05, 1.0, "gate", part.gate);
            else
                return Fail("unknown part setting \"" + key + "\"");
            if (!ok) return false;
        }
        if (part.drums) {
            part.channel = kDrumChannel;
            // All drums share one channel, so a second drum part would have its program, volume
            // and pan on the same channel as the first.
            for (const ScorePart& p : parts)
                if (p.drums) return Fail("a second drum part \"" + part.name + "\"");
        } else {
            int melodic = 0;
            for (const ScorePart& p : parts) melodic += p.drums ? 0 : 1;
            // Melodic parts step over the drum channel: the first nine get channels 0 to 8, the
            // tenth gets 10 and the fifteenth 15. A sixteenth would get 16 and is refused.
            part.channel = melodic < kDrumChannel ? melodic : melodic + 1;
            if (part.channel >= kMidiChannels) return Fail("more parts than MIDI channels");
        }
        parts.push_back(part);
        return true;
    }

    // "bass: ..." or "drums kick: ...": adds to the section's voice of that part (or drum).
    bool SectionLine(const std::string& text, const std::vector<ScorePart>& parts, Section& section) {
        // Parse calls this only for a line with a colon, which the two substr calls depend on.
        const size_t colon = text.find(':');
        const std::vector<std::string> head = Words(text.substr(0, colon));
        const std::vector<std::string> tokens = Words(text.substr(colon + 1));
        if (head.empty() || head.size() > 2) return Fail("a line needs \"part:\" or \"part drum:\"");
        int part = -1;
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i].name == head[0]) part = static_cast<int>(i);
        if (part < 0) return Fail("unknown part \"" + head[0] + "\"");
        const ScorePart& p = parts[static_cast<size_t>(part)];
        int drumKey = -1;
        if (p.drums) {
            if (head.size() != 2) return Fail("a drum line names its drum: \"" + p.name + " kick:\"");
            auto it = kDrumKeys.find(head[1]);
            if (it == kDrumKeys.end()) return Fail("unknown drum \"" + head[1] + "\"");
            drumKey = it->second;
        } else if (head.size() != 1) {
            return Fail("only a drum part names a drum");
        }
        // A second line for the same part or drum continues the voice where the first ended: two
        // lines of one bar each make a voice of two bars.
        auto voice = std::find_if(section.voices.begin(), section.voices.end(),
                                  [&](const Voice& v) { return v.part == part && v.drumKey == drumKey; });
        if (voice == section.voices.end()) {
            section.voices.push_back({part, drumKey, {}, 0});
            // push_back may move the vector's storage, so the iterator is taken afresh.
            voice = section.voices.end() - 1;
        }
        // Every line starts at a quarter note, even one that continues an earlier voice.
        length_ = Score::ticksPerWhole / 4;
        return p.drums ? DrumLine(tokens, p, *voice) : NoteLine(tokens, p, *voice);
    }

    // Each voice repeats to fill its section; a line that does not divide it is a slip.
    bool CheckSection(const std::string& name, const Section& section, const std::vector<ScorePart>& parts) {
        const long length = static_cast<long>(section.bars) * Score::ticksPerBar;
        for (const Voice& v : section.voices) {
            // In a section of 4 bars a voice may last 1, 2 or 4 bars, or half a bar, but not 3
            // bars. Length zero is refused first, since it would break the remainder here and keep
            // the repeat loop in Parse from ever ending.
            if (v.length == 0 || length % v.length != 0)
                return Fail("section \"" + name + "\": the " + parts[static_cast<size_t>(v.part)].name +
                            " line lasts " + std::to_string(v.length) + " ticks, which does not divide its " +
                            std::to_string(section.bars) + " bars");
        }
        return true;
    }

    // Advanced by Parse for each line read, blank ones included, so that messages point at the
    // right place.
    int line_ = 0;

private:
    const std::string& file_;
    std::string& error_;
    long length_ = 0;  // the note length in force on the line being read, ticks
};
}  // namespace

// Adds to parts_, notes_ and length_ without clearing them, so what they hold beforehand stays in
// the result.
bool Score::Parse(const std::string& text, const std::string& file, std::string& error) {
    Reader r(file, error);
    std::map<std::string, Section, std::less<>> sections;
    std::vector<std::pair<std::string, int>> order;  // section and its transposition, semitones
    std::string current;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        ++r.line_;
        // A comment starts with "#" at the start of a line or after a space ("G#3" is a note).
        for (size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
            if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) {
                line.erase(at);
                break;
            }
        }
        const std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        const std::string& key = w[0];
        if (key == "tempo" || key == "loop" || key == "tail" || key == "part" || key == "section" ||
            key == "play") {
            // Any of these keywords ends the open section, whose voices are complete only now. A
            // length error therefore carries the number of the line that closes the section.
            if (!current.empty() && !r.CheckSection(current, sections[current], parts_)) return false;
            current.clear();
        }
        if (key == "tempo") {
            if (w.size() != 2) return r.Fail("tempo BPM");
            if (!r.Double(w[1], 30, 300, "tempo", bpm_)) return false;
        } else if (key == "loop") {
            if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return r.Fail("loop on or loop off");
            loop_ = w[1] == "on";
        } else if (key == "tail") {
            if (w.size() != 2) return r.Fail("tail SECONDS");
            if (!r.Double(w[1], 0, 10, "tail", tail_)) return false;
        } else if (key == "part") {
            if (!r.PartLine(w, parts_)) return false;
        } else if (key == "section") {
            if (w.size() != 3) return r.Fail("section NAME BARS");
            // Checked before the lookup below, because operator[] creates the entry.
            if (sections.count(w[1])) return r.Fail("a second section \"" + w[1] + "\"");
            Section& s = sections[w[1]];
            if (!r.Int(w[2], 1, 64, "bar count", s.bars)) return false;
            current = w[1];
        } else if (key == "play") {
            for (size_t i = 1; i < w.size(); ++i) {
                // "verse+3" splits into "verse" and 3, and "verse-5" into "verse" and -5: the plus
                // is skipped, the minus kept for the number. The first sign ends the name, so a
                // section to be played must have neither sign in its name.
                const size_t shift = w[i].find_first_of("+-");
                int semitones = 0;
                if (shift != std::string::npos && !r.Int(w[i].substr(shift + (w[i][shift] == '+' ? 1 : 0)),
                                                         -12, 12, "transposition", semitones))
                    return false;
                const std::string name = w[i].substr(0, shift);
                // A section has to stand above the play line that uses it. Several play lines add
                // to one order.
                if (!sections.count(name)) return r.Fail("unknown section \"" + name + "\"");
                order.emplace_back(name, semitones);
            }
        } else if (line.find(':') != std::string::npos && !current.empty()) {
            if (!r.SectionLine(line, parts_, sections[current])) return false;
        } else {
            return r.Fail("unknown line \"" + key + "\"");
        }
    }
    // The last section may have no keyword after it to close it.
    if (!current.empty() && !r.CheckSection(current, sections[current], parts_)) return false;
    r.line_ = 0;
    if (order.empty()) return r.Fail("no \"play\" line: nothing to play");

    // length_ is here the score's running length in ticks, and so the start of the section being
    // laid down.
    for (const auto& [name, semitones] : order) {
        const Section& s = sections[name];
        const long sectionLength = static_cast<long>(s.bars) * ticksPerBar;
        for (const Voice& v : s.voices) {
            const bool drums = parts_[static_cast<size_t>(v.part)].drums;
            // CheckSection made sure that the length is above zero and divides the section, so the
            // last repeat ends exactly with it. A voice of 1 bar in a section of 4 is laid down at
            // bars 0, 1, 2 and 3.
            for (long from = 0; from < sectionLength; from += v.length) {
                // Copied on purpose: the section's own notes must keep their relative starts and
                // written keys for the next time it is played.
                for (ScoreNote n : v.notes) {
                    n.start += length_ + from;
                    // A drum's key picks the instrument, so only melodic notes are transposed: key
                    // 60 in a section played at +3 becomes 63.
                    if (!drums) n.key = std::clamp(n.key + semitones, 0, 127);
                    notes_.push_back(n);
                }
            }
        }
        length_ += sectionLength;
    }
    // Voices were laid down one after another, so starts jump back at each new voice. The stable
    // sort keeps notes with the same start in the order they were added, which makes the result
    // repeatable.
    std::stable_sort(notes_.begin(), notes_.end(),
                     [](const ScoreNote& a, const ScoreNote& b) { return a.start < b.start; });
    return true;
}
