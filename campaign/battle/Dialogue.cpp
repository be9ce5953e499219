/*
 * Shows a text message in a box that scales in and out. Awake builds one tween and leaves it
 * paused; Show plays it forward and Hide plays it backward, then reports to CourseManager.
 */
#include "campaign/battle/Dialogue.h"

#include "campaign/battle/CourseManager.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {
// Seconds the box takes to grow in or shrink away, real time.
constexpr float kGrowSeconds = 0.2f;
}  // namespace

Dialogue::Dialogue() { Register("Hide", &Dialogue::Hide); }

void Dialogue::Awake() {
    share = this;
    transform->SetLocalScale({0, 0});
    // Auto-kill is off because the same tween is replayed for each opening and closing; otherwise
    // it would be gone after its first run.
    tweener =
        Tween::Scale(transform, 1, kGrowSeconds).SetUnscaled().SetAutoKill(false).SetEase(Ease::OutBack);
    tweener.Pause();
}

void Dialogue::Start() {
    Transform* child = transform->Find("tips");
    tips = child ? child->gameObject->GetComponent<Text>() : nullptr;
    if (!tips) Log::Warn("Dialogue: no child \"tips\" with a text; messages cannot be shown");
}

void Dialogue::Show(const std::string& t) { Show(Color::White(), t); }

void Dialogue::Show(Color color, const std::string& t) {
    if (Text* text = tips.Get()) {
        text->text = t;
        text->color = color;
    }
    // Follows the request, not the animation: after Hide it reads false while the box is still
    // shrinking.
    shown_ = true;
    tweener.PlayForward();
}

void Dialogue::Hide() {
    shown_ = false;
    tweener.PlayBackward();
    if (CourseManager* course = CourseManager::share.Get()) course->Compele_Buy();
}

void Dialogue::OnProbe(Json& out) {
    const Text* text = tips.Get();
    out["text"] = text ? text->text : "";
    out["shown"] = shown_;
}
