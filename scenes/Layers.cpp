#include "scenes/Layers.h"

#include "engine/physics/LayerMask.h"

void DefineGameLayers() {
    LayerMask::Define(8, "Casks");
    LayerMask::Define(9, "People");
    LayerMask::Define(10, "Hero");
    LayerMask::Define(11, "Enemy");
}
