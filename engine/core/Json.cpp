/*
 * Builds a JSON tree and writes it out as compact text. Each value is a variant; objects are lists
 * of key and value pairs, so members come out in the order they were first added. DumpTo walks the
 * tree recursively, appending to one string, and Quote escapes both keys and texts.
 */
#include "engine/core/Json.h"

#include <cmath>
#include <cstdio>

Json& Json::operator[](std::string_view key) {
    // Any value that is not an object, a number or text as much as a null, is replaced by an empty
    // object here.
    if (!std::holds_alternative<Members>(value_)) value_ = Members{};
    auto& members = std::get<Members>(value_);
    for (auto& [k, v] : members)
        if (k == key) return v;
    // The reference returned points into the vector, so adding another key to this object may
    // invalidate it.
    members.emplace_back(std::string(key), Json());
    return members.back().second;
}

Json& Json::Push(Json v) {
    if (!std::holds_alternative<Array>(value_)) value_ = Array{};
    auto& items = std::get<Array>(value_);
    items.push_back(std::move(v));
    return items.back();
}

// A shallow merge: a key present in both takes the other's whole value, even when both hold
// objects. If `other` is not an object, or is an empty one, nothing changes, and a null stays
// null.
void Json::Merge(const Json& other) {
    if (auto* members = std::get_if<Members>(&other.value_))
        for (const auto& [k, v] : *members) (*this)[k] = v;
}

const Json* Json::Get(std::string_view key) const {
    if (auto* members = std::get_if<Members>(&value_))
        for (auto& [k, v] : *members)
            if (k == key) return &v;
    return nullptr;
}

size_t Json::size() const {
    if (auto* a = std::get_if<Array>(&value_)) return a->size();
    if (auto* m = std::get_if<Members>(&value_)) return m->size();
    return 0;
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

// The length of the well-formed UTF-8 sequence at `i`, or 0 when the byte there starts none.
static size_t Utf8Length(const std::string& s, size_t i) {
    // Past the end this reads 0, which is below every allowed range, so a sequence cut short is
    // rejected without separate bounds checks.
    const auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const unsigned lead = byte(i);
    size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // A lower second byte would be an overlong form of a code point that fits in two bytes.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // Keeps the result at or below U+10FFFF, the last code point.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// Output is always valid UTF-8: a byte that starts no well-formed sequence is written as the
// code point of the same number (\u00ff), so nothing is dropped and every reader can parse it.
static void Quote(std::string& out, const std::string& s) {
    out += '"';
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(s[i]);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (ch < 0x20 || (ch >= 0x80 && Utf8Length(s, i) == 0)) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    out += buf;
                } else if (ch >= 0x80) {
                    const size_t length = Utf8Length(s, i);
                    out.append(s, i, length);
                    // The loop's own ++i steps over the last byte: a two-byte sequence moves i by
                    // 1 here and 1 there.
                    i += length - 1;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    out += '"';
}

void Json::DumpTo(std::string& out) const {
    if (std::holds_alternative<std::monostate>(value_)) {
        out += "null";
    } else if (auto* b = std::get_if<bool>(&value_)) {
        out += *b ? "true" : "false";
    } else if (auto* i = std::get_if<int64_t>(&value_)) {
        out += std::to_string(*i);
    } else if (auto* d = std::get_if<double>(&value_)) {
        // JSON has no way to write NaN or infinity.
        if (!std::isfinite(*d)) {
            out += "null";
        } else {
            char buf[32];
            // Six significant digits: 0.1f widened to double still prints as 0.1, but 1234567.0
            // becomes 1.23457e+06. A whole double such as 2.0 prints as 2, just like an integer.
            std::snprintf(buf, sizeof buf, "%.6g", *d);
            out += buf;
        }
    } else if (auto* s = std::get_if<std::string>(&value_)) {
        Quote(out, *s);
    } else if (auto* a = std::get_if<Array>(&value_)) {
        out += '[';
        for (size_t k = 0; k < a->size(); ++k) {
            if (k) out += ',';
            (*a)[k].DumpTo(out);
        }
        out += ']';
    } else if (auto* m = std::get_if<Members>(&value_)) {
        out += '{';
        for (size_t k = 0; k < m->size(); ++k) {
            if (k) out += ',';
            Quote(out, (*m)[k].first);
            out += ':';
            (*m)[k].second.DumpTo(out);
        }
        out += '}';
    }
}
