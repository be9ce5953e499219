#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

class SpriteRenderer;

/// The arena's background: `mapCount` pieces side by side, all showing the picture of the rung's
/// pair (rungs 0-1, 2-3, 4-5), with that picture's sky behind them, and tinted for a moment when a
/// boss falls.
class SP_MapManager : public Component {
public:
    static inline Weak<SP_MapManager> share;
    /// One picture per pair of rungs. Scene.
    std::vector<SpriteRef> mapSprites;
    /// The sky behind each picture, hung once on the camera (SkyBackdrop); an empty entry (or
    /// none) leaves the sky the picture draws itself. Scene.
    std::vector<SpriteRef> skySprites;
    int mapCount = 2;
    /// Width of one piece, world units.
    float posX_Rate = 8.53f;
    /// A background piece: an object with a sprite renderer. Scene.
    Template mapTemplate;
    std::vector<Weak<SpriteRenderer>> mapList;
    bool isFading = false;

    /// Registers "ResetColor" by name.
    SP_MapManager();
    void Awake() override;
    /// Lays the pieces.
    void Start() override;

    void Create();
    /// Every piece and the sky tinted `_c`, white again `wait` seconds later.
    void SetColor(Color _c, float wait);
    void ResetColor();

private:
    Weak<SpriteRenderer> sky_;
};
