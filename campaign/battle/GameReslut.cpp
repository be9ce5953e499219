/*
 * Pays a coin bonus into the battle at once and then animates the figure on screen, so cutting the
 * animation short does not change what is paid. AddCoin sets up the counters and starts CountUp.
 * Update can end the count early by setting isSkin, which the coroutine checks at each step.
 */
#include "campaign/battle/GameReslut.h"

#include <string>

#include "campaign/battle/GameManager2D.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace {
// A bonus of nothing still pays this many coins.
constexpr int32_t kLeastBonus = 100;

// Reads the starting figure back from the label itself; a missing label or text that does not
// parse gives 0.
int32_t Shown(const Weak<Text>& text) {
    const Text* t = text.Get();
    if (!t) return 0;
    const std::optional<int32_t> value = Number::ParseInt(t->text);
    if (!value) Log::Warn("GameReslut: the coin figure \"" + t->text + "\" is not a number; counting from 0");
    return value.value_or(0);
}

void Show(const Weak<Text>& text, int32_t value) {
    if (Text* t = text.Get()) t->text = std::to_string(value);
}
}  // namespace

void GameReslut::Awake() { _share = this; }

void GameReslut::AddCoin(int32_t coinCount) {
    isSkin = false;
    // Besides setting the least payment, this keeps coinCount at 1 or more, which the division in
    // CountUp relies on.
    if (coinCount <= 0) coinCount = kLeastBonus;
    allCount = coinCount;
    startCount = Shown(text_coin);
    StartCoroutine(CountUp(coinCount));
    if (GameManager2D* battle = GameManager2D::share.Get()) {
        battle->myMoney += coinCount;
        battle->getMoney += coinCount;
        battle->UpdateMoney();
    } else {
        Log::Warn("GameReslut: no battle to pay the bonus of " + std::to_string(coinCount) + " into");
    }
}

Routine GameReslut::CountUp(int32_t coinCount) {
    // One coin per step: a whole second for a bonus of one coin, otherwise a frame each.
    const float wait = static_cast<float>(1 / coinCount);
    while (true) {
        if (wait > 0)
            co_await WaitForSeconds{wait};
        else
            co_await NextFrame{};
        // Tested after the wait, so a tap during it ends the routine before it can overwrite the
        // final figure.
        if (curCount >= coinCount || isSkin) co_return;
        curCount += 1;
        Show(text_coin, startCount + curCount);
    }
}

void GameReslut::Update() {
    if (!Input::GetPointerDown() || isSkin) return;
    isSkin = true;
    // From 250 with a first bonus of 100 the label jumps to 350, however far the count had got.
    startCount += allCount;
    Show(text_coin, startCount);
}

void GameReslut::OnProbe(Json& out) {
    out["isSkin"] = isSkin;
    out["curCount"] = curCount;
    out["allCount"] = allCount;
    out["startCount"] = startCount;
    if (const Text* t = text_coin.Get()) out["coinText"] = t->text;
}
