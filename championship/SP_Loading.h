#pragma once
#include <string>
#include <vector>

#include "campaign/menus/Loading.h"
#include "engine/core/Object.h"

class Text;

/// The championship's loading screen (scene 2): the campaign's bar and text, loading the scene
/// SP_GameSetting::nextLevelId names, and one hint of `tips` drawn at random.
class SP_Loading : public Loading {
public:
    /// Shows the hint; may be absent. Scene.
    Weak<Text> tipText;
    /// The hints, one shown per visit. Scene.
    std::vector<std::string> tips;

    void Start() override;
    int32_t NextScene() const override;
};
