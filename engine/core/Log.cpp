/*
 * Writes each message to standard error with its level in front; the quiet flag holds back info
 * lines, while warnings and errors still appear.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace {
bool quiet = false;

void Write(const char* level, std::string_view message) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(message.size()), message.data());
}
}  // namespace

namespace Log {
void Info(std::string_view message) {
    if (!quiet) Write("info", message);
}
void Warn(std::string_view message) { Write("warn", message); }
void Error(std::string_view message) { Write("error", message); }
void SetQuiet(bool q) { quiet = q; }
}  // namespace Log
