#pragma once
#include <string>

/// Delivers the host's answers into the game: a scene object's name, a method name and one text.
/// Only the game's four host callbacks are accepted ("ExitFromJava", "LoadVedioSeccessFromJava",
/// "ReliveFromJava", "OnExitFromJava"); any other method is refused with one log line.
/// Main thread only, between frames.
class HostCallbacks {
public:
    /// Sends `method` with `text` to the active object named `objectName` in the running scene.
    /// False (with one log line) when the method is not a host callback or the object is missing.
    static bool Deliver(const std::string& objectName, const std::string& method, const std::string& text);
    /// The name of the scene object that receives `method` ("StartScene", "ShowVedioWindow",
    /// "SP_MainMenu"); empty for a method that is not a host callback.
    static std::string ReceiverOf(const std::string& method);
};
