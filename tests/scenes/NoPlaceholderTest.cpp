#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/ui/Image.h"
#include "foundation/GameSetting.h"
#include "foundation/SP_GameSetting.h"
#include "tests/scenes/CampaignScenesSupport.h"

namespace {

// Every picture a scene holds, shown or hidden (a closed pause menu, a result panel still to come),
// must be drawn art: a labelled placeholder means a file is missing.
class NoPlaceholderTest : public CampaignSceneTest {
protected:
    std::vector<std::string> MissingPictures(RenderBackend& backend) {
        std::set<std::string> missing;
        auto check = [&](const SpriteRef& sprite) {
            if (sprite && backend.LoadTexture(sprite->texture) == NoTexture) missing.insert(sprite->texture);
        };
        for (Component* c : engine.scene().components()) {
            if (auto* renderer = dynamic_cast<SpriteRenderer*>(c)) check(renderer->sprite);
            if (auto* image = dynamic_cast<Image*>(c)) check(image->sprite);
        }
        return {missing.begin(), missing.end()};
    }
};

struct SceneCase {
    GameMode mode;
    int scene;
    int level;  // campaign level or championship rung of a battle; -1 elsewhere
};

TEST_F(NoPlaceholderTest, EverySceneOfEveryModeDrawsOnlyRealPictures) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    std::vector<SceneCase> cases;
    for (int scene = 0; scene < 3; ++scene) cases.push_back({GameMode::Campaign, scene, -1});
    constexpr int campaignLevels = 12, championshipRungs = 6, classicScenes = 5;
    for (int level = 0; level < campaignLevels; ++level) cases.push_back({GameMode::Campaign, 3, level});
    for (int scene = 0; scene < 3; ++scene) cases.push_back({GameMode::Championship, scene, -1});
    for (int rung = 0; rung < championshipRungs; ++rung) cases.push_back({GameMode::Championship, 3, rung});
    for (int scene = 0; scene < classicScenes; ++scene) cases.push_back({GameMode::Classic, scene, -1});

    for (const SceneCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + " scene " +
                     std::to_string(c.scene) + " level " + std::to_string(c.level));
        engine.sceneManager().SetMode(c.mode);
        OpeningScene(c.mode, c.scene, c.level);
        Load(c.scene);
        Seconds(2);  // the first spawns and animation frames are in by now
        for (const std::string& path : MissingPictures(target.backend())) ADD_FAILURE() << "missing " << path;
    }
}

}  // namespace
