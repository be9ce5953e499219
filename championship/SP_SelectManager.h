#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameObject;
class Json;
class LevelEvent;
class Tweener;

/// The championship's boss select screen (scene 1): the six rungs of the ladder, each shown only
/// when "LevelLock.xml" has it open, the newest open one highlighted; a click on a portrait starts
/// that rung's match. SetLevel opens a rung in the file after a win.
class SP_SelectManager : public Component {
public:
    /// The save file's name in the store (its default is "SP/xml/LevelLock").
    static constexpr const char* kFile = "LevelLock";

    /// The six rungs in ladder order. Scene.
    std::vector<Weak<LevelEvent>> levelEvents;
    /// The more-games panel's tween (its object shows when the whole ladder is open). Scene.
    Weak<Tweener> tween_more;
    /// The notice shown instead of the more-games host call off Android. Scene.
    Weak<GameObject> iosMore;

    SP_SelectManager();

    /// Hides the more-games panel, reads the ladder, tells the host.
    void Start() override;
    /// Which rungs are open ("open": "0,1") and which one is highlighted.
    void OnProbe(Json& out) override;

    /// Reads the file (copying its default on the first visit) and shows the rungs.
    void LoadXml();
    /// Opens rung `levelId` in the file; an id no rung has leaves it as it was.
    static void SetLevel(int32_t levelId);
    void OnClick_More();
    void HideIOSMore();

private:
    int32_t selected_ = -1;
};
