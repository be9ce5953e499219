#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

class SpriteRenderer;

/// The battle background: a row of picture tiles under the scene object "Map", which also carries
/// this component, and the sky behind them. One per battle scene.
class Map : public Component {
public:
    /// The live instance; empty once its object is gone.
    static Map* share() { return _share.Get(); }

    /// The sky behind each background picture, in the order of the battle manager's pictures; an
    /// empty entry (or none) leaves the sky the picture draws itself. Scene.
    std::vector<SpriteRef> skySprites;

    /// Lays one copy of `mapTemplate` per entry of `mapSprites` side by side from x = 0, y = 0, under
    /// the scene object "Map", each showing `mapSprites[myMapId]` on its sprite renderer. A tile is
    /// as wide as that picture's region (pixels over pixels per unit): one tile fills the far
    /// camera's view across. The picture's sky, when the Map component has one, is hung once on the
    /// camera (SkyBackdrop). Called by the battle manager while the battle is created. A missing
    /// "Map" object or template, an id outside the pictures or a picture without a region lays
    /// nothing (one log line).
    static void LayTiles(const Template& mapTemplate, const std::vector<SpriteRef>& mapSprites,
                         int32_t myMapId);

    /// Tints the sky and every direct child that has a sprite renderer with `c` now, and back to white
    /// `duraion` seconds of scaled time later. Calls overlap: each restores at its own time.
    void SetBgColor(Color c, float duraion);

    void Awake() override;

private:
    static inline Weak<Map> _share;
    Weak<SpriteRenderer> sky_;

    void Tint(Color c);
    Routine RestoreAfter(float seconds);
};
