#pragma once
#include <string>
#include <string_view>

/// A parameter name given a number once, for callers that set or read a parameter every frame:
/// keep one (a constant made at start-up) and pass it where the name would go. The same name
/// always gets the same number, whatever controller an animator plays.
class AnimatorParameterId {
public:
    explicit AnimatorParameterId(std::string_view name);
    const std::string& name() const;
    int number() const { return number_; }

private:
    int number_;
};
