#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

/// The bag's skill shop page: one row per offered skill ("skill" + id), built before the page's
/// first frame.
class ShopWindow2D : public Component {
public:
    /// The live page; empty once its object is gone.
    static inline Weak<ShopWindow2D> share;
    /// The skills offered, in display order. Scene.
    std::vector<int32_t> ids;
    /// The rows' parent, and a row (a ShopItem2D). Scene.
    Weak<GameObject> rect;
    Template skillItem;
    /// Distance between one row and the next, canvas units downward.
    float rowSpacing = 96;

    void Awake() override;
    void Start() override;

    /// A row for every id of ids.
    void UpdateShop();
};
