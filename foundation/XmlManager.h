#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/xml/XmlDocument.h"
#include "engine/xml/XmlElement.h"

/// The elements one read selected, kept together with the document that holds them (the handles
/// are valid as long as the list lives), and the file they came from, for log lines.
class XmlNodeList {
public:
    XmlNodeList() = default;
    /// `name` is the store's bare name ("HeroInfo"); `file` the path read; `isCopy` whether that
    /// is the player's copy, which a repair may write.
    XmlNodeList(std::string name, std::string file, bool isCopy, XmlDocument document,
                std::string_view nodePath);

    /// The file the elements were read from: the save file's path, or the default's resource path.
    const std::string& file() const { return file_; }
    size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    const XmlElement& operator[](size_t i) const { return nodes_[i]; }
    std::vector<XmlElement>::const_iterator begin() const { return nodes_.begin(); }
    std::vector<XmlElement>::const_iterator end() const { return nodes_.end(); }

    /// The element at the same place (names and positions from the root) in the default file;
    /// failing that the first one of the same path; or an empty handle.
    XmlElement DefaultOf(const XmlElement& element);
    /// Puts a repaired value into the player's copy and saves it. The first repair of a read keeps
    /// the file as it was aside, like a damaged one, so nothing the player had is lost unseen.
    void Repair(XmlElement element, std::string_view attribute, std::string_view value);

private:
    std::string name_;
    std::string file_;
    bool isCopy_ = false;
    XmlDocument document_;
    std::vector<XmlElement> nodes_;
    std::optional<XmlDocument> defaults_;
    bool keptAside_ = false;
};

/// The game's XML files. Each has a read-only default, the resource "xml/" + name ("SP/xml/" + name
/// for the championship's "LevelLock"), and the
/// player's copy, name + ".xml" in the data folder. The first read copies the default; later
/// reads and writes use the copy. Nothing is cached: every call parses the whole file and every
/// write saves the whole file. Main thread only.
///
/// A copy that does not parse never stops the game: a read sets it aside as name + ".xml.damaged"
/// (one log line) and carries on from a fresh copy of the default, so the player can recover it.
/// Writes made while a SaveMoment is open land together when it commits.
/// A copy nested deeper than any layout (XmlDocument's depth limit) counts as not parsing.
class XmlManager {
public:
    /// The elements at `nodePath` ("/Infos/Info") in document order, from the player's copy,
    /// which is made from the default first when it does not exist. Empty when neither parses.
    static XmlNodeList GetXml(const std::string& name, const std::string& nodePath);
    /// The default document from the resources, never the player's copy (read-only data).
    static XmlDocument GetXmlDoc(const std::string& name);
    /// A read-only data resource by its full path ("SP/xml/EnemyList"), never copied to the data
    /// folder. A missing or unparsable resource is one log line and false.
    static bool LoadReadOnly(const std::string& resourcePath, XmlDocument& out);

    /// On every element at `nodePath` whose attribute `idName` is exactly `id` in decimal ("3",
    /// not "03" or " 3"), sets `keyName` = `keyValue` (added when absent); then saves the file,
    /// also when nothing matched. Writes never make the copy: when it is missing or does not
    /// parse, one log line says so, no file is touched, and the result is false.
    static bool SetXml(const std::string& name, const std::string& nodePath, const std::string& idName,
                       int32_t id, const std::string& keyName, const std::string& keyValue);
    /// The same with `idName` = "id".
    static bool SetXml(const std::string& name, const std::string& nodePath, int32_t id,
                       const std::string& keyName, const std::string& keyValue);
    /// Sets `keyName` = `keyValue` on every element at `nodePath`, then saves the file.
    static bool SetXml(const std::string& name, const std::string& nodePath, const std::string& keyName,
                       const std::string& keyValue);
    /// Sets every attribute of `values` on every element at `nodePath` and saves the file once, so
    /// the values land together or not at all.
    static bool SetXml(const std::string& name, const std::string& nodePath,
                       const std::vector<std::pair<std::string, std::string>>& values);
    /// The same on the elements whose "id" is `id`.
    static bool SetXml(const std::string& name, const std::string& nodePath, int32_t id,
                       const std::vector<std::pair<std::string, std::string>>& values);

    /// Loads the player's copy of `name` as the writes above see it, lets `edit` change the
    /// document and saves it whole. Like them it never makes the copy: when it is missing or does
    /// not parse, one log line naming `what` says so and the result is false.
    static bool EditXml(const std::string& name, const std::string& what,
                        const std::function<void(XmlDocument&)>& edit);

    /// Saves the player's copy at `path`: staged in the open save moment if there is one
    /// (SaveMoment), else written at once.
    static bool SaveCopy(const XmlDocument& document, const std::string& path);
    /// Where the player's copy of `name` lives; empty when there is no data folder.
    static std::string FilePath(const std::string& name);
};
