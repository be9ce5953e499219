#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

/// Reading back what a run of the program left: the probes' JSON lines by the names in them, and
/// the attributes of saved files; enough for the end-to-end tests.
namespace ProbeText {

/// The whole of the first object or array that follows `"key":` in `json`, braces balanced; empty
/// when there is none.
inline std::string Part(const std::string& json, const std::string& key) {
    const std::string name = "\"" + key + "\":";
    size_t begin = std::string::npos;
    for (size_t at = json.find(name); at != std::string::npos; at = json.find(name, at + 1)) {
        const size_t after = at + name.size();
        if (after < json.size() && (json[after] == '{' || json[after] == '[')) {
            begin = after;
            break;
        }
    }
    if (begin == std::string::npos) return {};
    int depth = 0;
    bool inString = false;
    for (size_t i = begin; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"' && json[i - 1] != '\\') inString = !inString;
        if (inString) continue;
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) return json.substr(begin, i - begin + 1);
    }
    return {};
}

/// The plain value after `"key":` (first occurrence), without quotes; empty when there is none.
inline std::string Value(const std::string& json, const std::string& key) {
    const size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) return {};
    size_t begin = at + key.size() + 3;
    if (begin < json.size() && json[begin] == '"') {
        const size_t end = json.find('"', begin + 1);
        return json.substr(begin + 1, end - begin - 1);
    }
    size_t end = begin;
    while (end < json.size() && json[end] != ',' && json[end] != '}' && json[end] != ']') ++end;
    return json.substr(begin, end - begin);
}

/// The objects of an array's text, in order.
inline std::vector<std::string> Items(const std::string& array) {
    std::vector<std::string> out;
    int depth = 0;
    size_t begin = 0;
    for (size_t i = 0; i < array.size(); ++i) {
        if (array[i] == '{' && depth++ == 0) begin = i;
        if (array[i] == '}' && --depth == 0) out.push_back(array.substr(begin, i - begin + 1));
    }
    return out;
}

/// The whole text of a file; empty when it cannot be read.
inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The number in attribute `name` of the first element "Info" in `xml` whose attribute `key` is
/// `value`; -1 when there is none.
inline double Attribute(const std::string& xml, const std::string& key, int value, const std::string& name) {
    std::smatch row;
    if (!std::regex_search(xml, row,
                           std::regex("<Info[^>]*\\b" + key + "=\"" + std::to_string(value) + "\"[^>]*>")))
        return -1;
    std::smatch m;
    const std::string element = row[0];
    if (!std::regex_search(element, m, std::regex("\\b" + name + "=\"(-?[0-9.]+)\""))) return -1;
    return std::stod(m[1]);
}

}  // namespace ProbeText
