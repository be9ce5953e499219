#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;
class Text;

/// The arena's result panel: the win or loss title and the clock's remaining value; a win opens
/// the next rung; its buttons go on to the select screen, restart or go to the main menu.
class SP_GameResult : public Component {
public:
    /// The live panel; empty once its object is gone.
    static inline Weak<SP_GameResult> share;
    /// The title picture and its two sprites; the remaining time. Scene.
    Weak<Image> title;
    SpriteRef sp_win;
    SpriteRef sp_lose;
    Weak<Text> time_text;
    /// The best combo of the match. Scene.
    Weak<Text> combo_text;

    /// Sets `share`.
    void Awake() override;
    /// The win title, and the next rung opens in the ladder's file.
    void SetWin();
    void SetLose();
    /// time_text shows the match clock's remaining value, combo_text the best combo.
    void UpdateContent();
    /// The pause menu's way to the main menu and its restart.
    void OnClick_Menu();
    void OnClick_Restart();
    /// The select screen through the loading screen.
    void OnClick_Continue();

private:
    void ShowTitle(const SpriteRef& sprite);
};
