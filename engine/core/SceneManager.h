#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Scene;

/// The three ways to play; each has its own scenes numbered from 0.
enum class GameMode { Campaign, Championship, Classic };

/// A scene load running in the background. Progress climbs to 0.9 while the scene is prepared (its
/// preload steps run, one a frame) and stays there until activation is allowed; then the scene is
/// built at the end of that frame and progress reads 1.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    /// False holds the loaded scene back.
    bool allowSceneActivation = true;
    int buildIndex = -1;
};

/// Scenes registered by build number per mode. A load takes effect after the current frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    /// One piece of a background load's work (loading the scene's sounds, pictures, data), so a
    /// loading screen can show the load moving.
    using PreloadStep = std::function<void()>;

    /// The scene manager of the running engine.
    static SceneManager& Get();

    /// `preload` runs, a step a frame, when the scene is loaded in the background.
    void Register(GameMode mode, int buildIndex, std::string name, Builder build,
                  std::vector<PreloadStep> preload = {});
    bool Has(GameMode mode, int buildIndex) const;

    GameMode mode() const { return mode_; }
    /// Chooses the mode whose scenes later loads use.
    void SetMode(GameMode mode) { mode_ = mode; }
    int activeBuildIndex() const { return active_; }
    std::string activeName() const;

    /// Loads a scene of the current mode after this frame.
    static void LoadScene(int buildIndex);
    /// Starts a background load; the switch waits for allowSceneActivation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    /// Frames a background load of a scene without preload steps takes to reach 0.9.
    int backgroundFrames = 5;

    /// Called by the engine at the end of every frame: advances background loads, and replaces the
    /// scene when a load is due. Returns true when a new scene was built.
    bool EndOfFrame(Scene& scene);
    /// Builds a scene now (the start of the program and tests).
    bool LoadNow(Scene& scene, int buildIndex);

    /// Called after the old scene is cleared and before the new one is built.
    std::function<void()> onSceneCleared;

private:
    struct Entry {
        GameMode mode;
        int buildIndex;
        std::string name;
        Builder build;
        std::vector<PreloadStep> preload;
    };
    const Entry* FindEntry(int buildIndex) const;

    std::vector<Entry> entries_;
    GameMode mode_ = GameMode::Campaign;
    int active_ = -1;
    int pending_ = -1;
    std::shared_ptr<AsyncOperation> async_;
    int asyncFrames_ = 0;
};
