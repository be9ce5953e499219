/*
 * Keeps the hero's HP and mana, the damage of the attacks, the skill costs and the sounds. Start
 * registers the hero, then InitInfo copies the costs and the profile's numbers into fields that
 * HeroAttack and HeroDamage read. The methods that change HP or mana end in UpdateBarShow, so the
 * screen follows the numbers. Apart from skill 3's hide and show, sounds share one AudioSource,
 * and PlaySound decides whether a new clip may cut off the one playing.
 */
#include "campaign/hero/HeroDate.h"

#include <algorithm>
#include <string>
#include <utility>

#include "campaign/battle/CharacterManager.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/battle/Tips.h"
#include "campaign/hero/HeroControl2D.h"
#include "campaign/hero/SkillId.h"
#include "campaign/menus/AttrWindow2D.h"
#include "campaign/menus/HeroInfoManager2D.h"
#include "campaign/menus/SkillManager2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/Random.h"
#include "engine/core/SaturatingMath.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"

namespace {

// A full value of 0 gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
float Fill(float value, float full) { return full > 0 ? value / full : 0; }

void Show(const Weak<Image>& bar, const Weak<Text>& text, float value, float full) {
    if (Image* image = bar.Get()) image->fillAmount = Fill(value, full);
    if (Text* t = text.Get()) t->text = Number::Text(value) + "/" + Number::Text(full);
}

int32_t SkillCost(const SkillManager2D& skills, int32_t id) {
    if (const SkillInfo2D* info = skills.GetSkillInfoById(id)) return info->CMV;
    Log::Warn("HeroDate: no skill record " + std::to_string(id) + "; its cast costs no mana");
    return 0;
}

}  // namespace

HeroDate::HeroDate() {
    Register("PlayJiliSound", &HeroDate::PlayJiliSound);
    Register("PlayAttackSound", &HeroDate::PlayAttackSound);
    Register("PlayStepSound", &HeroDate::PlayStepSound);
    Register("PlayBigAttackSound", &HeroDate::PlayBigAttackSound);
    Register("PlaySkill1_AriSound", &HeroDate::PlaySkill1_AriSound);
    Register("PlaySkill1_SwordSound", &HeroDate::PlaySkill1_SwordSound);
    Register("PlaySkill2_Hun_heavy", &HeroDate::PlaySkill2_Hun_heavy);
    Register("PlaySkill2_Fly", &HeroDate::PlaySkill2_Fly);
    Register("PlaySkill2_BladeBig", &HeroDate::PlaySkill2_BladeBig);
    Register("PlaySkill3_AirSound", &HeroDate::PlaySkill3_AirSound);
    Register("PlaySkill3_HideSound", &HeroDate::PlaySkill3_HideSound);
    Register("PlaySkill3_SwordSound", &HeroDate::PlaySkill3_SwordSound);
    Register("PlaySkill3_ShowSound", &HeroDate::PlaySkill3_ShowSound);
    Register("PlayBigDamageSound", &HeroDate::PlayBigDamageSound);
    Register("PlayDeadSound", &HeroDate::PlayDeadSound);
    Register("PlayDamageSound", &HeroDate::PlayDamageSound);
    Register("Relive", &HeroDate::Relive);
}

void HeroDate::Awake() {
    GameManager2D::currentHeroDate = this;
    mTransform = transform;
}

void HeroDate::OnEnable() { InitHeroAudio(); }

void HeroDate::Start() {
    if (CharacterManager* registry = CharacterManager::share()) {
        registry->currentHero = gameObject;
        registry->AddCharacter(gameObject);
    } else {
        Log::Warn("HeroDate: no character registry; the hero is not registered");
    }
    InitInfo();
    // The base reach must be recorded before the first blow, because the third combo step widens
    // dis_atk_min and the other two go back to this value.
    org_dis_atk_min = dis_atk_min;
}

void HeroDate::OnProbe(Json& out) {
    out["hp"] = _hp;
    out["fullHp"] = startHp;
    out["mp"] = _mp;
    out["fullMp"] = startMp;
    out["atkPoint"] = atkPoint;
    out["isDead"] = GetHP() <= 0;
}

