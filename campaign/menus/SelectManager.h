#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "foundation/Level.h"
#include "foundation/XmlManager.h"

class AudioSource;
class Button;
class Image;
class Json;
class RectTransform;
class Toggle;

/// The campaign's level select (scene 1): a strip of level buttons in pages of three, moved by the
/// arrows or by a swipe across it; open levels show their grade, the newest one pulses, locked
/// ones show the lock and cannot be pressed. Built from "levelLock" and "MapInfo" each time the
/// scene loads; nothing is written here. It sits on the object over the strip, which takes swipes.
class SelectManager : public Component,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    /// The screen's music. Scene.
    Weak<AudioSource> _audioSource;
    /// The elements of the level lock file and of the map file.
    XmlNodeList myXmlList;
    XmlNodeList myXmlList_map;
    /// The strip of all level buttons; its left offset selects the page. Scene.
    Weak<RectTransform> rect;
    /// [0] back arrow, [1] next arrow. Scene.
    std::array<Weak<GameObject>, 2> btns_arrow;
    /// The level buttons in level order; each carries a Button and a LevelEvent. Scene.
    std::vector<Weak<Image>> btns_level;
    /// One per element of the lock file, in document order.
    std::vector<Level> levelList;
    /// Best time and reference time per level, from the map file, in document order.
    std::vector<int32_t> passTimeList;
    std::vector<int32_t> allTimeList;
    /// Button pictures. Scene.
    SpriteRef sprite_levelUnLock;
    SpriteRef sprite_levelLock;
    /// The more button, enabled when the last level is open, and its picture. Scene.
    Weak<Button> btn_more;
    SpriteRef sprite_more;
    /// One grade picture per level button, and the pictures by grade 0 to 4. Scene.
    std::vector<Weak<Image>> scores;
    std::vector<SpriteRef> sprites_score;
    /// One page indicator per page. Scene.
    std::vector<Weak<Toggle>> toggles_point;
    /// Current page, 0 to 3.
    int32_t pageIndex = 0;
    /// The strip is sliding.
    bool isTween = false;

    /// Registers the button operations by name.
    SelectManager();

    void Start() override;
    void Update() override;
    /// The page, the slide, and per button its lock, grade (-1 when hidden) and pulse ("levels").
    void OnProbe(Json& out) override;

    void InitLevelInfo();
    /// Hides the arrow that leads off the strip and keeps the strip on it; lights the page's dot.
    void Check();
    void OnNextClick();
    void OnBackClick();
    /// The end of a slide.
    void ResetPos();
    void OnMoreClick();
    /// Bound to a button; does nothing.
    void OnMenuClick() {}

    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& eventData) override;
    /// A swipe far enough across the strip turns one page that way.
    void OnEndDrag(PointerEventData& eventData) override;

private:
    void Slide(float by, int32_t page);
    void ReadLevels();
    void ShowLevel(size_t n);
    float Offset() const;

    float swipe_ = 0;  // canvas units dragged across the strip in this swipe
    std::vector<bool> pulsing_;
};
