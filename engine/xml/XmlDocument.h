#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/XmlElement.h"

namespace pugi {
class xml_document;
}

/// An XML document in memory. Loads from text, a file or a resource path; saves through an
/// atomic write. Failures log one line, return false and leave the message in error().
class XmlDocument {
public:
    /// Elements nested deeper than this do not parse: no data layout comes near it, and a saved
    /// copy of a deeper tree grows with the square of its depth (each line is indented).
    static constexpr int kMaxDepth = 64;

    XmlDocument();
    ~XmlDocument();
    /// A moved-from document is empty and still usable.
    XmlDocument(XmlDocument&&);
    XmlDocument& operator=(XmlDocument&&) noexcept;

    /// Replaces the content with parsed text. On failure the document is empty and error() gives
    /// the parser's description and the offset (with line and column) where it stopped.
    bool Parse(std::string_view text);
    /// Parses a file.
    bool Load(std::string_view filePath);
    /// As Load, but a file that does not parse is not logged: the caller reports it, from error(),
    /// together with what it does about it.
    bool TryLoad(std::string_view filePath);
    /// Parses a resource by path without extension ("xml/MapInfo").
    bool LoadResource(std::string_view resourcePath);
    /// Writes the document, indented, replacing the file atomically.
    bool Save(std::string_view filePath) const;
    /// The document as indented text.
    std::string ToString() const;

    /// The message of the last failed Parse, Load or LoadResource; empty after a success.
    const std::string& error() const { return error_; }

    /// The document element (the root), or an empty handle for an empty document.
    XmlElement root() const;
    /// Adds a top-level element: the root of a document being built.
    XmlElement AppendChild(std::string_view name);

    /// Elements matching an absolute XPath ("/Infos/Info": the root's children named Info), in
    /// document order. A bad expression logs one line and matches nothing.
    std::vector<XmlElement> SelectNodes(std::string_view xpath) const;
    /// The first of SelectNodes, or an empty handle.
    XmlElement SelectSingleNode(std::string_view xpath) const;

private:
    bool LoadFile(std::string_view filePath, bool logFailure);
    bool ParseFrom(std::string_view text, std::string_view source, bool logFailure);

    std::unique_ptr<pugi::xml_document> doc_;
    std::string error_;
};
