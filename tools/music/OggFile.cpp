/*
 * Converts between interleaved float samples and Ogg Vorbis, with libvorbisenc one way and
 * libvorbisfile the other. Encode builds the whole file in memory: samples go to the analysis in
 * chunks, finished blocks become packets, packets fill pages, and Append copies each page to the
 * result. Decode reads a file from disk until no frames are left.
 */
#include "tools/music/OggFile.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace {
constexpr int kEncodeBlock = 4096;  // frames handed to the encoder at a time

// The page only points into the stream's buffers, so its bytes are copied before the next libogg
// call can reuse them.
void Append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}
}  // namespace

std::string OggFile::Encode(const std::vector<float>& samples, int sampleRate, float quality,
                            uint32_t serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 2, sampleRate, quality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(serial));

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    // A decoder needs these three packets, in this order, before any audio.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // The audio starts on a page of its own.
    while (ogg_stream_flush(&stream, &page)) Append(out, page);

    const size_t frames = samples.size() / 2;
    for (size_t done = 0;;) {
        // For 10000 frames, n runs 4096, 4096, 1808 and then 0; the zero pass still goes through
        // the drain below, which brings out the last blocks.
        const size_t n = std::min<size_t>(kEncodeBlock, frames - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                buffer[0][i] = samples[2 * (done + i)];
                buffer[1][i] = samples[2 * (done + i) + 1];
            }
        }
        // Zero frames written tells the encoder the stream ends.
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        done += n;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) Append(out, page);
            }
        }
        if (n == 0) break;
    }
    while (ogg_stream_flush(&stream, &page)) Append(out, page);

    // Teardown runs against the order of setup, since the block refers to dsp and dsp to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

bool OggFile::Decode(const std::string& path, std::vector<float>& samples, int& sampleRate, int& channels,
                     std::string& error) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        error = "cannot read the Ogg Vorbis file " + path;
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    sampleRate = static_cast<int>(info->rate);
    channels = info->channels;
    samples.clear();
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // A read may give fewer frames than asked for; n counts frames per channel, and pcm holds
        // one array for each channel.
        const long n = ov_read_float(&file, &pcm, kEncodeBlock, &section);
        if (n < 0) {
            ov_clear(&file);
            error = "a damaged stretch in " + path;
            return false;
        }
        if (n == 0) break;
        // Interleaved by the file's own channel count, which need not be two.
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    return true;
}
