#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class Image;
class Text;
class Tweener;

/// A second story chat box, with the speaker's picture beside the lines. Every tap shows the next
/// line; closing it after the last one sets the battle running (GameSetting::isGame), whether it
/// was halted before or not. Its children "content" (the line) and "icon" (the speaker) are found
/// when it is created.
class ChatSystem : public Component {
public:
    /// The live box; empty once its object is gone.
    static inline Weak<ChatSystem> share;

    /// The box's own tween component, taken when it is created.
    Weak<Tweener> tween;
    /// The children "content" and "icon".
    Weak<Text> contents;
    Weak<Image> icons;
    /// Lines are being shown.
    bool isChat = false;
    std::vector<std::string> mContents;
    /// Index of the next line.
    int32_t index = 0;
    /// Speaker pictures. Scene.
    std::vector<SpriteRef> image_icons;
    /// Speaker picture of this exchange.
    int32_t curIconIndex = 0;

    void Awake() override;
    /// While an exchange runs, a tap shows the next line.
    void Update() override;
    /// isChat and index.
    void OnProbe(Json& out) override;

    /// Starts an exchange of `str` spoken by picture `i`; ignored while one is running.
    void Show(const std::vector<std::string>& str, int32_t i);

private:
    void ShowNext();
    void Hide();
};
