#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/xml/XmlDocument.h"

/// Places the current level's props before the first frame: the layout resource "xml/level" + id
/// (GameSetting::curLevelId) lists templates ("Prefabs/" + name) with a position, a rotation, a scale
/// and a drawing order, each placed under the battle's map:
///   <GameObjects>
///     <prop name="Casks"><transform><position><x>6</x><y>-1.6</y><z>0</z></position>
///       <rotation>...</rotation><scale>...</scale></transform>
///       <spriteRenderer><sortingLayer>Default</sortingLayer><order>3</order></spriteRenderer></prop>
///   </GameObjects>
/// A missing number reads 0 (so an object without "scale" is placed at scale zero). The first fault
/// (no template, a bad number, a drawing order without a sprite) stops the placing there with one
/// log line; what was placed stays.
class LoadLevelXml : public Component {
public:
    int32_t curLevelId = 0;
    XmlDocument xmlDoc;

    void Start() override;
    /// How many objects were placed, and whether the layout was read to its end.
    void OnProbe(Json& out) override;

private:
    bool PlaceObject(const XmlElement& object);
    int placed_ = 0;
    bool complete_ = false;
};
