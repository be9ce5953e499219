#include "scenes/Layers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

void DefineGameLayers() {
    LayerMask::Define(8, "Casks");
    LayerMask::Define(9, "People");
    LayerMask::Define(10, "Hero");
    LayerMask::Define(11, "Enemy");
    // Enemies never react to touching each other, and a crowd would make thousands of such pairs.
    Physics2D::IgnoreLayerCollision(11, 11);
}
