#include "campaign/battle/ChatWindow.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"

void ChatWindow::Awake() { share = this; }

void ChatWindow::Show(const std::vector<std::string>& lines) {
    // With nothing to say the box would open on an empty line and wait for a tap; the caller
    // waiting on isChat goes on at once instead.
    if (lines.empty()) {
        Log::Warn("ChatWindow: an exchange without lines is skipped");
        return;
    }
    contents = lines;
    content_index = 0;
    all_content_index = static_cast<int32_t>(contents.size());
    if (Tweener* tween = _tween.Get()) tween->PlayForward();
    ShowLine();
    isChat = true;
}

void ChatWindow::Update() {
    if (!isChat || !Input::GetPointerDown()) return;
    content_index += 1;
    if (content_index < all_content_index) {
        ShowLine();
        return;
    }
    isChat = false;
    if (Tweener* tween = _tween.Get()) tween->PlayBackward();
}

void ChatWindow::ShowLine() {
    if (Text* text = text_content.Get()) text->text = contents[static_cast<size_t>(content_index)];
}

void ChatWindow::OnProbe(Json& out) {
    out["isChat"] = isChat;
    out["content_index"] = content_index;
    out["all_content_index"] = all_content_index;
    if (const Text* text = text_content.Get()) out["line"] = text->text;
}