void HeroDate::InitHeroAudio() {
    sound_jilis = AudioClip::LoadFolder("Sound/hero/jili");
    sound_attacks = AudioClip::LoadFolder("Sound/hero/attack");
    sound_steps = AudioClip::LoadFolder("Sound/hero/step");
    sound_bigAttacks = AudioClip::LoadFolder("Sound/hero/bigAttack");
    sound_skill1_air = AudioClip::Load("Sound/hero/skill1/air/Hun_air3");
    sound_skill1_swords = AudioClip::LoadFolder("Sound/hero/skill1/sword");
    sound_skill2_Hun_heavy = AudioClip::Load("Sound/hero/skill2/Hun_heavy");
    sound_skill2_fly = AudioClip::Load("Sound/hero/skill2/drop");
    sound_skill2_bladebig = AudioClip::Load("Sound/hero/skill2/bladebig");
    sound_skill3_airs = AudioClip::LoadFolder("Sound/hero/skill3/air");
    sound_skill3_hide = AudioClip::Load("Sound/hero/skill3/hide/hide");
    sound_skill3_swords = AudioClip::LoadFolder("Sound/hero/skill3/sword");
    sound_skill3_show = AudioClip::Load("Sound/hero/skill3/show/show");
    sound_dead = AudioClip::Load("Sound/hero/dead");
    sound_damage = AudioClip::Load("Sound/hero/damage");
    sound_bigDamage = AudioClip::Load("Sound/hero/bigDamage");
    // Skill1_SwordSound picks clips 0 and 1 by index, while the other folders are played through
    // PlayRandom or a loop and may hold any number.
    if (sound_skill1_swords.size() < 2)
        Log::Warn("HeroDate: \"Sound/hero/skill1/sword\" needs two clips; skill 1's swords stay silent");
}

void HeroDate::InitInfo() {
    if (HeroInfoManager2D* profiles = HeroInfoManager2D::share.Get()) {
        heroInfo = profiles->heroInfo;
    } else {
        Log::Error("HeroDate: no hero profile manager; the hero keeps an empty profile");
    }
    // The costs are copied here, so a later change to a skill record does not alter the mana
    // HeroAttack takes until this runs again.
    if (SkillManager2D* skills = SkillManager2D::share.Get()) {
        skill1CostMp = SkillCost(*skills, SkillId::kSkill1);
        skill2CostMp = SkillCost(*skills, SkillId::kSkill2);
        skill3CostMp = SkillCost(*skills, SkillId::kSkill3);
    } else {
        Log::Error("HeroDate: no skill manager; the skills cost no mana");
    }
    // The profile passed in is the one already held, so the hero begins with full HP and mana. If
    // there is none, SetStartInfo logs it and leaves the fields alone.
    SetStartInfo(heroInfo, true);
}

// With updateCurrentValue false the full values and the attack values change while the hero keeps
// the HP and mana left.
void HeroDate::SetStartInfo(std::shared_ptr<HeroInfo> info, bool updateCurrentValue) {
    if (!info) {
        Log::Warn("HeroDate: SetStartInfo without a profile; nothing changes");
        return;
    }
    if (updateCurrentValue && heroInfo) {
        _hp = heroInfo->hp;
        _mp = heroInfo->mp;
    }
    // After the move info is empty, so the lines below read heroInfo.
    heroInfo = std::move(info);
    startHp = heroInfo->hp;
    startMp = heroInfo->mp;
    const float atk = heroInfo->atk;
    // An attack of 12 gives 12 for a combo blow and 36, 48 and 60 for skills 1 to 3. The products
    // are worked out as double, and ToInt keeps them within the int range.
    atkPoint = SaturatingMath::ToInt(atk);
    skill1Atk = SaturatingMath::ToInt(atk * 3.0);
    skill2Atk = SaturatingMath::ToInt(atk * 4.0);
    skill3Atk = SaturatingMath::ToInt(atk * 5.0);
    UpdateBarShow();
}

// The skill buttons are refreshed along with the bars because whether one accepts a cast depends
// on mana. A display that is not there is skipped.
void HeroDate::UpdateBarShow() {
    Show(hp_bar, hp_text, _hp, startHp);
    Show(mp_bar, mp_text, _mp, startMp);
    if (AttrWindow2D* window = AttrWindow2D::share.Get()) window->SetAttr(heroInfo);
    if (HeroControl2D* control = HeroControl2D::share.Get()) control->RefreshSkillButton();
}

void HeroDate::CostHP(int32_t value) {
    // With defend 25 a blow of 20 costs 15; at 100 or more the result is 0 and "Miss" is shown.
    // Defence is read from the shared profile at each blow, while full HP, full mana and attack
    // are copies made by SetStartInfo.
    const int32_t damage = std::max(SaturatingMath::ToInt(value * (1 - heroInfo->defend * 0.01)), 0);
    _hp = std::max(_hp - damage, 0.0f);
    const Vector2 above = mTransform->position() + Vector2{0, 0.5f};
    if (damage > 0) {
        Tips::DrawTextForHero("-" + std::to_string(damage), above, TweenType::ToJump);
    } else {
        Tips::DrawTextForHero("Miss", above, TweenType::ToJump, Color::Green());
    }
    UpdateBarShow();
}

