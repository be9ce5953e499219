#include "campaign/menus/Loading.h"

#include <array>

#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"

namespace {
// A background load reports at most this much until it is allowed to switch.
constexpr float kLoadedProgress = 0.9f;
constexpr uint32_t kFull = 100;  // percent
// After a short wait, the text's steps and how long each stays (seconds): one cycle a second.
struct TextStep {
    float wait;
    const char* text;
};
constexpr std::array<TextStep, 3> kTextSteps = {
    {{0.2f, "Loading."}, {0.3f, "Loading.."}, {0.4f, "Loading..."}}};
constexpr float kCycleStartWait = 0.1f;
}  // namespace

void Loading::Start() {
    _nowprocess = 0;
    async = SceneManager::LoadSceneAsync(NextScene());
    async->allowSceneActivation = false;
    if (loadingText) StartCoroutine(AnimateText());
}

int32_t Loading::NextScene() const { return GameSetting::NextSceneId; }

void Loading::Update() {
    if (!async) return;
    const uint32_t target =
        async->progress >= kLoadedProgress ? kFull : static_cast<uint32_t>(async->progress * kFull);
    if (_nowprocess < target) _nowprocess += 1;
    if (Slider* bar = processBar.Get()) bar->SetValue(static_cast<float>(_nowprocess) / kFull);
    if (_nowprocess == kFull) async->allowSceneActivation = true;
}

Routine Loading::AnimateText() {
    while (true) {
        co_await WaitForSeconds{kCycleStartWait};
        for (const TextStep& step : kTextSteps) {
            if (Text* t = loadingText.Get()) t->text = step.text;
            co_await WaitForSeconds{step.wait};
        }
    }
}

void Loading::OnProbe(Json& out) {
    out["nowprocess"] = static_cast<int>(_nowprocess);
    if (async) {
        out["progress"] = async->progress;
        out["loads"] = async->buildIndex;
    }
}
