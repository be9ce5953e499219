#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

class Text;

/// The small message box of the battle screen (shop and attribute window messages). It grows in
/// and shrinks away on real time, so it works while the game is paused; closing it completes the
/// tutorial's buying step.
class Dialogue : public Component {
public:
    /// The live box; empty once its object is gone.
    static inline Weak<Dialogue> share;
    /// The message, the child "tips".
    Weak<Text> tips;
    /// The box's scale to full size, kept for playing backward.
    Tween tweener;

    /// Registers "Hide" for its close button.
    Dialogue();
    /// Sets share; the box starts shrunk away.
    void Awake() override;
    /// Takes the child "tips".
    void Start() override;
    /// The text shown ("text") and whether the box is open ("shown").
    void OnProbe(Json& out) override;

    /// Shows `t` in white.
    void Show(const std::string& t);
    /// Shows `t` in `color`.
    void Show(Color color, const std::string& t);
    /// Closes the box, then tells the tutorial.
    void Hide();

private:
    bool shown_ = false;
};
