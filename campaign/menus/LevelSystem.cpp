#include "campaign/menus/LevelSystem.h"

#include "foundation/XmlManager.h"

namespace {
const std::string kLevelPath = "/levels/level";
}  // namespace

std::vector<Level> LevelSystem::LoadLevels() {
    std::vector<Level> levels;
    for (const XmlElement& row : XmlManager::GetXml(xmlName, kLevelPath))
        levels.push_back(
            {row.GetAttribute("id"), row.GetAttribute("name"), row.GetAttribute("unlock") == "1"});
    return levels;
}

bool LevelSystem::SetLevels(int32_t id, int32_t unlock) {
    // Reading first makes the player's copy when no menu has read the list yet.
    XmlManager::GetXml(xmlName, kLevelPath);
    return XmlManager::SetXml(xmlName, kLevelPath, id, "unlock", unlock == 1 ? "1" : "0");
}
