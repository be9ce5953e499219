#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

/// The sprite sets of one frame-animated actor. The sets come from a data file (resource
/// "Anima/<name>"), so an artist changes frames without a rebuild:
///   <AnimaSprites folder="Sprites/hero/" width="110" height="120">
///     <set name="anima_idle" frames="idle_0 idle_1 idle_2"/>
///   </AnimaSprites>
/// Every frame is a picture of the folder shown at width x height pixels, feet at the bottom centre.
/// A set the file does not name stays empty.
class AnimaSprites : public Component {
public:
    std::vector<SpriteRef> anima_idle, anima_walk, anima_jump, anima_jumpAtk, anima_run, anima_die,
        anima_damage, anima_bigDamage, anima_atk1, anima_atk2, anima_atk3, anima_atk4, anima_skill1,
        anima_skill2, anima_skill3, anima_skill4;

    /// Fills the sets from the resource `path`. A missing file or an unknown set name logs one line;
    /// the sets already read stay. Returns false on any such fault.
    bool Load(const std::string& path);
    /// The set named `name` ("anima_idle"), or nullptr.
    std::vector<SpriteRef>* Set(std::string_view name);
};
