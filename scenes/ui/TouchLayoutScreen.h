#pragma once
#include <string>
#include <vector>

class GameObject;
class Scene;
class TouchLayoutEditor;
class Transform;

/// The touch-layout screen of a battle, the same in every mode: the button on the pause menu that
/// opens it, and over the whole screen a dim, a bar with its title and its buttons (smaller,
/// bigger, reset, done) and a frame over each control.
namespace TouchLayoutScreen {

/// A control of the battle screen: its name in the layout, the caption on its frame (none for a
/// control that shows its own name), and where
/// the battle builds it, from the canvas (the first path that exists counts).
struct ControlDef {
    std::string name;
    std::string caption;
    std::vector<std::string> paths;
};

struct ScreenDef {
    /// Whose layout: "campaign" (also the classic battle, built the same way) or "championship".
    std::string mode{};
    /// The battle's canvas, and the pause menu that gives way to the screen.
    Transform* canvas = nullptr;
    GameObject* pauseMenu = nullptr;
    /// Where the button that opens the screen goes: the pause menu's panel, in its top right corner.
    Transform* buttonParent = nullptr;
    std::vector<ControlDef> controls{};
};

/// Builds the screen (hidden) over everything else on the canvas, and its button.
TouchLayoutEditor* Build(Scene& scene, const ScreenDef& def);

}  // namespace TouchLayoutScreen
