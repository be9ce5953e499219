/*
 * Sells attribute points for battle coins in two stages. A plus button runs its click method,
 * which pays through Buy and CostMoney and raises a pending count; Update repeats the purchase
 * until ExitBtn. OkClick then folds the counts into the shared profile and saves it, while
 * CancelClick refunds them. Coins leave the balance at the moment of purchase, so costedMoney and
 * the pending counts must be cleared together.
 */
#include "campaign/menus/AttrWindow2D.h"

#include <algorithm>
#include <string>

#include "campaign/battle/CourseManager.h"
#include "campaign/battle/Dialogue.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/hero/HeroDate.h"
#include "campaign/menus/HeroInfoManager2D.h"
#include "engine/core/Json.h"
#include "engine/core/Number.h"
#include "engine/ui/Text.h"

namespace {
void SetText(const Weak<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->text = value;
}
std::string Pending(int32_t points) { return points > 0 ? "+" + std::to_string(points) : "0"; }
}  // namespace

AttrWindow2D::AttrWindow2D() {
    Register("AddHPClick", &AttrWindow2D::AddHPClick);
    Register("AddMPClick", &AttrWindow2D::AddMPClick);
    Register("AddAtkClick", &AttrWindow2D::AddAtkClick);
    Register("AddDefClick", &AttrWindow2D::AddDefClick);
    Register("ExitBtn", &AttrWindow2D::ExitBtn);
    Register("OkClick", &AttrWindow2D::OkClick);
    Register("CancelClick", &AttrWindow2D::CancelClick);
}

void AttrWindow2D::Awake() { share = this; }

void AttrWindow2D::Start() {
    if (HeroInfoManager2D* profile = HeroInfoManager2D::share.Get()) SetAttr(profile->GetHeroInfo());
    ShowPending();
}

void AttrWindow2D::SetAttr(std::shared_ptr<HeroInfo> profile) {
    if (!profile) return;
    // OkClick passes info itself; the parameter is a copy of that pointer, so moving it back in
    // keeps the record alive.
    info = std::move(profile);
    // The clamp writes to the shared record, so its other holders see the corrected values too.
    info->hp = std::max(info->hp, 0.0f);
    info->mp = std::max(info->mp, 0.0f);
    info->atk = std::max(info->atk, 0.0f);
    info->defend = std::max(info->defend, 0.0f);
    SetText(_hp, Number::Text(info->hp));
    SetText(_mp, Number::Text(info->mp));
    SetText(_atk, Number::Text(info->atk));
    SetText(_def, Number::Text(info->defend));
    SetText(costHPCoin, "-" + std::to_string(info->costHPMoney));
    SetText(costMpCoin, "-" + std::to_string(info->costMPMoney));
    SetText(costAtkCoin, "-" + std::to_string(info->costAtkMoney));
    SetText(costDefCoin, "-" + std::to_string(info->costDefMoney));
}

void AttrWindow2D::Buy(int32_t& points, int32_t price, const Weak<Text>& text, int32_t button) {
    // Payment comes first: when it is refused, the count, the label and the hold state stay as
    // they were.
    if (!CostMoney(price)) return;
    points += 1;
    SetText(text, Pending(points));
    // The first paid point starts the hold that Update repeats; repeated purchases come through
    // here again and set the same values.
    btnNumber = button;
    isPress = true;
}

void AttrWindow2D::AddHPClick() {
    if (info) Buy(hpPoint, info->costHPMoney, addHp, 0);
    if (CourseManager* course = CourseManager::share.Get()) course->Compele_Attr_AddHP();
}

void AttrWindow2D::AddMPClick() {
    if (info) Buy(mpPoint, info->costMPMoney, addMp, 1);
}

void AttrWindow2D::AddAtkClick() {
    if (info) Buy(atkPoint, info->costAtkMoney, addAtk, 2);
}

