/*
 * Turns accumulated scaled time into an index into the sprite list and reports changes through
 * onFrame. Play and Update both go through Show, which stores the index before calling out, so a
 * callback that reads currentSprite gets the new one.
 */
#include "engine/anim/SpriteSequence.h"

#include "engine/core/Time.h"

void SpriteSequence::Play() {
    playing_ = true;
    started_ = true;
    timer_ = 0;
    Show(0);
}

const std::string& SpriteSequence::currentSprite() const {
    static const std::string none;
    return frame_ < sprites.size() ? sprites[frame_] : none;
}

void SpriteSequence::Start() {
    // Plays by itself unless the game already chose when.
    if (!started_) Play();
}

void SpriteSequence::Update() {
    if (!playing_ || sprites.empty() || frameRate <= 0) return;
    timer_ += Time::deltaTime;
    const float frameTime = 1.0f / frameRate;
    size_t frame = frame_;
    // One long step can pass several frames, but just the last is shown: at 10 fps, 0.25 s moves
    // two frames on and keeps 0.05 s.
    while (timer_ >= frameTime) {
        timer_ -= frameTime;
        if (frame + 1 < sprites.size()) {
            ++frame;
        } else if (loop) {
            frame = 0;
        } else {
            playing_ = false;
            timer_ = 0;
            break;
        }
    }
    if (frame != frame_) Show(frame);
}

void SpriteSequence::Show(size_t frame) {
    frame_ = frame;
    if (onFrame && frame_ < sprites.size()) onFrame(sprites[frame_]);
}
