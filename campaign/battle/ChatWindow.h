#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"

class Text;
class Tweener;

/// The story chat box that a challenger speaks through: its lines show one at a time, every tap
/// or click anywhere on the screen moves on to the next, and the box slides in at the start and
/// out after the last line. Callers watch isChat to learn when the player has read them all.
class ChatWindow : public Component {
public:
    /// The live chat box; empty once its object is gone.
    static inline Weak<ChatWindow> share;

    /// The line being shown. Scene.
    Weak<Text> text_content;
    /// Slides the box in (forward) and out (backward). Scene.
    Weak<Tweener> _tween;
    /// Lines are being shown.
    bool isChat = false;
    std::vector<std::string> contents;
    /// Index of the line shown, and the number of lines.
    int32_t content_index = 0;
    int32_t all_content_index = 0;

    void Awake() override;
    /// A tap shows the next line; after the last one the box slides out.
    void Update() override;
    /// isChat, content_index, all_content_index and the line shown ("line").
    void OnProbe(Json& out) override;

    /// Starts an exchange with `lines`. An exchange without lines opens nothing.
    void Show(const std::vector<std::string>& lines);

private:
    void ShowLine();
};
