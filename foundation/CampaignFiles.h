#pragma once
#include <string>

/// The names of the campaign's data files in the XML store, and the path of their rows.
namespace CampaignFiles {
inline const std::string MapInfo = "MapInfo";
inline const std::string levelLock = "levelLock";
inline const std::string HeroInfo = "HeroInfo";
inline const std::string EnemyList = "EnemyList";
/// The rows of "MapInfo", "levelLock" and "HeroInfo".
inline const std::string InfoPath = "/Infos/Info";
}  // namespace CampaignFiles
