#pragma once
#include <cstdint>

/// The campaign's scenes by build number; the settings holder's NextSceneId names one of them.
namespace CampaignScenes {
inline constexpr int32_t Start = 0;
inline constexpr int32_t LevelSelect = 1;
inline constexpr int32_t Loading = 2;
inline constexpr int32_t Battle = 3;
}  // namespace CampaignScenes
