/*
 * Turns one level's XML layout into game objects under the battle map, once, at start. Start
 * checks the root element and hands its children in document order to PlaceObject, which gathers
 * all values of an object before it creates it, so a bad number or a missing template is found
 * while nothing of that object exists yet. A fault travels as text: it is logged once, and the
 * false result ends Start's loop.
 */
#include "campaign/menus/LoadLevelXml.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "campaign/battle/Map.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/GameSetting.h"
#include "foundation/XmlManager.h"

namespace {
struct Vector3 {
    float x = 0, y = 0, z = 0;
};

// Leaves `out` untouched when the text does not parse, so a default set by the caller survives.
// The type of the target picks between this overload and the whole-number one.
bool Parse(const std::string& text, float& out) {
    const std::optional<float> value = Number::ParseFloat(text);
    if (value) out = *value;
    return value.has_value();
}

bool Parse(const std::string& text, int32_t& out) {
    const std::optional<int32_t> value = Number::ParseInt(text);
    if (value) out = *value;
    return value.has_value();
}

// Reads the "x", "y" and "z" children of `element` (any order, the last repeat wins).
bool ReadVector(const XmlElement& element, Vector3& out, std::string& fault) {
    // Children with other names are skipped. Axes read before a bad one stay written, so the
    // caller must drop the vector when the result is false.
    for (const XmlElement& axis : element.children()) {
        float* slot = axis.name() == "x"   ? &out.x
                      : axis.name() == "y" ? &out.y
                      : axis.name() == "z" ? &out.z
                                           : nullptr;
        if (!slot) continue;
        if (!Parse(axis.text(), *slot)) {
            fault = axis.path() + " = \"" + axis.text() + "\" is not a number";
            return false;
        }
    }
    return true;
}
}  // namespace

void LoadLevelXml::Start() {
    curLevelId = GameSetting::curLevelId;
    const std::string name = "level" + std::to_string(curLevelId);
    xmlDoc = XmlManager::GetXmlDoc(name);
    const XmlElement root = xmlDoc.root();
    if (!root || root.name() != "GameObjects") {
        Log::Warn("LoadLevelXml: no layout \"xml/" + name + "\" with a GameObjects element; no props placed");
        return;
    }
    for (const XmlElement& object : root.children())
        if (!PlaceObject(object)) return;
    // An empty GameObjects element gets here too: it counts as complete with nothing placed.
    complete_ = true;
}

// Returns false to end the whole layout, not just this object. The element's own name is not
// looked at; its "name" attribute alone picks the template.
bool LoadLevelXml::PlaceObject(const XmlElement& object) {
    Vector3 position, rotation, scale;
    std::string sortingLayer;
    int order = 0;
    std::string fault;
    for (const XmlElement& part : object.children()) {
        if (part.name() == "transform") {
            for (const XmlElement& v : part.children()) {
                Vector3* slot = v.name() == "position"   ? &position
                                : v.name() == "rotation" ? &rotation
                                : v.name() == "scale"    ? &scale
                                                         : nullptr;
                // This break leaves only the transform's children; the fault text then ends the
                // outer loop.
                if (slot && !ReadVector(v, *slot, fault)) break;
            }
        } else if (part.name() == "spriteRenderer") {
            for (const XmlElement& v : part.children()) {
                if (v.name() == "sortingLayer") sortingLayer = v.text();
                if (v.name() == "order" && !Parse(v.text(), order))
                    fault = v.path() + " = \"" + v.text() + "\" is not a whole number";
            }
        }
        if (!fault.empty()) break;
    }
    const std::string path = "Prefabs/" + object.GetAttribute("name");
    // Each check from here on runs only while no fault is set, so an earlier fault is not
    // overwritten and no template is looked up for an object already rejected.
    const Template* recipe = fault.empty() ? Resources::LoadTemplate(path) : nullptr;
    if (fault.empty() && !recipe) fault = "no template \"" + path + "\"";
    Map* map = Map::share();
    if (fault.empty() && !map) fault = "no map to place \"" + path + "\" under";
    if (!fault.empty()) {
        Log::Warn("LoadLevelXml: level " + std::to_string(curLevelId) + ", " + object.path() + ": " + fault +
                  "; the rest of the layout is not placed");
        return false;
    }
    // Only the turn about the view axis exists in 2D; a half turn about x or y mirrors instead.
    const bool flipX = std::fabs(std::fmod(rotation.y, 360.0f)) == 180;
    // The sign of the angle is dropped and full turns are removed, so -180 and 540 both mirror
    // (540 modulo 360 is 180). The comparison is exact: 179.9 does not mirror.
    const bool flipY = std::fabs(std::fmod(rotation.x, 360.0f)) == 180;
    GameObject* placed = scene().Instantiate(*recipe, {position.x, position.y}, rotation.z);
    if (!placed) return false;
    placed->transform.SetParent(map->transform, true);
    // Mirroring negates one axis: scale 2 with a half turn about y becomes -2 in x.
    placed->transform.SetLocalScale({flipX ? -scale.x : scale.x, flipY ? -scale.y : scale.y});
    // Without a sortingLayer the order read above is ignored as well, and the object needs no
    // sprite.
    if (!sortingLayer.empty()) {
        SpriteRenderer* sprite = placed->GetComponentInChildren<SpriteRenderer>();
        if (!sprite) {
            Log::Warn("LoadLevelXml: level " + std::to_string(curLevelId) + ", " + object.path() + ": \"" +
                      path + "\" has no sprite for its drawing order; the rest is not placed");
            // The object already stands in the scene and stays there, but it is not counted in
            // placed_.
            return false;
        }
        sprite->SetSortingLayerName(sortingLayer);
        sprite->sortingOrder = order;
    }
    placed_ += 1;
    return true;
}

void LoadLevelXml::OnProbe(Json& out) {
    out["placed"] = placed_;
    out["complete"] = complete_;
}
