/*
 * Finds, reads and writes the named XML files, preferring the player's copy to the default in the
 * resources. GetXml creates the copy when there is none, while EditXml changes only a copy that
 * exists, so GetXml has to come first for a new file. The SetXml overloads run through Write into
 * EditXml, and edits and repairs alike end in SaveCopy. While a save moment is open SaveCopy
 * stages the text, and CopyExists and LoadCopy look there first, so later calls see edits not yet
 * in the file.
 */
#include "foundation/XmlManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/DataFolder.h"
#include "engine/resources/FileUtil.h"
#include "engine/resources/Resources.h"
#include "foundation/IOUntility.h"
#include "foundation/SaveMoment.h"

namespace {
// The championship's own save files keep their defaults with the mode's data.
constexpr const char* kChampionshipFiles[] = {"LevelLock"};

// The name must match exactly: "LevelLock" gives "SP/xml/LevelLock", while "Settings" gives
// "xml/Settings". Unlike FilePath's result, the path carries no extension.
std::string DefaultPath(const std::string& name) {
    for (const char* file : kChampionshipFiles)
        if (name == file) return "SP/xml/" + name;
    return "xml/" + name;
}

using Values = std::vector<std::pair<std::string, std::string>>;

// The player's copy as the game sees it: the text an open save moment staged, else the file.
bool CopyExists(const std::string& path) {
    return SaveMoment::Staged(path) || IOUntility::isFileExists(path);
}

bool LoadCopy(XmlDocument& document, const std::string& path) {
    if (std::optional<std::string> staged = SaveMoment::Staged(path)) return document.Parse(*staged);
    return document.TryLoad(path);
}

// Writes by id or to all. With no id every element is written.
bool Write(const std::string& name, const std::string& nodePath, const std::string* idName, int32_t id,
           const Values& values) {
    // The first key names the change in the log below, so an empty list has to end here.
    if (values.empty()) return false;
    const std::string idText = std::to_string(id);
    // True means the document was saved or staged, not that an element matched: with an unknown id
    // it is saved with nothing changed.
    return XmlManager::EditXml(name, "\"" + values.front().first + "\"", [&](XmlDocument& document) {
        for (XmlElement element : document.SelectNodes(nodePath)) {
            // Ids are compared as text, so 7 matches "7" but not "07".
            if (idName && !(element.HasAttribute(*idName) && element.GetAttribute(*idName) == idText))
                continue;
            for (const auto& [key, value] : values) element.SetAttribute(key, value);
        }
    });
}
}  // namespace

// nodes_ is selected from the document_ member, not from the moved-from parameter. Members are
// initialised in the order of their declaration, so document_ has to be declared before nodes_.
XmlNodeList::XmlNodeList(std::string name, std::string file, bool isCopy, XmlDocument document,
                         std::string_view nodePath)
    : name_(std::move(name)),
      file_(std::move(file)),
      isCopy_(isCopy),
      document_(std::move(document)),
      nodes_(document_.SelectNodes(nodePath)) {}

// An empty result means there is no data folder to keep a copy in: GetXml then serves the default
// and EditXml returns false.
std::string XmlManager::FilePath(const std::string& name) {
    const std::string folder = DataFolder::persistentDataPath();
    return folder.empty() ? "" : folder + "/" + name + ".xml";
}

// "NAME.xml.damaged", or "NAME.xml.damaged.2", ".3"... when earlier damaged copies are still
// there: each one is the player's to recover, so none is overwritten.
static std::string AsidePath(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int n = 2; IOUntility::isFileExists(aside); ++n) aside = path + ".damaged." + std::to_string(n);
    return aside;
}

XmlElement XmlNodeList::DefaultOf(const XmlElement& element) {
    // The default is loaded at the first bad value and kept, so a good file never pays for it and
    // several bad values load it once.
    if (!defaults_) defaults_ = XmlManager::GetXmlDoc(name_);
    // A row the default does not have (a second profile row) takes the first row's values.
    const XmlElement same = defaults_->SelectSingleNode(element.indexedPath());
    return same ? same : defaults_->SelectSingleNode(element.path());
}

void XmlNodeList::Repair(XmlElement element, std::string_view attribute, std::string_view value) {
    // The value is set in memory before anything can fail, so the caller's list is mended even
    // when no file is written.
    element.SetAttribute(attribute, value);
    if (!isCopy_) return;
    // The file is set aside once per list, before the first mended save; a later copy would hold
    // text that is already mended.
    if (!keptAside_) {
        const std::string aside = AsidePath(file_);
        // When the copy fails nothing is saved and the file keeps its bad values. keptAside_ stays
        // false, so the next Repair tries again.
        if (!FileUtil::Copy(file_, aside)) return;
        Log::Warn("Save file with bad values kept aside as \"" + aside + "\"");
        keptAside_ = true;
    }
    XmlManager::SaveCopy(document_, file_);
}

