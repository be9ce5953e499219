#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameObject;

/// The two arrows at the screen's edges that point to a supply the camera does not see; checked
/// once a second.
class Sp_ItemSuppliesTips : public Component {
public:
    /// Scene.
    Weak<GameObject> tips_right;
    Weak<GameObject> tips_left;

    /// Registers "CheckItem" by name.
    Sp_ItemSuppliesTips();
    /// Both arrows hidden; the check every second from one second on.
    void Start() override;
    /// tipRight, tipLeft.
    void OnProbe(Json& out) override;
    void CheckItem();

private:
    void Show(bool right, bool left);
};
