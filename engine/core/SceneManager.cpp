/*
 * Keeps a table of scene builders by mode and build number, and swaps the contents of the live
 * scene between frames. LoadScene and LoadSceneAsync only note a request in pending_ or async_;
 * EndOfFrame acts on it, so whoever asked finishes the frame in the old scene. LoadNow does the
 * swap, clearing and refilling the Scene it is handed. Numbers are looked up again at the swap, in
 * the mode set by then.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {
// A background load's progress once its scene is prepared and waits to be allowed in.
constexpr float kPrepared = 0.9f;
}  // namespace

SceneManager& SceneManager::Get() { return Engine::current()->sceneManager(); }

void SceneManager::Register(GameMode mode, int buildIndex, std::string name, Builder build,
                            std::vector<PreloadStep> preload) {
    // A repeated mode and number overwrites its entry, which keeps the pair unique; FindEntry
    // returns the first match and relies on that.
    for (auto& e : entries_)
        if (e.mode == mode && e.buildIndex == buildIndex) {
            e.name = std::move(name);
            e.build = std::move(build);
            e.preload = std::move(preload);
            return;
        }
    entries_.push_back({mode, buildIndex, std::move(name), std::move(build), std::move(preload)});
}

bool SceneManager::Has(GameMode mode, int buildIndex) const {
    for (const auto& e : entries_)
        if (e.mode == mode && e.buildIndex == buildIndex) return true;
    return false;
}

const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
    for (const auto& e : entries_)
        if (e.mode == mode_ && e.buildIndex == buildIndex) return &e;
    return nullptr;
}

std::string SceneManager::activeName() const {
    const Entry* e = FindEntry(active_);
    return e ? e->name : std::string();
}

void SceneManager::LoadScene(int buildIndex) {
    SceneManager& m = Get();
    if (!m.FindEntry(buildIndex)) {
        Log::Error("no scene " + std::to_string(buildIndex) + " in this mode");
        return;
    }
    m.pending_ = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    SceneManager& m = Get();
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex = buildIndex;
    if (!m.FindEntry(buildIndex)) {
        Log::Error("no scene " + std::to_string(buildIndex) + " in this mode");
        return op;
    }
    m.async_ = op;
    m.asyncFrames_ = 0;
    return op;
}

bool SceneManager::LoadNow(Scene& scene, int buildIndex) {
    const Entry* e = FindEntry(buildIndex);
    if (!e) {
        Log::Error("no scene " + std::to_string(buildIndex) + " in this mode");
        return false;
    }
    // A copy, because the callback or the builder may call Register, which can replace this
    // function or move entries_ while it runs.
    const Builder build = e->build;
    scene.Clear();
    if (onSceneCleared) onSceneCleared();
    active_ = buildIndex;
    scene.BeginBuild();
    build(scene);
    scene.EndBuild();
    return true;
}

bool SceneManager::EndOfFrame(Scene& scene) {
    if (async_) {
        const Entry* e = FindEntry(async_->buildIndex);
        const std::vector<PreloadStep>* preload = e && !e->preload.empty() ? &e->preload : nullptr;
        // At least 1, so the division below is never by zero. With 5 frames progress reads 0.18,
        // 0.36, 0.54, 0.72, 0.9.
        const int steps = preload ? static_cast<int>(preload->size()) : std::max(backgroundFrames, 1);
        if (asyncFrames_ < steps) {
            if (preload) (*preload)[static_cast<size_t>(asyncFrames_)]();
            ++asyncFrames_;
        }
        // Exactly 0.9 once prepared: a loading screen waits for that very value.
        async_->progress = asyncFrames_ >= steps
                               ? kPrepared
                               : kPrepared * static_cast<float>(asyncFrames_) / static_cast<float>(steps);
        if (asyncFrames_ >= steps && async_->allowSceneActivation) {
            // Both requests are cleared before LoadNow, so a load the new scene's builder asks for
            // survives to the next frame's end. A plain load pending at this moment is dropped.
            auto op = std::move(async_);
            async_.reset();
            pending_ = -1;
            const bool ok = LoadNow(scene, op->buildIndex);
            op->progress = 1;
            op->isDone = true;
            return ok;
        }
    }
    if (pending_ >= 0) {
        const int index = pending_;
        pending_ = -1;
        // A plain load wins over a background one still preparing or held back.
        async_.reset();
        return LoadNow(scene, index);
    }
    return false;
}
