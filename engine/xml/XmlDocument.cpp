/*
 * Owns a pugixml tree and fills it from text, a file or a resource. The loading paths meet in
 * ParseFrom, which either keeps the tree and clears the error, or empties the tree and stores a
 * message. Queries and edits hand out XmlElement handles that point into the tree, so parsing
 * again or destroying the document leaves earlier handles dangling.
 */
#include "engine/xml/XmlDocument.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/FileUtil.h"
#include "engine/resources/Resources.h"

namespace {
// "line 3, column 7" of a byte offset, so a message points where an editor shows it.
std::string Position(std::string_view text, ptrdiff_t offset) {
    // Clamped at both ends, so a negative offset means the start and one past the text means its
    // end.
    const size_t end = std::min(static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)), text.size());
    const std::string_view before = text.substr(0, end);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lastBreak = before.rfind('\n');
    const size_t column = lastBreak == std::string_view::npos ? end + 1 : end - lastBreak;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
// How deep the elements nest, walked without recursion so that no text can exhaust the stack.
int Depth(const pugi::xml_node& document) {
    // Top-level nodes are at depth 1, so <a><b/></a> gives 2; a document without nodes gives 0.
    int depth = 1;
    int deepest = 0;
    pugi::xml_node node = document.first_child();
    while (node) {
        deepest = std::max(deepest, depth);
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // With nothing below and nothing beside, climb to the nearest ancestor that has a next
        // sibling. Reaching the document on the way means the whole tree was visited.
        while (!node.next_sibling()) {
            node = node.parent();
            --depth;
            if (!node || node == document) return deepest;
        }
        node = node.next_sibling();
    }
    return deepest;
}
}  // namespace

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

// Starting from a fresh document leaves `other` with an empty tree instead of a null pointer,
// which the other methods would dereference. That allocation can throw, so this constructor is not
// noexcept.
XmlDocument::XmlDocument(XmlDocument&& other) : XmlDocument() {
    std::swap(doc_, other.doc_);
    std::swap(error_, other.error_);
}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept {
    std::swap(doc_, other.doc_);
    std::swap(error_, other.error_);
    return *this;
}

bool XmlDocument::Parse(std::string_view text) { return ParseFrom(text, "XML text", true); }

bool XmlDocument::Load(std::string_view filePath) { return LoadFile(filePath, true); }

bool XmlDocument::TryLoad(std::string_view filePath) { return LoadFile(filePath, false); }

bool XmlDocument::LoadFile(std::string_view filePath, bool logFailure) {
    std::optional<std::string> text = FileUtil::Read(filePath);
    if (!text) {
        doc_->reset();
        error_ = "cannot read \"" + std::string(filePath) + "\"";
        return false;
    }
    // load_buffer copies the text, so the tree outlives this local string.
    return ParseFrom(*text, "\"" + std::string(filePath) + "\"", logFailure);
}

bool XmlDocument::LoadResource(std::string_view resourcePath) {
    std::optional<std::string> file = Resources::FindFile(resourcePath, {".xml"});
    if (!file) {
        doc_->reset();
        error_ = "no resource \"" + std::string(resourcePath) + "\"";
        return false;
    }
    return Load(*file);
}

bool XmlDocument::ParseFrom(std::string_view text, std::string_view source, bool logFailure) {
    pugi::xml_parse_result result = doc_->load_buffer(text.data(), text.size());
    // Depth is measured on the finished tree: 64 levels pass, 65 fail although the XML is well
    // formed.
    if (result && Depth(*doc_) <= kMaxDepth) {
        error_.clear();
        return true;
    }
    // After a syntax error pugixml keeps what it had parsed up to there; the reset keeps half a
    // document from being used.
    doc_->reset();
    // A good result gets here only by being too deep; otherwise the parser's own description is
    // used.
    error_ = result ? std::string(source) + ": elements nested deeper than " + std::to_string(kMaxDepth) +
                          " levels"
                    : std::string(source) + ": " + result.description() + " at offset " +
                          std::to_string(result.offset) + " (" + Position(text, result.offset) + ")";
    if (logFailure) Log::Warn("Bad XML in " + error_);
    return false;
}

bool XmlDocument::Save(std::string_view filePath) const { return FileUtil::Write(filePath, ToString()); }

std::string XmlDocument::ToString() const {
    std::ostringstream out;
    doc_->save(out);
    return std::move(out).str();
}

XmlElement XmlDocument::root() const { return XmlElement(doc_->document_element().internal_object()); }

XmlElement XmlDocument::AppendChild(std::string_view name) {
    // A second call adds another top-level element, while root() goes on returning the first.
    return XmlElement(doc_->append_child(std::string(name).c_str()).internal_object());
}

// The document node itself is the context, so absolute paths start above the root element.
std::vector<XmlElement> XmlDocument::SelectNodes(std::string_view xpath) const {
    return XmlElement(doc_->internal_object()).SelectNodes(xpath);
}

XmlElement XmlDocument::SelectSingleNode(std::string_view xpath) const {
    return XmlElement(doc_->internal_object()).SelectSingleNode(xpath);
}
