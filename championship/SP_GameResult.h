#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;
class Text;

/// The arena's result panel: the win or loss title and the clock's remaining value.
class SP_GameResult : public Component {
public:
    /// The live panel; empty once its object is gone.
    static inline Weak<SP_GameResult> share;
    /// The title picture and its two sprites; the remaining time. Scene.
    Weak<Image> title;
    SpriteRef sp_win;
    SpriteRef sp_lose;
    Weak<Text> time_text;

    /// Sets `share`.
    void Awake() override;
    void SetWin();
    void SetLose();
    /// time_text shows the match clock's remaining value.
    void UpdateContent();

private:
    void ShowTitle(const SpriteRef& sprite);
};
