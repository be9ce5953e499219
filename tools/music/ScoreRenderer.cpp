#include "tools/music/ScoreRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {
// MIDI controllers a part sets before it plays.
constexpr int kVolume = 7;
constexpr int kPan = 10;
constexpr int kReverbSend = 91;
constexpr int kChorusSend = 93;
constexpr int kDrumBank = 128;
// What sounds past a looping piece's end and is laid over its start: long enough for the
// reverb of the last chord to die away.
constexpr double kLoopTail = 5.0;  // seconds
constexpr double kEndFade = 0.05;
// Where before its first downbeat a loop's file may start: seconds ahead of it.
constexpr double kCutEarliest = 0.012;
constexpr double kCutLatest = 0.002;  // seconds a one-shot piece fades out over at its very end
constexpr int kRenderBlock = 1024;    // frames per call into the synthesizer
constexpr double kRoomSize = 0.55;    // the shared reverb: a mid-sized room
constexpr double kReverbDamp = 0.3;
constexpr double kReverbLevel = 0.8;

struct Event {
    long frame;
    bool on;
    int channel, key, velocity;
};

struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};

std::vector<Event> Events(const Score& score) {
    const double framesPerTick = score.SecondsPerTick() * ScoreRenderer::sampleRate;
    std::vector<Event> events;
    for (const ScoreNote& n : score.notes()) {
        const ScorePart* part = nullptr;
        for (const ScorePart& p : score.parts())
            if (p.channel == n.channel) part = &p;
        const double gate = part && !part->drums ? part->gate : 1.0;
        const long on = std::lround(n.start * framesPerTick);
        const long off = std::max(on + 1, std::lround((n.start + n.length * gate) * framesPerTick));
        events.push_back({on, true, n.channel, n.key, n.velocity});
        events.push_back({off, false, n.channel, n.key, 0});
    }
    // A note that ends where the next of its key starts lets go first.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    return events;
}

// A loop's first downbeat may strike at once; the file starts a few milliseconds before it
// instead, at the quietest, flattest point there, so the join falls between notes. The loop's
// sound is the same: what sounded last before the downbeat moves to the front.
void MoveCutBeforeDownbeat(std::vector<float>& stereo) {
    const size_t frames = stereo.size() / 2;
    const size_t earliest = static_cast<size_t>(kCutEarliest * ScoreRenderer::sampleRate);
    const size_t latest = static_cast<size_t>(kCutLatest * ScoreRenderer::sampleRate);
    if (frames <= earliest + 1) return;
    size_t cut = frames - latest;
    float quietest = std::numeric_limits<float>::max();
    for (size_t k = frames - earliest; k <= frames - latest; ++k) {
        float cost = 0;
        for (size_t c = 0; c < 2; ++c)
            cost += std::fabs(stereo[2 * k + c]) + std::fabs(stereo[2 * k + c] - stereo[2 * (k - 1) + c]);
        if (cost < quietest) {
            quietest = cost;
            cut = k;
        }
    }
    std::rotate(stereo.begin(), stereo.begin() + static_cast<long>(2 * cut), stereo.end());
}

void Play(fluid_synth_t* synth, long frames, std::vector<float>& stereo) {
    for (long done = 0; done < frames;) {
        const int n = static_cast<int>(std::min<long>(kRenderBlock, frames - done));
        const size_t at = stereo.size();
        stereo.resize(at + 2 * static_cast<size_t>(n), 0.0f);
        fluid_synth_write_float(synth, n, stereo.data(), static_cast<int>(at), 2, stereo.data(),
                                static_cast<int>(at) + 1, 2);
        done += n;
    }
}
}  // namespace

bool ScoreRenderer::Render(const Score& score, const std::string& soundfont, std::vector<float>& stereo,
                           std::string& error) {
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    // Only the instruments a piece uses are read from the soundfont.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", kRoomSize);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", kReverbDamp);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", kReverbLevel);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    const int font = synth ? fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) : FLUID_FAILED;
    if (font == FLUID_FAILED) {
        error = "cannot read the soundfont " + soundfont;
        return false;
    }
    for (const ScorePart& p : score.parts()) {
        fluid_synth_program_select(synth.get(), p.channel, font, p.drums ? kDrumBank : 0, p.program);
        fluid_synth_cc(synth.get(), p.channel, kVolume, p.volume);
        fluid_synth_cc(synth.get(), p.channel, kPan, p.pan);
        fluid_synth_cc(synth.get(), p.channel, kReverbSend, p.reverb);
        fluid_synth_cc(synth.get(), p.channel, kChorusSend, p.chorus);
    }

    stereo.clear();
    long frame = 0;
    for (const Event& e : Events(score)) {
        Play(synth.get(), e.frame - frame, stereo);
        frame = e.frame;
        if (e.on)
            fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
        else
            fluid_synth_noteoff(synth.get(), e.channel, e.key);
    }
    const size_t length =
        2 * static_cast<size_t>(std::lround(score.length() * score.SecondsPerTick() * sampleRate));
    const double tail = score.loops() ? kLoopTail : score.tail();
    const size_t end = length + 2 * static_cast<size_t>(std::lround(tail * sampleRate));
    if (stereo.size() < end) Play(synth.get(), static_cast<long>(end - stereo.size()) / 2, stereo);
    stereo.resize(end);

    if (score.loops()) {
        for (size_t i = length; i < end; ++i) stereo[(i - length) % length] += stereo[i];
        stereo.resize(length);
        MoveCutBeforeDownbeat(stereo);
    } else {
        const size_t fade = std::min(stereo.size() / 2, static_cast<size_t>(kEndFade * sampleRate));
        for (size_t i = 0; i < fade; ++i) {
            const float gain = static_cast<float>(fade - 1 - i) / static_cast<float>(fade);
            stereo[stereo.size() - 2 * (fade - i)] *= gain;
            stereo[stereo.size() - 2 * (fade - i) + 1] *= gain;
        }
    }
    return true;
}
