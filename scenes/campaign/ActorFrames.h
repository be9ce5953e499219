#pragma once

class Animator;
class SpriteRenderer;

/// Shows every frame of `animator` on `renderer` as a picture of `width` x `height` pixels with
/// the feet at the pivot (bottom centre), so drawings of any actor stand on their position. One
/// sprite per frame path, shared by the actor's states; a state without frames shows nothing.
void ShowFramesAtSize(Animator* animator, SpriteRenderer* renderer, float width, float height);
