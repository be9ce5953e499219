/*
 * Runs a tap-through chat whose state is isChat and the next line's index. Show opens the box and
 * puts up the first line, Update passes taps to ShowNext, and ShowNext calls Hide once the lines
 * run out. Hide resets index, which Show relies on to start at the first line.
 */
#include "campaign/battle/ChatSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"

void ChatSystem::Awake() {
    share = this;
    tween = gameObject->GetComponent<Tweener>();
    if (Transform* content = transform->Find("content")) contents = content->gameObject->GetComponent<Text>();
    if (Transform* icon = transform->Find("icon")) icons = icon->gameObject->GetComponent<Image>();
    if (!contents || !icons) Log::Warn("ChatSystem: child \"content\" or \"icon\" is missing");
}

void ChatSystem::Show(const std::vector<std::string>& str, int32_t i) {
    if (isChat) return;
    if (Tweener* t = tween.Get()) t->PlayForward();
    mContents = str;
    // Set before ShowNext, because an empty list makes that call Hide at once (0 >= 0), and Hide
    // must have the last word on isChat.
    isChat = true;
    curIconIndex = i;
    ShowNext();
}

void ChatSystem::Update() {
    if (isChat && Input::GetPointerDown()) ShowNext();
}

void ChatSystem::ShowNext() {
    // With two lines, Show leaves index at 1, the first tap shows the second line and leaves 2,
    // and the next tap closes the box.
    if (index >= static_cast<int32_t>(mContents.size())) {
        Hide();
        return;
    }
    if (Text* text = contents.Get()) text->text = mContents[static_cast<size_t>(index)];
    if (Image* icon = icons.Get()) {
        if (curIconIndex >= 0 && curIconIndex < static_cast<int32_t>(image_icons.size())) {
            icon->sprite = image_icons[static_cast<size_t>(curIconIndex)];
        } else {
            Log::Warn("ChatSystem: no speaker picture " + std::to_string(curIconIndex));
        }
    }
    index += 1;
}

void ChatSystem::Hide() {
    if (Tweener* t = tween.Get()) t->PlayBackward();
    GameSetting::isGame = true;
    isChat = false;
    index = 0;
}

void ChatSystem::OnProbe(Json& out) {
    out["isChat"] = isChat;
    out["index"] = index;
}
