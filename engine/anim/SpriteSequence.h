#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

/// Shows a list of sprite paths one after another at a frame rate, looped or once, for effects
/// that need no state machine. Advances in Update on scaled time; a sequence played once stops
/// on its last frame.
class SpriteSequence : public Component {
public:
    std::vector<std::string> sprites;
    /// Frames per second; 0 or less holds the current frame.
    float frameRate = 12;
    bool loop = true;
    /// Called with the new sprite path whenever the frame shown changes.
    std::function<void(const std::string&)> onFrame;

    /// Restarts from the first frame.
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// The sprite path showing; empty when `sprites` is empty.
    const std::string& currentSprite() const;

    void Start() override;
    void Update() override;

private:
    void Show(size_t frame);

    bool playing_ = false;
    bool started_ = false;
    size_t frame_ = 0;
    float timer_ = 0;
};
