#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AsyncOperation;
class Json;
class Slider;
class Text;

/// The loading screen (scene 2): loads the scene GameSetting::NextSceneId names in the background
/// while its bar climbs at most one percent a frame, never ahead of the load, and switches when
/// the bar is full.
class Loading : public Component {
public:
    /// Progress bar, 0 to 1. Scene.
    Weak<Slider> processBar;
    /// Animated loading text; may be absent. Scene.
    Weak<Text> loadingText;
    /// The load in progress.
    std::shared_ptr<AsyncOperation> async;
    /// Displayed progress in percent, 0 to 100.
    uint32_t _nowprocess = 0;

    void Start() override;
    void Update() override;
    /// The scene the screen loads: the campaign's GameSetting::NextSceneId.
    virtual int32_t NextScene() const;
    /// The percent shown, the load's progress and the scene it loads.
    void OnProbe(Json& out) override;

private:
    Routine AnimateText();
};
