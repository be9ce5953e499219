#pragma once
#include <string>
#include <vector>

/// One instrument of a score: a General MIDI program on its own MIDI channel, or the drum kit.
struct ScorePart {
    std::string name;
    bool drums = false;
    int channel = 0;
    int program = 0;    ///< GM program 0-127 (for drums: the kit, 0 standard, 16 power, 25 808)
    int volume = 100;   ///< MIDI volume 0-127
    int pan = 64;       ///< 0 left, 64 centre, 127 right
    int reverb = 40;    ///< reverb send 0-127
    int chorus = 0;     ///< chorus send 0-127
    int velocity = 90;  ///< a plain note's velocity 1-127; accents and soft notes go from here
    double gate = 0.9;  ///< share of its written length a note sounds (1 ties into the next)
};

/// One note to play: when it starts and how long it sounds, in ticks of the score.
struct ScoreNote {
    int channel = 0;
    int key = 60;
    int velocity = 90;
    long start = 0;
    long length = 0;
};

/// A piece of music read from our text score format (music/README.md): parts, sections of
/// bars written as notes or drum grids, and the order the sections play in.
class Score {
public:
    /// Ticks in a whole note; a 16th note is 12, an eighth-note triplet 16.
    static constexpr int ticksPerWhole = 192;
    static constexpr int ticksPerBar = ticksPerWhole;  // every score is in 4/4

    /// Reads `text` (named `file` in errors). On the first fault returns false with `error` set
    /// to one line naming the file, the line number and what is wrong.
    bool Parse(const std::string& text, const std::string& file, std::string& error);

    double bpm() const { return bpm_; }
    bool loops() const { return loop_; }
    /// Seconds a one-shot piece rings on after its last bar.
    double tail() const { return tail_; }
    const std::vector<ScorePart>& parts() const { return parts_; }
    /// Every note of the whole piece, in start order.
    const std::vector<ScoreNote>& notes() const { return notes_; }
    /// The piece's length in ticks: its sections' bars end to end.
    long length() const { return length_; }
    double SecondsPerTick() const { return 240.0 / bpm_ / ticksPerWhole; }

private:
    double bpm_ = 120;
    bool loop_ = true;
    double tail_ = 2.0;
    std::vector<ScorePart> parts_;
    std::vector<ScoreNote> notes_;
    long length_ = 0;
};
