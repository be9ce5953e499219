#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"

/// Draws a sprite at its transform's world position, rotation and scale (a negative x scale
/// mirrors the picture). Drawn in sorting layer order, then by sortingOrder, then by creation.
class SpriteRenderer : public Component {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    /// Nothing is drawn while empty. A sprite whose picture is missing draws a labelled placeholder.
    SpriteRef sprite;
    /// Multiplies the picture; alpha fades it.
    Color color = Color::White();
    /// Mirrors the picture around the pivot without touching the transform.
    bool flipX = false;
    /// Order within the sorting layer: higher draws later (in front). Free to change any time.
    int sortingOrder = 0;

    /// The sorting layer by name; an unknown name logs one line and uses "Default".
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID = SortingLayer::defaultLayer;

    /// Ties in layer and order draw in this order (earlier created first).
    uint64_t creationIndex() const { return creationIndex_; }

    /// The renderers enabled on active objects, in no particular order.
    static const std::vector<Weak<SpriteRenderer>>& enabledRenderers() { return enabled_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    static inline std::vector<Weak<SpriteRenderer>> enabled_;
    uint64_t creationIndex_;
    size_t enabledIndex_ = SIZE_MAX;
};
