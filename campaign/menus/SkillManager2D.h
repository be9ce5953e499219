#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/SkillInfo2D.h"
#include "foundation/XmlManager.h"

/// The hero's skill records (file "SkillInfo", "/Infos/skill"), read once when the battle scene
/// is created; writes go straight to the file and leave the records as they were read. A record
/// that repeats an id or has a negative cost, cool-down or price is left out with one log line.
class SkillManager2D : public Component {
public:
    /// The live manager; empty once its object is gone.
    static inline Weak<SkillManager2D> share;
    /// The elements read, and the records by id.
    XmlNodeList skillInfoList;
    std::map<int32_t, SkillInfo2D> dict;

    /// Sets share and reads the records.
    void Awake() override;

    /// Reads every "/Infos/skill" of "SkillInfo" into dict; a row that does not parse is skipped.
    void InitSKillDict();
    /// The record with that id, or nullptr. Valid until the next InitSKillDict.
    const SkillInfo2D* GetSkillInfoById(int32_t skillId) const;
    /// Writes "BS" (1 bought, 0 not) of that skill and saves the file.
    void SetSkillBuyState(int32_t skillId, bool isBuy);
    /// Writes "LS" (1 loaded on its shortcut, 0 not) of that skill and saves the file.
    void SetSKillLockState(int32_t skillId, bool isLock);

    /// The picture of a button or row that carries no skill.
    static constexpr const char* kNoSkillIcon = "button/null";
    /// The skill's picture, "button/" + id.
    static SpriteRef Icon(int32_t skillId);
    /// The damage shown for a skill: "ATK*" and its factor of the attack (3 to 6 for 2001 to
    /// 2004, 0 for any other id).
    static std::string DamageText(int32_t skillId);
};
