#pragma once
#include <string_view>

/// One line per message on standard error, so probes on standard output stay clean.
namespace Log {
void Info(std::string_view message);
void Warn(std::string_view message);
void Error(std::string_view message);
/// Headless test runs may silence info lines.
void SetQuiet(bool quiet);
}  // namespace Log
