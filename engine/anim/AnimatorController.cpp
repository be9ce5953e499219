/*
 * Turns a parameter, clip or state name into its index by scanning the matching list from the
 * front, so the cost grows with the list and a name that occurs twice gives its first index.
 */
#include "engine/anim/AnimatorController.h"

namespace {
template <class T, class Name>
int IndexByName(const std::vector<T>& items, std::string_view wanted, Name nameOf) {
    // Names of one length mostly differ in their first letter: those are told apart without
    // comparing the rest.
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& name = nameOf(items[i]);
        // The sizes already match here, so one empty() test also keeps wanted[0] from reading past
        // the end of an empty view.
        if (name.size() == wanted.size() && (name.empty() || name[0] == wanted[0]) && name == wanted)
            return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

int AnimatorController::FindParameter(std::string_view parameterName) const {
    return IndexByName(parameters, parameterName,
                       [](const AnimatorParameter& p) -> const std::string& { return p.name; });
}

int AnimatorController::FindState(std::string_view stateName) const {
    return IndexByName(states, stateName,
                       [](const AnimatorState& s) -> const std::string& { return s.name; });
}

int AnimatorController::FindClip(std::string_view clipName) const {
    return IndexByName(clips, clipName,
                       [](const AnimationClip& c) -> const std::string& { return c.name(); });
}
