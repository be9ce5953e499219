/*
 * Fills one shop row from a skill record and carries out its purchase. SetISkilltemInfo has to run
 * first, as it sets the skillId, costMoney and isBuy that OnBuyClick relies on. A purchase takes
 * the coins from the battle, saves skill and balance through SavePurchase, then adds the skill to
 * the skill page.
 */
#include "campaign/menus/ShopItem2D.h"

#include <string>

#include "campaign/battle/Dialogue.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/menus/HeroInfoManager2D.h"
#include "campaign/menus/SkillManager2D.h"
#include "campaign/menus/SkillWindow2D.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SaveMoment.h"

namespace {
void SetText(const Weak<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->text = value;
}
// With no live dialogue box the message is dropped.
void Say(Color color, const std::string& message) {
    if (Dialogue* box = Dialogue::share.Get()) box->Show(color, message);
}
}  // namespace

ShopItem2D::ShopItem2D() { Register("OnBuyClick", &ShopItem2D::OnBuyClick); }

void ShopItem2D::SetISkilltemInfo(int32_t id) {
    const SkillManager2D* skills = SkillManager2D::share.Get();
    const SkillInfo2D* record = skills ? skills->GetSkillInfoById(id) : nullptr;
    // Returning here leaves skillId, costMoney and isBuy as they were.
    if (!record) {
        Log::Warn("ShopItem2D: no skill " + std::to_string(id) + " in SkillInfo; its row stays empty");
        return;
    }
    if (Image* icon = _icon.Get()) icon->sprite = SkillManager2D::Icon(record->id);
    SetText(_name, record->name);
    skillId = record->id;
    costMoney = record->BM;
    isBuy = record->BS == 1;
    if (isBuy)
        if (SkillWindow2D* page = SkillWindow2D::share.Get()) page->AddSkillToWindow(skillId);
    SetText(_coolTime, std::to_string(record->CT));
    SetText(_point, SkillManager2D::DamageText(record->id));
    SetText(_costMoney, std::to_string(record->BM));
    if (Image* badge = tips.Get()) badge->sprite = record->BS != 0 ? sprite_tips_buy : sprite_tips_nobuy;
}

void ShopItem2D::OnBuyClick() {
    if (isBuy) {
        Say(Color::Red(), "This item have been puchased");
        return;
    }
    GameManager2D* battle = GameManager2D::share.Get();
    // Having exactly the price is enough: 50 coins buy a skill costing 50, 49 do not. With no live
    // battle the player gets the same refusal.
    if (!battle || battle->myMoney < costMoney) {
        Say(Color::Red(), "Coins Shortage!");
        return;
    }
    battle->CostMoney(costMoney);
    // The balance is read after CostMoney has run, since the amount left after paying is what gets
    // saved.
    SavePurchase(battle->myMoney);
    if (SkillWindow2D* page = SkillWindow2D::share.Get()) page->AddSkillToWindow(skillId);
    Say(Color::White(), "Puchase Successful!");
    // From here on another click stops at the isBuy check at the top.
    isBuy = true;
}

// The skill and the coins it cost land together, or neither does.
void ShopItem2D::SavePurchase(int32_t balance) const {
    SaveMoment moment;
    if (SkillManager2D* skills = SkillManager2D::share.Get()) skills->SetSkillBuyState(skillId, true);
    if (HeroInfoManager2D* profile = HeroInfoManager2D::share.Get()) profile->SetMoneyToXML(balance);
    moment.Commit();
}

void ShopItem2D::OnProbe(Json& out) {
    out["skillId"] = skillId;
    out["isBuy"] = isBuy;
    out["costMoney"] = costMoney;
}
