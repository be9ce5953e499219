#pragma once
#include <functional>
#include <vector>

/// A list of listeners called in the order they were added (a button's onClick, a slider's
/// onValueChanged). A listener may add or remove listeners; that takes effect from the next call.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Listener> calling = listeners_;
        for (const Listener& l : calling)
            if (l) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};
