// score: renders the game's music from the text scores kept in the repository.
//   score SOUNDFONT.sf2 SCORE_FOLDER OUT
// SCORE_FOLDER/Music/BGM/bgm0.score becomes OUT/Music/BGM/bgm0.ogg: played on FluidSynth with the
// soundfont, mastered to the loudness all pieces share, encoded as stereo Ogg Vorbis at 44.1 kHz.
// Every score is read before any is played, and every piece made before anything is written, so a
// bad score leaves OUT as it was. The pieces are made on all cores at once.
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/music/LoudnessMeter.h"
#include "tools/music/Mastering.h"
#include "tools/music/OggFile.h"
#include "tools/music/Score.h"
#include "tools/music/ScoreRenderer.h"
#include "tools/synth/WavFile.h"

namespace fs = std::filesystem;

namespace {
constexpr float kQuality = 0.3f;  // Vorbis quality, about 112 kbit/s in stereo

struct Piece {
    std::string name;  // "Music/BGM/bgm0"
    Score score;
    std::string file;  // the encoded piece
    std::string error;
    double seconds = 0, loudness = 0;
    float peak = 0;
};

int Fail(const std::string& line) {
    std::cerr << "score: " << line << "\n";
    return 1;
}

void Make(Piece& piece, const std::string& soundfont) {
    std::vector<float> stereo;
    if (!ScoreRenderer::Render(piece.score, soundfont, stereo, piece.error)) return;
    Mastering::Master(stereo, ScoreRenderer::sampleRate, piece.score.loops());
    piece.seconds = static_cast<double>(stereo.size() / 2) / ScoreRenderer::sampleRate;
    piece.loudness = LoudnessMeter::Integrated(stereo, ScoreRenderer::sampleRate);
    piece.peak = LoudnessMeter::Peak(stereo);
    piece.file = OggFile::Encode(stereo, ScoreRenderer::sampleRate, kQuality,
                                 static_cast<uint32_t>(std::hash<std::string>{}(piece.name)));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: score SOUNDFONT.sf2 SCORE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const std::string soundfont = argv[1];
    const fs::path folder = argv[2];
    const std::string out = argv[3];
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return Fail("no score folder " + folder.string());
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".score") files.push_back(entry.path());
    if (ec) return Fail("cannot list " + folder.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());
    if (files.empty()) return Fail("no .score file under " + folder.string());

    std::vector<Piece> pieces(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        std::ifstream in(files[i]);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) return Fail("cannot read " + files[i].string());
        pieces[i].name = fs::relative(files[i], folder).replace_extension().generic_string();
        if (!pieces[i].score.Parse(text.str(), files[i].string(), pieces[i].error))
            return Fail(pieces[i].error);
    }

    // The synthesizer's own messages stay quiet; a failure is reported here, on one line.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned w = 0; w < std::min<size_t>(cores, pieces.size()); ++w)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < pieces.size();) Make(pieces[i], soundfont);
        });
    workers.clear();

    for (const Piece& p : pieces)
        if (!p.error.empty()) return Fail(p.name + ": " + p.error);
    for (const Piece& p : pieces) {
        std::string error;
        if (!WavFile::Write(out + "/" + p.name + ".ogg", p.file, error)) return Fail(p.name + ": " + error);
        std::printf("score: %-20s %6.1f s  %6.1f LUFS  peak %5.1f dBFS  %4zu kB\n", p.name.c_str(), p.seconds,
                    p.loudness, 20.0 * std::log10(std::max(p.peak, 1e-6f)), p.file.size() / 1024);
    }
    return 0;
}
