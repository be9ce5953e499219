#pragma once
#include <cstdint>

/// The hero's three skills, by the ids of their skill records; the buttons carry them in this order.
namespace SkillId {

constexpr int32_t kSkill1 = 2001;
constexpr int32_t kSkill2 = 2002;
constexpr int32_t kSkill3 = 2003;

}  // namespace SkillId
