#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A small JSON value for probes: build it up, then Dump it on one line.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool v) : value_(v) {}
    Json(int v) : value_(static_cast<int64_t>(v)) {}
    Json(int64_t v) : value_(v) {}
    Json(uint32_t v) : value_(static_cast<int64_t>(v)) {}
    Json(float v) : value_(static_cast<double>(v)) {}
    Json(double v) : value_(v) {}
    Json(const char* v) : value_(std::string(v)) {}
    Json(std::string v) : value_(std::move(v)) {}
    Json(std::string_view v) : value_(std::string(v)) {}

    static Json MakeArray() {
        Json j;
        j.value_ = Array{};
        return j;
    }
    static Json MakeObject() {
        Json j;
        j.value_ = Members{};
        return j;
    }

    /// Sets a member (turning a null into an object); replaces an existing key.
    Json& operator[](std::string_view key);
    /// Appends to an array (turning a null into an array).
    Json& Push(Json v);

    /// Copies every member of the object `other` into this object (turning a null into one).
    void Merge(const Json& other);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    const Json* Get(std::string_view key) const;
    size_t size() const;

    std::string Dump() const;

private:
    void DumpTo(std::string& out) const;
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> value_;
};
