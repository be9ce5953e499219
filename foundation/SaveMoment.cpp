/*
 * Collects file texts in memory and lands them together through staged copies, a journal and
 * renames. The pointer to the open moment is shared by the whole process: the first moment sets
 * it, later ones forward their texts to that one, and Staged lets readers see a text before it is
 * on disk. Recover replays a journal left behind, then sweeps the remaining temporary files, so it
 * has to run before new saves begin.
 */
#include "foundation/SaveMoment.h"

#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/DataFolder.h"
#include "engine/resources/FileUtil.h"

namespace fs = std::filesystem;

namespace {
// Points to the outermost moment while it collects writes, without owning it; joined moments never
// replace it.
SaveMoment* open = nullptr;

constexpr const char* kJournal = "save-moment.journal";
constexpr const char* kStagedSuffix = ".moment";
// FileUtil::Write's temporary files: the target's name, then this, then six letters.
constexpr const char* kTempMarker = ".tmp-";

// The journal names files of the data folder only: a line that could lead elsewhere is ignored.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Renames each journalled file's staged copy over it; a copy already renamed is skipped.
void RollForward(const std::string& folder, const std::string& journal) {
    std::istringstream lines(journal);
    for (std::string name; std::getline(lines, name);) {
        if (!PlainName(name)) continue;
        const std::string target = folder + "/" + name;
        if (FileUtil::IsRegularFile(target + kStagedSuffix)) FileUtil::Rename(target + kStagedSuffix, target);
    }
}
}  // namespace

// A third nested moment also finds the outermost one here, so Stage forwards in a single step.
SaveMoment::SaveMoment() : outer_(open) {
    if (!outer_) open = this;
}

SaveMoment::~SaveMoment() {
    if (open == this) open = nullptr;
}

SaveMoment* SaveMoment::Open() { return open; }

std::optional<std::string> SaveMoment::Staged(const std::string& path) {
    if (!open) return std::nullopt;
    const auto found = open->staged_.find(path);
    if (found == open->staged_.end()) return std::nullopt;
    return found->second;
}

void SaveMoment::Stage(const std::string& path, const std::string& content) {
    if (outer_) {
        outer_->Stage(path, content);
        return;
    }
    // A second text for the same path replaces the first, so only the last one is written.
    staged_[path] = content;
}

bool SaveMoment::Commit() {
    if (outer_ || open != this) return true;
    // Closed before any writing: from here on Staged finds nothing, and a new moment starts as an
    // outer one.
    open = nullptr;
    if (staged_.empty()) return true;
    const std::string folder = DataFolder::persistentDataPath();
    if (folder.empty()) return false;
    std::string journal;
    for (const auto& [path, content] : staged_) {
        const fs::path target(path);
        std::error_code ec;
        // With an error code the comparison returns false instead of throwing, so a folder that
        // cannot be resolved also stops the commit. Copies written in earlier rounds have no
        // journal yet, and Recover sweeps them.
        if (!fs::equivalent(target.parent_path(), fs::path(folder), ec)) {
            Log::Error("A save moment holds \"" + path + "\", outside the data folder; nothing saved");
            return false;
        }
        if (!FileUtil::Write(path + kStagedSuffix, content)) return false;
        // Just the file name goes in, because RollForward puts the folder in front again.
        journal += target.filename().string() + "\n";
    }
    if (!FileUtil::Write(folder + "/" + kJournal, journal)) return false;
    RollForward(folder, journal);
    FileUtil::Delete(folder + "/" + kJournal);
    staged_.clear();
    return true;
}

void SaveMoment::Recover() {
    const std::string folder = DataFolder::persistentDataPath();
    if (folder.empty()) return;
    const std::string journalPath = folder + "/" + kJournal;
    if (FileUtil::IsRegularFile(journalPath)) {
        if (std::optional<std::string> journal = FileUtil::Read(journalPath)) {
            Log::Info("Completing the saves a stop interrupted, from \"" + journalPath + "\"");
            RollForward(folder, *journal);
        }
        FileUtil::Delete(journalPath);
    }
    std::error_code ec;
    // Collected first and deleted afterwards, so the folder does not change under the iterator.
    // The sweep must follow RollForward, or it would remove the staged copies of a committed
    // moment.
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(folder), ec)) {
        const std::string name = entry.path().filename().string();
        // The name must be longer than the suffix: "Settings.xml.moment" has 19 characters against
        // 7 and counts, a file called just ".moment" does not.
        const bool staged = name.size() > std::string(kStagedSuffix).size() && name.ends_with(kStagedSuffix);
        if (staged || name.find(kTempMarker) != std::string::npos) leftovers.push_back(entry.path());
    }
    for (const fs::path& leftover : leftovers) FileUtil::Delete(leftover.string());
    if (!leftovers.empty())
        Log::Info("Removed " + std::to_string(leftovers.size()) + " unfinished save file(s) from \"" +
                  folder + "\"");
}
