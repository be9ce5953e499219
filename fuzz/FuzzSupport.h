#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// A folder of this fuzzing process's own, emptied before each input so that one input's files
/// never meet the next one's. In memory where the system has it: saves flush to disk, and on a
/// disk that flush would be most of the time an input takes.
inline std::filesystem::path FreshFuzzFolder() {
    static const std::filesystem::path folder =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("brawl-fuzz-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    return folder;
}

/// Writes an input as a file for readers that take a path.
inline void WriteInput(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
