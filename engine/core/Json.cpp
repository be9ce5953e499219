#include "engine/core/Json.h"

#include <cmath>
#include <cstdio>

Json& Json::operator[](std::string_view key) {
    if (!std::holds_alternative<Members>(value_)) value_ = Members{};
    auto& members = std::get<Members>(value_);
    for (auto& [k, v] : members)
        if (k == key) return v;
    members.emplace_back(std::string(key), Json());
    return members.back().second;
}

Json& Json::Push(Json v) {
    if (!std::holds_alternative<Array>(value_)) value_ = Array{};
    auto& items = std::get<Array>(value_);
    items.push_back(std::move(v));
    return items.back();
}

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

static void Quote(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char ch : s) {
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
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    out += buf;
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
        if (!std::isfinite(*d)) {
            out += "null";
        } else {
            char buf[32];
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
