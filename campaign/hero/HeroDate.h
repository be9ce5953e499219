#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/HeroInfo.h"

class AudioClip;
class AudioSource;
class Image;
class Text;

/// The campaign hero's numbers for one battle: current and full HP and MP, the attack values of
/// the combo and the skills, the skills' mana costs, the attack reach, the HP and MP bars and
/// texts, and the hero's sound bank with one play operation per sound. One per hero; others reach
/// it through GameManager2D::currentHeroDate. HP and MP are floats that change by whole amounts.
class HeroDate : public Component {
public:
    /// Own transform, taken at creation.
    Transform* mTransform = nullptr;
    /// The profile these numbers come from; the hero profile manager's record once the battle
    /// starts (shared with it and the attribute window).
    std::shared_ptr<HeroInfo> heroInfo = std::make_shared<HeroInfo>();
    /// Damage of a combo step: the profile's atk truncated.
    int32_t atkPoint = 0;
    /// Current HP and MP, 0 ≤ _hp ≤ startHp and 0 ≤ _mp ≤ startMp (a profile upgrade may leave
    /// them above until healed).
    float _hp = 0;
    float _mp = 0;
    /// Full HP and MP: the profile's hp and mp.
    float startHp = 0;
    float startMp = 0;
    /// Damage of skill 1, skill 2 and each wave of skill 3: atk × 3, × 4, × 5, truncated.
    int32_t skill1Atk = 0;
    int32_t skill2Atk = 0;
    int32_t skill3Atk = 0;
    /// Mana of skills 2001, 2002 and 2003 ("CMV" of their skill records).
    int32_t skill1CostMp = 0;
    int32_t skill2CostMp = 0;
    int32_t skill3CostMp = 0;
    /// Horizontal attack reach (world units); the combo sets it to org_dis_atk_min or one more.
    float dis_atk_min = 2.5f;
    /// The reach as the scene left it, taken before the first frame.
    float org_dis_atk_min = 2.5f;
    /// Vertical (depth) reach, world units.
    float dis_atk_min_y = 0.8f;
    /// Filled bars and "current/full" texts of HP and MP. Scene.
    Weak<Image> hp_bar;
    Weak<Image> mp_bar;
    Weak<Text> hp_text;
    Weak<Text> mp_text;
    /// The hero's own sound source: never two sounds at once. Scene.
    Weak<AudioSource> _audioSource;

    /// The sound bank, loaded each time the component is enabled. Folders under "Sound/hero/":
    /// jili, attack, step, bigAttack, skill1/sword (at least two clips), skill3/air, skill3/sword.
    std::vector<AudioClip*> sound_jilis;
    std::vector<AudioClip*> sound_attacks;
    std::vector<AudioClip*> sound_steps;
    std::vector<AudioClip*> sound_bigAttacks;
    AudioClip* sound_skill1_air = nullptr;
    std::vector<AudioClip*> sound_skill1_swords;
    AudioClip* sound_skill2_Hun_heavy = nullptr;
    AudioClip* sound_skill2_fly = nullptr;
    AudioClip* sound_skill2_bladebig = nullptr;
    std::vector<AudioClip*> sound_skill3_airs;
    AudioClip* sound_skill3_hide = nullptr;
    std::vector<AudioClip*> sound_skill3_swords;
    AudioClip* sound_skill3_show = nullptr;
    AudioClip* sound_dead = nullptr;
    AudioClip* sound_damage = nullptr;
    AudioClip* sound_bigDamage = nullptr;

    /// Registers the play operations (animation events) and "Relive" by name.
    HeroDate();

    /// Fills GameManager2D::currentHeroDate and mTransform.
    void Awake() override;
    /// InitHeroAudio.
    void OnEnable() override;
    /// Registers with the character registry, InitInfo, then org_dis_atk_min = dis_atk_min.
    void Start() override;
    /// hp, fullHp, mp, fullMp, atkPoint and isDead (HP down to 0).
    void OnProbe(Json& out) override;

    /// Loads the sound bank; a missing clip or folder logs one line and plays nothing.
    void InitHeroAudio();
    /// Takes the profile manager's profile and the skill costs, then SetStartInfo(profile, true).
    /// Without the managers it logs and keeps what it has.
    void InitInfo();
    /// Full values and attack values from `info`, which the hero then holds. With
    /// `updateCurrentValue` the current HP and MP are first set to the hp and mp of the profile
    /// held before the call; otherwise they stay, unclamped.
    void SetStartInfo(std::shared_ptr<HeroInfo> info, bool updateCurrentValue);
    /// Bars to current / full, texts "current/full", the skill buttons refreshed.
    void UpdateBarShow();
    /// An accepted hit: reduced by the profile's defence (a percentage), HP floored at 0, a tip
    /// over the hero ("-17", or a green "Miss" when nothing is lost).
    void CostHP(int32_t value);
    /// Heals up to full; the tip shows "+value" whatever was missing.
    void AddHP(int32_t value);
    /// MP floored at 0; no tip.
    void CostMP(int32_t value);
    /// Mana up to full, with the "+value" tip.
    void AddMP(int32_t value);
    /// The hero has at least `costMp` mana.
    bool canSkill(int32_t costMp) const;
    /// HP truncated.
    int32_t GetHP() const;
    /// Full HP and MP.
    void Relive();
    /// Nothing while sound effects are off. With `isStopPreSound` the source is stopped and the
    /// clip played; without, it plays only when the source is silent. A null clip plays nothing.
    void PlaySound(AudioClip* _sound, bool isStopPreSound);

    /// A random clip of the folder, stopping what sounds.
    void PlayJiliSound();
    void PlayAttackSound();
    /// A random footstep, only when the source is silent.
    void PlayStepSound();
    void PlayBigAttackSound();
    void PlaySkill1_AriSound();
    /// Starts Skill1_SwordSound.
    void PlaySkill1_SwordSound();
    void PlaySkill2_Hun_heavy();
    /// Only when the source is silent.
    void PlaySkill2_Fly();
    void PlaySkill2_BladeBig();
    void PlaySkill3_AirSound();
    /// Through the battle manager's shared source.
    void PlaySkill3_HideSound();
    /// Starts Skill3_SwordSound.
    void PlaySkill3_SwordSound();
    /// Through the battle manager's shared source.
    void PlaySkill3_ShowSound();
    void PlayBigDamageSound();
    void PlayDeadSound();
    void PlayDamageSound();

    /// Three times: the second sword clip (if silent), 0.3 s, the first clip. About 0.9 s.
    Routine Skill1_SwordSound();
    /// Each clip of sound_skill3_swords in order, 0.15 s apart.
    Routine Skill3_SwordSound();

private:
    void PlayRandom(const std::vector<AudioClip*>& clips, bool isStopPreSound);
};
