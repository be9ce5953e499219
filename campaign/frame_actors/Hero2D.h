#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "foundation/HeroInfo.h"

class AnimaController;
class AnimaSprites;
class AudioClip;
class AudioSource;
class Image;
class JoystackCc;
class Rigidbody2D;
class Text;
class Tweener;

/// What the frame-animated hero is doing. JUMPATK and SKILL4 are never entered; JUMP has no step.
enum class HeroState : int32_t {
    IDLE = 0,
    WALK = 1,
    Atk = 2,
    JUMP = 3,
    JUMPATK = 4,
    DAMAGE = 5,
    BOSSDAMAGE = 6,
    SKILL1 = 7,
    SKILL2 = 8,
    SKILL3 = 9,
    SKILL4 = 10,
    DIE = 11
};

/// The hero of the classic battles: keeps its own state number, shows its sprite sets through its
/// frame player, walks the floor band, makes its own jumps and knock-downs with its own gravity and
/// finds its targets with short rays. Reads the campaign's hero profile and skill records; the
/// attack button (HeroControl2D), the custom joystick (JoystackCc) and the keys drive it. Its logic
/// runs in the physics step; inputs are read every frame.
class Hero2D : public Component {
public:
    /// The live hero; empty once its object is gone.
    static inline Weak<Hero2D> share;

    Weak<AnimaController> animator;
    Weak<AnimaSprites> animaSprtes;
    float _hp = 0, _mp = 0;
    float startHp = 0, startMp = 0;
    int32_t skill1Atk = 0, skill2Atk = 0, skill3Atk = 0;
    int32_t skill1CostMp = 0, skill2CostMp = 0, skill3CostMp = 0;
    /// HUD bars and their "now/full" texts. Scene.
    Weak<Image> hp_bar, mp_bar;
    Weak<Text> hp_text, mp_text;
    bool isDie = false;
    bool isDamage = false;
    bool isBossDamage = false;
    bool isSkill1 = false, isSkill2 = false, isSkill3 = false;
    bool isAtk = false;
    bool canControl = true;
    bool isGround = false;
    bool isFly = false;
    /// Once-per-frame guards of effects, sounds and blows.
    bool isEffect = false, isSound = false, isMakeAtk = false;
    bool isLeftDrict = false;
    bool btnRightPressed = false, btnLeftPressed = false, btnUpPressed = false, btnDownPressed = false;
    bool btnAtkPressed = false, btnSkill1Pressed = false, btnSkill2Pressed = false, btnSkill3Pressed = false;
    HeroState heroState = HeroState::IDLE;
    std::shared_ptr<HeroInfo> heroInfo = std::make_shared<HeroInfo>();
    /// Upward part of a knock-down's launch, world units per second.
    float jumpSpeed = 6;
    /// Walking speed across and in depth, world units per second.
    float walkSpeed = 4;
    float walkSpeed_v = 2;
    /// Local y and shadow position where the current flight started.
    float originalPosY = 0;
    Vector2 shadowOrignalPos{};
    /// Downward acceleration in flight, world units per second squared.
    float _gravity = 10;
    /// Horizontal speed of a knock-down, world units per second (5 facing left, -5 facing right).
    float horizonDistance = 5;
    /// Depth tolerance of the hero's blows, world units.
    float atk_disY = 0.2f;
    /// Where sparks and skill effects start. Scene.
    Transform* hitPos = nullptr;
    /// [0]..[5]: spark, skill 2 wave, skill 3 slash, skill 3 opening, skill 1 wave, combo spark. Scene.
    std::array<Template, 6> hitEffects;
    /// The shadow child and the weapon shown while lying after a knock-down. Scene.
    Weak<GameObject> shadow;
    Weak<GameObject> spear;
    Weak<Tweener> spearTween;
    /// Combo step 0, 1, 2 (2 the heavy one).
    int32_t atkIndex = 0;
    /// Frames per second of the combo.
    float anima_speed = 10;
    /// The combo step being played.
    const std::vector<SpriteRef>* curSprites = nullptr;
    int casksLayer = 0, enemyLayer = 0;
    float timerAtk = 0;
    bool canNextAtk = false;
    /// The custom joystick. Scene.
    Weak<JoystackCc> myJoystick;
    Weak<Rigidbody2D> _rigidbody;
    /// The hero's voice. Scene.
    Weak<AudioSource> _audioSource;
    AudioClip *sound_qingji = nullptr, *sound_zhongji = nullptr, *sound_jili1 = nullptr,
              *sound_jili2 = nullptr, *sound_skill3_qinji = nullptr, *sound_skill3_zhongji = nullptr,
              *sound_die = nullptr, *sound_damage = nullptr;

    /// Registers "GetUp", "OnAtkClick", "TakeDamage", "TakeBigDamage" and "OnRelive" by name.
    Hero2D();
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    /// heroState, hp, mp, the flags that matter and the position.
    void OnProbe(Json& out) override;

    /// Small hit of `value` (truncated), ignored during skills and while a small hit shows.
    void TakeDamage(float value);
    /// Knock-down hit, ignored during skills and while knocked down.
    void TakeBigDamage(int32_t value);
    void AddHP(int32_t v);
    void AddMP(int32_t v);
    void CostHP(int32_t v);
    void CostMP(int32_t v);
    bool canSkill(int32_t costMp) const { return _mp >= static_cast<float>(costMp); }
    void SetStartInfo(std::shared_ptr<HeroInfo> info);
    void UpdateInfo();
    void OnRelive();
    void GetUp();
    /// The attack button (through HeroControl2D): a pending attack press.
    void OnAtkClick() { btnAtkPressed = true; }
    /// The battle's end: the player's control goes.
    void LockControl() { canControl = false; }

private:
    void ReadJoystick();
    void ReadKeys();
    void Controls();
    void Walk(Vector2 rayOffset, Vector2 direction, Vector2 move);
    void ComboStep();
    void DamageStep();
    void KnockDownStep();
    void Skill1Step();
    void Skill2Step();
    void Skill3Step();
    void Flight();
    void OnMakeAtk(float reach);
    void CheckHP(float value);
    void Fly(float vx, float vy);
    void TrunDiction();
    void Face(bool left);
    void EndCombo();
    void ClearSkills();
    GameObject* SpawnEffect(size_t index, Vector2 position, int32_t damage);
    void PlaySound(AudioClip* clip);
    float Facing() const { return isLeftDrict ? -1.0f : 1.0f; }

    AnimaController* player_ = nullptr;
    AnimaSprites* sets_ = nullptr;
    bool launched_ = false;
};
