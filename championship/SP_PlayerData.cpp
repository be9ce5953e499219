/*
 * Holds the fighter's health, mana and skill numbers, read from an XML record at Start. SetInfo
 * fills the fields and hands copies to the attack, the skill buttons and the two skill areas.
 * Later changes follow one pattern: remember the shown value, change the real one, then call
 * UpdateInfo, which clamps it and starts the coroutines that walk the bars to it. The last* fields
 * are what the bars show, while hp and mp are the values the fight uses.
 */
#include "championship/SP_PlayerData.h"

#include <algorithm>

#include "championship/SP_DataFile.h"
#include "championship/SP_GameManager.h"
#include "championship/SP_MainCamera.h"
#include "championship/SP_PlayerAttack.h"
#include "championship/SP_PlayerButton.h"
#include "championship/SP_PlayerSuond.h"
#include "championship/SP_SkillEffect.h"
#include "championship/SP_Tips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/xml/XmlDocument.h"
#include "foundation/XmlManager.h"

namespace {
const char* const kFile = "SP/xml/PlayerInfo";
// The bars move one unit this often, seconds.
constexpr float kBarStep = 0.02f;
// Floating numbers leave this far above the fighter's feet, world units.
constexpr float kTipHeight = 1.1f;
// Children that carry the first two skills' hit areas.
const char* const kSkill1Area = "effect/skill1_effect/01";
const char* const kSkill2Area = "effect/skill2_effect";

// 45 of 60 fills the bar to 0.75 and writes "45/60". A full value of 0 gives an empty bar instead
// of a division by zero.
void Draw(const Weak<Image>& bar, const Weak<Text>& text, int32_t shown, int32_t full) {
    if (Image* b = bar.Get())
        b->fillAmount = full > 0 ? static_cast<float>(shown) / static_cast<float>(full) : 0;
    if (Text* t = text.Get()) t->text = std::to_string(shown) + "/" + std::to_string(full);
}

// A missing child or effect is passed over, and the damage set on that effect stays as it was.
void SetAreaDamage(Transform* fighter, const char* path, int32_t damage) {
    Transform* area = fighter->Find(path);
    SP_SkillEffect* effect = area ? area->gameObject->GetComponent<SP_SkillEffect>() : nullptr;
    if (effect) effect->atkPoint = damage;
}
}  // namespace

SP_PlayerData::SP_PlayerData() {
    Register("AddHP", &SP_PlayerData::AddHP);
    Register("CostHP", &SP_PlayerData::CostHP);
    Register("AddMP", &SP_PlayerData::AddMP);
    Register("CostMP", &SP_PlayerData::CostMP);
}

void SP_PlayerData::Start() {
    // Must come before SetInfo, which passes the blow's damage on through this reference.
    playerAttack = gameObject->GetComponent<SP_PlayerAttack>();
    playerSound = gameObject->GetComponent<SP_PlayerSuond>();
    // Without valid data there is no match: the scene goes back to the menu and the rest of the
    // setup is skipped.
    if (!SetInfo()) {
        SP_GameManager::BackToMainMenu();
        return;
    }
    // The maxima are the values as read, and must be set before UpdateInfo, which clamps to them.
    startHP = hp;
    startMP = mp;
    UpdateInfo();
    if (SP_MainCamera* camera = SP_MainCamera::share.Get()) camera->AddTarget(transform);
    tips_costHP = Resources::LoadTemplate("Prefabs/tips_hero_costHP");
}

// Picks the allowed range from the attribute's name: "hp" uses the health range, "skill1CT" ends
// in "CT" and uses whole seconds, and the others, such as "skill1CM" or "mp", use points. A new
// attribute ending in "CT" would be read as seconds too.
bool SP_PlayerData::GetAttr(const XmlElement& xe, const char* name, int32_t& out) {
    const std::string_view attribute = name;
    const ValueRange<int32_t> range = attribute == "hp"           ? SP_DataFile::health
                                      : attribute.ends_with("CT") ? SP_DataFile::wholeSeconds
                                                                  : SP_DataFile::points;
    return SP_DataFile::Int(xe, name, kFile, range, out);
}