void AttrWindow2D::AddDefClick() {
    if (!info) return;
    // Pending points count toward the limit, and the test comes before any coin is taken. With
    // defend 45 and 5 pending, 45 + 5 + 1 = 51 is above 50 and the point is refused; with 4
    // pending the sum is 50 and it is sold.
    if (info->defend + static_cast<float>(defPoint) + 1 > kMaxDefend) {
        if (Dialogue* box = Dialogue::share.Get()) box->Show("DEF Points Max");
        return;
    }
    Buy(defPoint, info->costDefMoney, addDef, 3);
}

void AttrWindow2D::Update() {
    if (!isPress) return;
    count += 1;
    // The counter runs on between repeats, so points are tried at frames 20, 40, 60 and so on of a
    // hold.
    if (count % kRepeatFrames != 0) return;
    switch (btnNumber) {
        case 0:
            AddHPClick();
            break;
        case 1:
            AddMPClick();
            break;
        case 2:
            AddAtkClick();
            break;
        default:
            AddDefClick();
            break;
    }
}

void AttrWindow2D::ExitBtn() {
    isPress = false;
    // Without this reset the next hold would start partway through the interval and repeat too
    // early.
    count = 0;
}

bool AttrWindow2D::CostMoney(int32_t _costMoney) {
    GameManager2D* battle = GameManager2D::share.Get();
    // A missing battle manager is treated like a lack of coins.
    if (!battle || battle->myMoney < _costMoney) {
        if (Dialogue* box = Dialogue::share.Get()) box->Show(Color::Red(), "Coins Shortage!");
        return false;
    }
    battle->CostMoney(_costMoney);
    // Keeps the sum actually paid, so a refund needs neither the prices nor the counts: two points
    // at 100 and one at 50 leave 250 here.
    costedMoney += _costMoney;
    return true;
}

void AttrWindow2D::OkClick() {
    if (CourseManager* course = CourseManager::share.Get()) course->Compele_Attr_OK();
    GameManager2D* battle = GameManager2D::share.Get();
    if (!info) return;
    // Each pending point adds 1, so hp 100 with 3 pending becomes 103. The record changes in
    // place, and the steps below all work from the new values.
    info->hp += static_cast<float>(hpPoint);
    info->mp += static_cast<float>(mpPoint);
    info->atk += static_cast<float>(atkPoint);
    info->defend += static_cast<float>(defPoint);
    // Must come before the save, which takes its values from the hero data's record when there is
    // one.
    if (HeroDate* hero = GameManager2D::currentHeroDate.Get()) hero->SetStartInfo(info, false);
    SetAttr(info);
    // The balance and the points it bought land in one file, with one write.
    if (HeroInfoManager2D* profile = HeroInfoManager2D::share.Get(); profile && battle)
        profile->SaveHeroInfoAndMoneyToXml(battle->myMoney);
    hpPoint = mpPoint = atkPoint = defPoint = 0;
    // These coins are now spent for good; if the sum stayed, a later Cancel would refund points
    // already applied.
    costedMoney = 0;
    ShowPending();
}

void AttrWindow2D::CancelClick() {
    hpPoint = mpPoint = atkPoint = defPoint = 0;
    ShowPending();
    if (GameManager2D* battle = GameManager2D::share.Get(); battle && costedMoney > 0)
        battle->AddMoney(costedMoney);
    costedMoney = 0;
}

void AttrWindow2D::ShowPending() {
    SetText(addHp, Pending(hpPoint));
    SetText(addMp, Pending(mpPoint));
    SetText(addAtk, Pending(atkPoint));
    SetText(addDef, Pending(defPoint));
}

void AttrWindow2D::OnProbe(Json& out) {
    // Without a profile the four value keys are left out, while the pending counts and the coins
    // are still reported.
    if (info) {
        out["hp"] = info->hp;
        out["mp"] = info->mp;
        out["atk"] = info->atk;
        out["def"] = info->defend;
    }
    out["hpPoint"] = hpPoint;
    out["mpPoint"] = mpPoint;
    out["atkPoint"] = atkPoint;
    out["defPoint"] = defPoint;
    out["costedMoney"] = costedMoney;
}
