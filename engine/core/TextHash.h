#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

/// Hashes a text by its characters, so maps keyed by std::string can be searched with a view of a
/// name (with std::equal_to<>) without making a string of it.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
