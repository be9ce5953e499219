#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;
class Json;
class Text;
class Tweener;

/// The result panel's grade: once the panel has come in, a won battle is graded by its time
/// against the level's reference time, the grade picture comes in and the grade's share of the
/// coins gained is paid as a bonus.
class ScoreManager : public Component {
public:
    /// Grade pictures, indexed by grade. Scene.
    std::vector<SpriteRef> scoreSprites;
    /// Shows the bonus label ("+50%"). Scene.
    Weak<Text> text_plusCoin;
    /// Shows the grade picture. Scene.
    Weak<Image> _score;
    /// Brings the grade in. Scene.
    Weak<Tweener> tween;

    /// The grade and the bonus; called once when the result panel has come in.
    void ShowScore();
    /// The grade shown (-1 before ShowScore or on a lost battle) and the bonus label.
    void OnProbe(Json& out) override;

private:
    int grade = -1;
};
