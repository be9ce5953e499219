#pragma once
#include "engine/render/Sprite.h"

class SpriteRenderer;

/// The sky behind a background of repeated pieces. A sky lies so far away that it does not move
/// when the camera does, so it is not drawn into the pieces (where its moon would show once per
/// piece) but hung once on the main camera, behind everything of the background layer.
class SkyBackdrop {
public:
    /// Drawn before everything else of the "BackGround" sorting layer.
    static constexpr int kSortingOrder = -1000;

    /// Hangs `sky` as the object "Sky" centred on the scene's main camera and returns its
    /// renderer; nullptr (one log line) without a sky picture or a main camera.
    static SpriteRenderer* Hang(const SpriteRef& sky);
};
