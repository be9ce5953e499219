#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

/// A handle to one element of an XmlDocument. An empty handle (a failed lookup) is safe to use:
/// it reads as empty and ignores writes. Handles are valid while their document lives.
class XmlElement {
public:
    XmlElement() = default;
    /// Made by XmlDocument and by lookups; game code never needs it.
    explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}

    bool valid() const { return node_ != nullptr; }
    explicit operator bool() const { return valid(); }
    bool operator==(const XmlElement& other) const = default;

    std::string name() const;
    /// The path from the document's root, for log lines ("/Infos/level3/Info").
    std::string path() const;
    /// An XPath that selects exactly this element by name and position ("/Infos[1]/Info[3]"), so
    /// the element at the same place can be found in another document of the same layout.
    std::string indexedPath() const;

    bool HasAttribute(std::string_view name) const;
    /// The attribute's text, or `defaultValue` when the attribute is absent.
    std::string GetAttribute(std::string_view name, std::string_view defaultValue = "") const;
    /// The attribute as a number, read strictly (engine/core/Number.h); `defaultValue` when it is
    /// absent, and also, with one log line naming the element, the attribute and its text, when
    /// it is not a number.
    int GetInt(std::string_view name, int defaultValue = 0) const;
    float GetFloat(std::string_view name, float defaultValue = 0) const;
    /// Sets the attribute, adding it when absent.
    void SetAttribute(std::string_view name, std::string_view value);
    void SetAttribute(std::string_view name, int value);
    void SetAttribute(std::string_view name, float value);

    /// The element children in document order.
    std::vector<XmlElement> children() const;
    /// The first child element named `name`, or an empty handle.
    XmlElement Child(std::string_view name) const;
    /// Adds an element at the end of the children.
    XmlElement AppendChild(std::string_view name);
    /// Removes a direct child and its subtree; false when it is not a child of this element.
    bool RemoveChild(const XmlElement& child);

    /// The element's text content (its first text or CDATA child).
    std::string text() const;
    void SetText(std::string_view text);

    /// Elements matching an XPath relative to this element ("level3/Info"), in document order.
    /// A bad expression logs one line and matches nothing.
    std::vector<XmlElement> SelectNodes(std::string_view xpath) const;
    /// The first of SelectNodes, or an empty handle.
    XmlElement SelectSingleNode(std::string_view xpath) const;

private:
    pugi::xml_node_struct* node_ = nullptr;
};
