/*
 * Checks on a timer whether a supply is in the camera's view and, if none is, shows the arrow for
 * the side a supply lies on.
 */
#include "championship/Sp_ItemSuppliesTips.h"

#include "championship/SP_ItemManager.h"
#include "championship/SP_MainCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace {
// Seconds between two checks, and before the first.
constexpr float kCheckEvery = 1;
}  // namespace

Sp_ItemSuppliesTips::Sp_ItemSuppliesTips() { Register("CheckItem", &Sp_ItemSuppliesTips::CheckItem); }

void Sp_ItemSuppliesTips::Start() {
    Show(false, false);
    InvokeRepeating("CheckItem", kCheckEvery, kCheckEvery);
}

void Sp_ItemSuppliesTips::Show(bool right, bool left) {
    if (GameObject* r = tips_right.Get()) r->SetActive(right);
    if (GameObject* l = tips_left.Get()) l->SetActive(left);
}

void Sp_ItemSuppliesTips::CheckItem() {
    SP_ItemManager* items = SP_ItemManager::share.Get();
    const SP_MainCamera* camera = SP_MainCamera::share.Get();
    // Without a manager, a camera or a supply there is nothing to point at, so arrows left from an
    // earlier check go out.
    if (!items || !camera || items->isSuppliesNull()) {
        Show(false, false);
        return;
    }
    for (const Weak<GameObject>& entry : items->GetSuppliesList()) {
        const GameObject* supply = entry.Get();
        if (!supply || !supply->activeInHierarchy()) continue;
        // One supply in view is enough to hide both arrows, whatever the loop set for entries
        // before it.
        if (camera->isCameraShot(&supply->transform)) {
            Show(false, false);
            return;
        }
        const float x = supply->transform.position().x;
        // Show sets both arrows at once, so with supplies on both sides the last one in the list
        // decides.
        if (x > camera->currentPosRightPointX())
            Show(true, false);
        else if (x < camera->currentPosLeftPointX())
            Show(false, true);
    }
}

void Sp_ItemSuppliesTips::OnProbe(Json& out) {
    const GameObject* r = tips_right.Get();
    const GameObject* l = tips_left.Get();
    out["tipRight"] = r && r->activeSelf();
    out["tipLeft"] = l && l->activeSelf();
}
