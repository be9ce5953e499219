#include "engine/anim/AnimatorParameterId.h"

#include <algorithm>
#include <vector>

namespace {
// Every name given a number so far, at its number. Few names, numbered at start-up: a plain list.
std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

AnimatorParameterId::AnimatorParameterId(std::string_view name) {
    std::vector<std::string>& names = Names();
    const auto known = std::find(names.begin(), names.end(), name);
    number_ = static_cast<int>(known - names.begin());
    if (known == names.end()) names.emplace_back(name);
}

const std::string& AnimatorParameterId::name() const { return Names()[static_cast<size_t>(number_)]; }