// Returns false when the file can't be loaded, has no record at infoPath, or has a record with an
// attribute that fails to read. The live fields below are written only after every record has
// passed.
bool SP_PlayerData::SetInfo() {
    XmlDocument doc;
    if (!XmlManager::LoadReadOnly(kFile, doc)) return false;
    const std::vector<XmlElement> records = doc.SelectNodes(infoPath);
    if (records.empty()) {
        Log::Error(std::string(kFile) + ": no record at " + infoPath);
        return false;
    }
    for (const XmlElement& xe : records) {
        // Read into a fresh record, so a half-read one never reaches `info`.
        SP_PlayerInfo read;
        if (!GetAttr(xe, "hp", read.hp) || !GetAttr(xe, "mp", read.mp) || !GetAttr(xe, "exp", read.exp) ||
            !GetAttr(xe, "atkPoint", read.atkPoint) || !GetAttr(xe, "skill1CT", read.skill1_coolTime) ||
            !GetAttr(xe, "skill2CT", read.skill2_coolTime) ||
            !GetAttr(xe, "skill3CT", read.skill3_coolTime) || !GetAttr(xe, "skill1CM", read.skill1_costMP) ||
            !GetAttr(xe, "skill2CM", read.skill2_costMP) || !GetAttr(xe, "skill3CM", read.skill3_costMP) ||
            !GetAttr(xe, "skill1Point", read.skill1_atkPoint) ||
            !GetAttr(xe, "skill2Point", read.skill2_atkPoint) ||
            !GetAttr(xe, "skill3Point", read.skill3_atkPoint)) {
            return false;
        }
        info = read;  // every record overwrites the one before: the last counts
    }
    hp = info.hp;
    mp = info.mp;
    atkPoint = info.atkPoint;
    // Replaces the attack's default damage.
    if (SP_PlayerAttack* attack = playerAttack.Get()) attack->atkPoint = atkPoint;
    // Shown and real values start equal, so the bars stand still at the start instead of counting
    // up.
    lastHPValue = hp;
    lastMpValue = mp;
    exp = info.exp;
    skill1CD = info.skill1_coolTime;
    skill2CD = info.skill2_coolTime;
    skill3CD = info.skill3_coolTime;
    skill1CostMp = info.skill1_costMP;
    skill2CostMp = info.skill2_costMP;
    skill3CostMp = info.skill3_costMP;
    skill1Point = info.skill1_atkPoint;
    skill2Point = info.skill2_atkPoint;
    skill3Point = info.skill3_atkPoint;
    if (SP_PlayerButton* buttons = SP_PlayerButton::share.Get()) buttons->SetSkillButtonCostMP(info);
    SetAreaDamage(transform, kSkill1Area, skill1Point);
    SetAreaDamage(transform, kSkill2Area, skill2Point);
    return true;
}

// Call after each change of hp or mp. With a maximum of 100, 90 + 20 becomes 100 and 10 - 30
// becomes 0. The bars are drawn at once with the old shown values, then walk to the new ones.
void SP_PlayerData::UpdateInfo() {
    hp = std::clamp(hp, 0, startHP);
    mp = std::clamp(mp, 0, startMP);
    UpdateBarShow();
    StartCoroutine(LerpHPValue());
    StartCoroutine(LerpMPValue());
}

void SP_PlayerData::UpdateBarShow() {
    Draw(hpBar, hpText, lastHPValue, startHP);
    Draw(mpBar, mpText, lastMpValue, startMP);
}

Routine SP_PlayerData::LerpHPValue() {
    // Compares with hp anew on each round, so a change during the walk moves its goal. Steps of
    // one on whole numbers can't jump over it: from 50 to 47 it shows 49, 48, 47 and ends.
    while (lastHPValue != hp) {
        lastHPValue += lastHPValue < hp ? 1 : -1;
        UpdateBarShow();
        co_await WaitForSeconds{kBarStep};
    }
}

Routine SP_PlayerData::LerpMPValue() {
    while (lastMpValue != mp) {
        lastMpValue += lastMpValue < mp ? 1 : -1;
        UpdateBarShow();
        co_await WaitForSeconds{kBarStep};
    }
}

void SP_PlayerData::AddHP(int32_t val) {
    // Taken before the change, so the bar starts from the old health even if an earlier walk
    // hadn't finished.
    lastHPValue = hp;
    hp += val;
    UpdateInfo();
    // Shows the amount given, not the amount gained: at 95 of 100, a gain of 20 ends at 100 but
    // reads "+20".
    SP_Tips::DrawTextForHero("+" + std::to_string(val), TipPoint(), TweenType::ToUp);
}

void SP_PlayerData::CostHP(int32_t val) {
    SP_PlayerSuond* sound = playerSound.Get();
    if (hp <= 0 && sound) sound->PlaySound(sound->dead, true);
    lastHPValue = hp;
    hp -= val;
    UpdateInfo();
    // The template is loaded at the end of a successful Start; without it the blow counts but no
    // number appears.
    if (tips_costHP) SP_Tips::DrawTip(*tips_costHP, "-" + std::to_string(val), TipPoint(), TweenType::ToUp);
}

Vector2 SP_PlayerData::TipPoint() const { return transform->position() + Vector2{0, kTipHeight}; }

void SP_PlayerData::AddMP(int32_t val) {
    lastMpValue = mp;
    mp += val;
    UpdateInfo();
    // After UpdateInfo, so the buttons get the clamped mana rather than the raw sum.
    if (SP_PlayerButton* buttons = SP_PlayerButton::share.Get()) buttons->ResfreshSkillButton(mp);
}

void SP_PlayerData::CostMP(int32_t val) {
    lastMpValue = mp;
    mp -= val;
    UpdateInfo();
}

void SP_PlayerData::OnProbe(Json& out) {
    // These are the real values, not the ones the bars are still walking through.
    out["hp"] = hp;
    out["mp"] = mp;
    out["startHP"] = startHP;
    out["startMP"] = startMP;
}
