#pragma once
#include <cstdint>
#include <string>

#include "championship/SP_PlayerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Image;
struct Template;
class SP_PlayerAttack;
class SP_PlayerSuond;
class Text;
class XmlElement;

/// The fighter's numbers: health, mana, blow and skill values, skill prices and cool-downs, read
/// from the read-only resource "SP/xml/PlayerInfo" at `infoPath` before the first frame; and the
/// battle screen's two bars, which run after the real values one unit every 0.02 s.
class SP_PlayerData : public Component {
public:
    /// Where this fighter's record lies in the data file ("/Infos/PlayerA/Info"). Scene.
    std::string infoPath = "/Infos/PlayerA/Info";
    int32_t skill1CostMp = 20, skill2CostMp = 30, skill3CostMp = 60;
    /// Cool-downs of the skills, seconds.
    int32_t skill1CD = 2, skill2CD = 4, skill3CD = 6;
    /// The battle screen's bars and their "now/full" texts. Scene.
    Weak<Image> hpBar;
    Weak<Image> mpBar;
    Weak<Text> hpText;
    Weak<Text> mpText;
    int32_t hp = 300;
    int32_t mp = 400;
    int32_t exp = 0;
    int32_t atkPoint = 60;
    int32_t skill1Point = 40, skill2Point = 60, skill3Point = 80;
    int32_t startHP = 0;
    int32_t startMP = 0;
    SP_PlayerInfo info;
    Weak<SP_PlayerAttack> playerAttack;
    Weak<SP_PlayerSuond> playerSound;
    /// What the bars show now.
    int32_t lastHPValue = 0;
    int32_t lastMpValue = 0;
    /// The look of the floating number a hit leaves ("Prefabs/tips_hero_costHP"); loaded before
    /// the first frame.
    const Template* tips_costHP = nullptr;

    /// Registers "AddHP", "CostHP", "AddMP" and "CostMP" by name.
    SP_PlayerData();

    /// Reads the record, fills the numbers, the skill prices and the skill hit areas' damage. A
    /// missing or damaged record is one log line and the mode's main menu.
    void Start() override;
    /// hp, mp, startHP, startMP.
    void OnProbe(Json& out) override;

    /// Reads the record into `info` and the fields; false (logged) when it is missing or damaged.
    bool SetInfo();
    const SP_PlayerInfo& GetInfo() const { return info; }
    /// The integer attribute `name` of `xe` into `out`; false (logged) when missing or bad.
    static bool GetAttr(const XmlElement& xe, const char* name, int32_t& out);
    /// Health gained; a white "+val" rises from the fighter.
    void AddHP(int32_t val);
    /// A hit on the fighter: the dead sound when already down to 0, then the loss; "-val" rises.
    void CostHP(int32_t val);
    /// Mana gained, then the skill buttons refreshed with it.
    void AddMP(int32_t val);
    void CostMP(int32_t val);
    int32_t GetMP() const { return mp; }
    bool canSkill(int32_t costMp) const { return mp >= costMp; }
    /// Keeps hp and mp within their maxima, redraws and starts the bars running.
    void UpdateInfo();
    void UpdateBarShow();
    bool IsDead() const { return hp <= 0; }

private:
    /// Where the fighter's floating numbers leave, over its head.
    Vector2 TipPoint() const;
    Routine LerpHPValue();
    Routine LerpMPValue();
};
