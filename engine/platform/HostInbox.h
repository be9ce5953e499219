#pragma once
#include <string>
#include <vector>

/// The host's answers on their way into the program: the host posts them from whatever thread it
/// runs on, and the main thread takes them between frames, so no game code ever runs on the host's
/// thread. What an answer reaches is the game's business.
class HostInbox {
public:
    /// A callback into a named scene object: the object's name (empty: the receiver the method
    /// names), a method name and one text.
    struct Answer {
        std::string objectName;
        std::string method;
        std::string text;
    };

    /// Any thread.
    static void Post(Answer answer);
    /// Every answer posted since the last call, oldest first. Main thread, between frames.
    static std::vector<Answer> TakeAll();
};
