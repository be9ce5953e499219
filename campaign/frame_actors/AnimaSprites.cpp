/*
 * Builds an actor's frame lists from an XML resource. Load reads the size and folder shared by the
 * whole file, then asks Set for the member vector behind each listed name and fills it with new
 * sprites. Set hands out a pointer into this component, so what Load writes through it lands in
 * the public sets.
 */
#include "campaign/frame_actors/AnimaSprites.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/xml/XmlDocument.h"

std::vector<SpriteRef>* AnimaSprites::Set(std::string_view name) {
    struct Entry {
        std::string_view name;
        std::vector<SpriteRef> AnimaSprites::*set;
    };
    // One table of member pointers serves every instance; a new set needs an entry here as well as
    // its member, or Load reports its name as unknown.
    static constexpr Entry kSets[] = {
        {"anima_idle", &AnimaSprites::anima_idle},     {"anima_walk", &AnimaSprites::anima_walk},
        {"anima_jump", &AnimaSprites::anima_jump},     {"anima_jumpAtk", &AnimaSprites::anima_jumpAtk},
        {"anima_run", &AnimaSprites::anima_run},       {"anima_die", &AnimaSprites::anima_die},
        {"anima_damage", &AnimaSprites::anima_damage}, {"anima_bigDamage", &AnimaSprites::anima_bigDamage},
        {"anima_atk1", &AnimaSprites::anima_atk1},     {"anima_atk2", &AnimaSprites::anima_atk2},
        {"anima_atk3", &AnimaSprites::anima_atk3},     {"anima_atk4", &AnimaSprites::anima_atk4},
        {"anima_skill1", &AnimaSprites::anima_skill1}, {"anima_skill2", &AnimaSprites::anima_skill2},
        {"anima_skill3", &AnimaSprites::anima_skill3}, {"anima_skill4", &AnimaSprites::anima_skill4},
    };
    for (const Entry& e : kSets)
        if (e.name == name) return &(this->*e.set);
    return nullptr;
}

bool AnimaSprites::Load(const std::string& path) {
    XmlDocument document;
    if (!document.LoadResource(path)) return false;
    const XmlElement root = document.root();
    const std::string folder = root.GetAttribute("folder");
    const float width = root.GetFloat("width", 100);
    const float height = root.GetFloat("height", 100);
    bool ok = true;
    for (const XmlElement& set : root.SelectNodes("set")) {
        const std::string name = set.GetAttribute("name");
        std::vector<SpriteRef>* target = Set(name);
        if (!target) {
            Log::Warn(path + ": no sprite set \"" + name + "\"; skipped");
            ok = false;
            continue;
        }
        // Emptying first makes a repeated name or a second Load replace the frames instead of
        // adding to them.
        target->clear();
        // Names are split at white space, so a file name cannot contain a blank; folder is put in
        // front as it stands and must bring its own closing slash.
        std::istringstream frames(set.GetAttribute("frames"));
        for (std::string frame; frames >> frame;)
            target->push_back(Sprite::Create(folder + frame, 0, 0, width, height, {0.5f, 0}));
    }
    return ok;
}
