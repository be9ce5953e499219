/*
 * Lists the loading work of a battle as small functions to be run later. BattlePreloadSteps puts
 * one step per data file first, then one per sound folder; the folders are looked up on disk while
 * the list is made, their clips are read when a step runs.
 */
#include "scenes/campaign/BattlePreload.h"

#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "foundation/CampaignFiles.h"
#include "foundation/XmlManager.h"

namespace {
namespace fs = std::filesystem;

// Every folder under "Sound" and "Music" in any resource root, as resource paths, sorted.
std::set<std::string> SoundFolders() {
    // A folder found under several roots is kept once and so gets one step.
    std::set<std::string> folders;
    for (const std::string& root : Resources::roots()) {
        for (const char* top : {"Sound", "Music"}) {
            // With an error code the filesystem calls do not throw, so a missing folder is just
            // skipped.
            std::error_code ec;
            const fs::path base = fs::path(root) / top;
            if (!fs::is_directory(base, ec)) continue;
            folders.insert(top);
            for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::end(it);
                 it.increment(ec))
                if (it->is_directory(ec)) folders.insert(fs::relative(it->path(), root, ec).generic_string());
        }
    }
    return folders;
}
}  // namespace

std::vector<SceneManager::PreloadStep> BattlePreloadSteps() {
    std::vector<SceneManager::PreloadStep> steps;
    // Reading a data file makes the player's copy when there is none yet.
    for (const std::string* file : {&CampaignFiles::MapInfo, &CampaignFiles::levelLock,
                                    &CampaignFiles::HeroInfo, &CampaignFiles::EnemyList})
        steps.push_back([name = *file] { XmlManager::GetXml(name, "/Infos"); });
    for (const std::string& folder : SoundFolders())
        steps.push_back([folder] { AudioClip::LoadFolder(folder); });
    return steps;
}
