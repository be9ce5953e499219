/*
 * Builds a WAV file as a byte string in memory and puts finished bytes on disk. Encode appends the
 * header fields in file order, then the samples. Write stores its bytes without inspecting them,
 * so the two share no state.
 */
#include "tools/synth/WavFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {
// Shifts out the lowest byte first, whatever the host's byte order: 0x1234 gives 34 12 00 00.
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
}  // namespace

std::string WavFile::Encode(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts the bytes after this field, 44 less the first 8 plus the data: three samples give 42.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);  // size of the format block
    Put16(out, 1);   // PCM
    Put16(out, 1);   // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
    Put16(out, 2);                                      // bytes per frame
    Put16(out, 16);                                     // bits per sample
    out += "data";
    Put32(out, dataBytes);
    // The cast keeps the bit pattern: -2 becomes 0xFFFE, stored as FE FF.
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

bool WavFile::Write(const std::string& path, const std::string& bytes, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (ec) {
        error = "cannot make the folder of " + path + ": " + ec.message();
        return false;
    }
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes buffered bytes, so the one check below covers a failed open, write or
        // flush.
        file.close();
        if (!file) {
            fs::remove(temporary, ec);
            error = "cannot write " + temporary;
            return false;
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        error = "cannot rename " + temporary + " to " + path;
        return false;
    }
    return true;
}
