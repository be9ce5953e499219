#pragma once
#include <string>
#include <variant>

/// The one argument of a call by method name: none, an integer, a decimal or a text.
using MessageArg = std::variant<std::monostate, int, float, std::string>;