void HeroDate::AddHP(int32_t value) {
    // At 95 of 100 HP, adding 20 stops at 100, while the floating text shows +20.
    _hp = std::min(_hp + value, startHp);
    Tips::DrawTextForHero("+" + std::to_string(value), mTransform->position(), TweenType::ToUp);
    UpdateBarShow();
}

void HeroDate::CostMP(int32_t value) {
    _mp = std::max(_mp - value, 0.0f);
    UpdateBarShow();
}

void HeroDate::AddMP(int32_t value) {
    _mp = std::min(_mp + value, startMp);
    Tips::DrawTextForHero("+" + std::to_string(value), mTransform->position(), TweenType::ToUp);
    UpdateBarShow();
}

bool HeroDate::canSkill(int32_t costMp) const { return _mp >= costMp; }

// The fraction is dropped, so 0.6 HP reads as 0 and counts as dead in HeroDamage and OnProbe.
int32_t HeroDate::GetHP() const { return static_cast<int32_t>(_hp); }

// Only the numbers and bars come back; the movement flags, animator bool and collider that
// HeroDamage::Dead changed are not touched here.
void HeroDate::Relive() {
    _hp = startHp;
    _mp = startMp;
    UpdateBarShow();
}

// With isStopPreSound the current clip is cut off; without it the new one gives way, so a footstep
// does not silence an attack. With sound switched off or no clip given, whatever is playing goes
// on.
void HeroDate::PlaySound(AudioClip* _sound, bool isStopPreSound) {
    if (!GameSetting::isSound || !_sound) return;
    AudioSource* source = _audioSource.Get();
    if (!source) return;
    if (isStopPreSound) {
        source->Stop();
    } else if (source->isPlaying()) {
        return;
    }
    source->clip = _sound;
    source->Play();
}

void HeroDate::PlayRandom(const std::vector<AudioClip*>& clips, bool isStopPreSound) {
    // Random::Range excludes its upper bound, so with 3 clips the index is 0 to 2. An empty list
    // has no valid index and must leave first.
    if (clips.empty()) return;
    PlaySound(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))], isStopPreSound);
}

void HeroDate::PlayJiliSound() { PlayRandom(sound_jilis, true); }
void HeroDate::PlayAttackSound() { PlayRandom(sound_attacks, true); }
void HeroDate::PlayStepSound() { PlayRandom(sound_steps, false); }
void HeroDate::PlayBigAttackSound() { PlayRandom(sound_bigAttacks, true); }
void HeroDate::PlaySkill1_AriSound() { PlaySound(sound_skill1_air, true); }
void HeroDate::PlaySkill1_SwordSound() { StartCoroutine(Skill1_SwordSound()); }
void HeroDate::PlaySkill2_Hun_heavy() { PlaySound(sound_skill2_Hun_heavy, true); }
void HeroDate::PlaySkill2_Fly() { PlaySound(sound_skill2_fly, false); }
void HeroDate::PlaySkill2_BladeBig() { PlaySound(sound_skill2_bladebig, true); }
void HeroDate::PlaySkill3_AirSound() { PlayRandom(sound_skill3_airs, true); }
void HeroDate::PlaySkill3_HideSound() { GameManager2D::PlaySound(sound_skill3_hide); }
void HeroDate::PlaySkill3_SwordSound() { StartCoroutine(Skill3_SwordSound()); }
void HeroDate::PlaySkill3_ShowSound() { GameManager2D::PlaySound(sound_skill3_show); }
void HeroDate::PlayBigDamageSound() { PlaySound(sound_bigDamage, true); }
void HeroDate::PlayDeadSound() { PlaySound(sound_dead, true); }
void HeroDate::PlayDamageSound() { PlaySound(sound_damage, true); }

Routine HeroDate::Skill1_SwordSound() {
    // Each pass waits 0.3 s, so the three end after about 0.9 s. Clip 1 is skipped if the source
    // is busy, while clip 0 cuts in.
    for (int pass = 0; pass < 3; ++pass) {
        // A folder short of two clips was reported when the bank was loaded; the timing still runs.
        const bool hasBoth = sound_skill1_swords.size() >= 2;
        if (hasBoth) PlaySound(sound_skill1_swords[1], false);
        co_await WaitForSeconds{0.3f};
        if (hasBoth) PlaySound(sound_skill1_swords[0], true);
    }
}

Routine HeroDate::Skill3_SwordSound() {
    // A copy: the bank is reloaded whenever the component is switched on again.
    const std::vector<AudioClip*> clips = sound_skill3_swords;
    // Four clips would start at about 0, 0.15, 0.3 and 0.45 s, each cutting off the one before if
    // it still plays.
    for (AudioClip* clip : clips) {
        PlaySound(clip, true);
        co_await WaitForSeconds{0.15f};
    }
}
