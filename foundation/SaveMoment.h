#pragma once
#include <map>
#include <optional>
#include <string>

/// The saves of one moment (a win, a purchase, leaving a battle) land all or none.
///
///     SaveMoment moment;              // begin: the store's writes now wait in the moment
///     XmlManager::SetXml(...);        // staged (reads in the moment see the staged text)
///     moment.Stage(path, text);       // any other file of the data folder
///     moment.Commit();                // everything becomes visible together
///
/// Commit writes each staged file beside its target as name + ".moment", then a journal naming
/// them (the journal's atomic appearance is the moment of commit), then renames each over its
/// target and deletes the journal. A kill before the journal lands nothing; a kill after it is
/// finished by Recover at the next start, which also removes temporary files a kill left behind.
/// A moment destroyed without Commit lands nothing. A moment begun while another is open joins
/// it: only the outer one commits. Main thread only.
class SaveMoment {
public:
    SaveMoment();
    ~SaveMoment();
    SaveMoment(const SaveMoment&) = delete;
    SaveMoment& operator=(const SaveMoment&) = delete;

    /// Keeps `content` as the new text of `path` (a file in the data folder) until Commit.
    void Stage(const std::string& path, const std::string& content);
    /// Makes every staged file visible; false (one log line) when it could not, and then either
    /// nothing landed or the next start completes it.
    bool Commit();

    /// The open moment, or nullptr: the store routes its writes through it.
    static SaveMoment* Open();
    /// The text staged for `path` in the open moment, if any.
    static std::optional<std::string> Staged(const std::string& path);
    /// At start, in the data folder: completes a committed moment a kill interrupted and removes
    /// the temporary files of writes that never landed.
    static void Recover();

private:
    SaveMoment* outer_ = nullptr;
    std::map<std::string, std::string> staged_;
};