XmlNodeList XmlManager::GetXml(const std::string& name, const std::string& nodePath) {
    const std::string path = FilePath(name);
    bool canWriteCopy = !path.empty();
    if (canWriteCopy && CopyExists(path)) {
        XmlDocument copy;
        if (LoadCopy(copy, path)) return XmlNodeList(name, path, true, std::move(copy), nodePath);
        const std::string aside = AsidePath(path);
        // The default may replace the damaged file only if that file was set aside. Otherwise the
        // flag turns false and the default is returned as no copy, which also keeps Repair from
        // writing.
        canWriteCopy = FileUtil::Copy(path, aside);
        Log::Warn("Damaged save file " +
                  std::string(canWriteCopy ? "kept aside as \"" + aside + "\" and replaced by the default: "
                                           : "left as it is and the default used: ") +
                  copy.error());
    }
    XmlDocument fresh = GetXmlDoc(name);
    // Without a readable default the caller gets an empty list, which TouchLayout::Save, for one,
    // tests for.
    if (!fresh.root()) return {};
    if (!canWriteCopy) return XmlNodeList(name, DefaultPath(name), false, std::move(fresh), nodePath);
    // This creates the copy that EditXml insists on.
    IOUntility::CreateFile(path, fresh.ToString());
    return XmlNodeList(name, path, true, std::move(fresh), nodePath);
}

bool XmlManager::SaveCopy(const XmlDocument& document, const std::string& path) {
    // With a save moment open, true says only that the text was staged; the file itself is not
    // touched here.
    if (SaveMoment* moment = SaveMoment::Open()) {
        moment->Stage(path, document.ToString());
        return true;
    }
    return document.Save(path);
}

XmlDocument XmlManager::GetXmlDoc(const std::string& name) {
    XmlDocument document;
    // The result is not tested here: a failed load shows as a document without a root, which
    // GetXml checks.
    document.LoadResource(DefaultPath(name));
    return document;
}

bool XmlManager::LoadReadOnly(const std::string& resourcePath, XmlDocument& out) {
    // Looking for the file first gives a missing resource its own log line, apart from a parse
    // failure.
    if (!Resources::FindFile(resourcePath, {".xml"})) {
        Log::Error(resourcePath + ": no such resource");
        return false;
    }
    return out.LoadResource(resourcePath);  // a parse failure is logged by the document
}

bool XmlManager::EditXml(const std::string& name, const std::string& what,
                         const std::function<void(XmlDocument&)>& edit) {
    const std::string path = FilePath(name);
    if (path.empty()) return false;
    if (!CopyExists(path)) {
        Log::Warn("Cannot write " + what + " to " + name + ": no save file \"" + path + "\" yet");
        return false;
    }
    XmlDocument document;
    // The edit runs only on a copy that loaded, so a damaged file is never overwritten from here;
    // setting it aside and replacing it is left to GetXml.
    if (!LoadCopy(document, path)) {
        Log::Warn("Cannot write " + what + " to " + name + ", file left as it is: " + document.error());
        return false;
    }
    // The document was read for this call alone, so an XmlNodeList fetched earlier does not show
    // the change.
    edit(document);
    return SaveCopy(document, path);
}

bool XmlManager::SetXml(const std::string& name, const std::string& nodePath, const std::string& idName,
                        int32_t id, const std::string& keyName, const std::string& keyValue) {
    // The inner braces make a list of one pair, so single values take the same path as several.
    return Write(name, nodePath, &idName, id, {{keyName, keyValue}});
}

bool XmlManager::SetXml(const std::string& name, const std::string& nodePath, int32_t id,
                        const std::string& keyName, const std::string& keyValue) {
    // Write takes the name by pointer, so it needs a named string that lives until the call
    // returns.
    const std::string idName = "id";
    return Write(name, nodePath, &idName, id, {{keyName, keyValue}});
}

bool XmlManager::SetXml(const std::string& name, const std::string& nodePath, const std::string& keyName,
                        const std::string& keyValue) {
    // The null name makes Write change every element at nodePath, and the 0 is then ignored.
    return Write(name, nodePath, nullptr, 0, {{keyName, keyValue}});
}

bool XmlManager::SetXml(const std::string& name, const std::string& nodePath, const Values& values) {
    // All pairs go through one load and one save, where separate calls would read and write the
    // file for each.
    return Write(name, nodePath, nullptr, 0, values);
}

bool XmlManager::SetXml(const std::string& name, const std::string& nodePath, int32_t id,
                        const Values& values) {
    const std::string idName = "id";
    // Here every element with this id gets all the pairs, again in a single save.
    return Write(name, nodePath, &idName, id, values);
}
