/*
 * Wraps a pointer to a pugixml node owned by the document, so copies of a handle refer to the same
 * node and edits show through all of them. An empty handle holds null, and pugixml answers lookups
 * on it with empty results, which lets calls be chained without checks. Typed reads go through
 * ReadNumber and XPath queries through SelectElements, which log bad input and carry on.
 */
#include "engine/xml/XmlElement.h"

#include <optional>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Number.h"

namespace {
pugi::xml_node Node(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

// Numbers are read whole: "12abc" is as wrong as "abc".
template <typename T, typename Parse>
T ReadNumber(const XmlElement& element, std::string_view name, T defaultValue, Parse parse) {
    // A missing attribute is normal and gives the default silently; one that is present but
    // unreadable is logged first.
    if (!element.HasAttribute(name)) return defaultValue;
    const std::string text = element.GetAttribute(name);
    const std::optional<T> value = parse(text);
    if (!value) {
        Log::Warn("XML " + element.path() + " attribute '" + std::string(name) + "': \"" + text +
                  "\" is not a number");
        return defaultValue;
    }
    return *value;
}

// Runs an XPath from a node and keeps the elements it found (not attributes or text).
std::vector<XmlElement> SelectElements(pugi::xml_node from, std::string_view xpath) {
    std::vector<XmlElement> result;
    if (!from) return result;
    try {
        pugi::xpath_node_set found = from.select_nodes(std::string(xpath).c_str());
        // pugixml does not promise document order for a query's result; SelectSingleNode relies on
        // it when it takes the front.
        found.sort();
        for (const pugi::xpath_node& hit : found) {
            // For an attribute hit node() is empty, so this test drops it along with text and
            // comments.
            if (hit.node().type() == pugi::node_element) result.emplace_back(hit.node().internal_object());
        }
    } catch (const pugi::xpath_exception& e) {
        // Only a malformed expression throws; the result is then still empty.
        Log::Warn("Bad XML path \"" + std::string(xpath) + "\": " + e.what());
    }
    return result;
}
}  // namespace

std::string XmlElement::name() const { return Node(node_).name(); }

// Names only, so siblings of the same name share one path; indexedPath tells them apart.
std::string XmlElement::path() const { return Node(node_).path(); }

std::string XmlElement::indexedPath() const {
    std::string result;
    // Climbs from the element to the root, putting each step in front, and stops at the document
    // node. The second Info under Infos gives "/Infos[1]/Info[2]".
    for (pugi::xml_node node = Node(node_); node && node.type() == pugi::node_element; node = node.parent()) {
        // Positions start at 1 and count only siblings of the same name, as XPath does.
        int position = 1;
        for (pugi::xml_node before = node.previous_sibling(node.name()); before;
             before = before.previous_sibling(node.name()))
            ++position;
        result = "/" + std::string(node.name()) + "[" + std::to_string(position) + "]" + result;
    }
    return result;
}

bool XmlElement::HasAttribute(std::string_view name) const {
    // pugixml needs a terminated string, which a string_view need not be, hence the copies here
    // and below.
    return !Node(node_).attribute(std::string(name).c_str()).empty();
}

std::string XmlElement::GetAttribute(std::string_view name, std::string_view defaultValue) const {
    pugi::xml_attribute attribute = Node(node_).attribute(std::string(name).c_str());
    // An attribute that is present but empty gives "", not the default.
    return attribute ? attribute.value() : std::string(defaultValue);
}

int XmlElement::GetInt(std::string_view name, int defaultValue) const {
    return ReadNumber(*this, name, defaultValue, Number::ParseInt);
}

float XmlElement::GetFloat(std::string_view name, float defaultValue) const {
    return ReadNumber(*this, name, defaultValue, Number::ParseFloat);
}

void XmlElement::SetAttribute(std::string_view name, std::string_view value) {
    pugi::xml_node node = Node(node_);
    if (!node) return;
    const std::string key(name);
    pugi::xml_attribute attribute = node.attribute(key.c_str());
    // Appending only when none was found keeps the name from occurring twice on the element.
    if (!attribute) attribute = node.append_attribute(key.c_str());
    attribute.set_value(std::string(value).c_str());
}

void XmlElement::SetAttribute(std::string_view name, int value) { SetAttribute(name, Number::Text(value)); }

// The shortest text that reads back as the same float: 0.1f is saved as "0.1".
void XmlElement::SetAttribute(std::string_view name, float value) { SetAttribute(name, Number::Text(value)); }

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> result;
    for (pugi::xml_node child : Node(node_).children()) {
        if (child.type() == pugi::node_element) result.emplace_back(child.internal_object());
    }
    return result;
}

XmlElement XmlElement::Child(std::string_view name) const {
    // The first child of that name. When it is missing the handle is empty, so
    // Child("a").Child("b") is empty as well.
    return XmlElement(Node(node_).child(std::string(name).c_str()).internal_object());
}

XmlElement XmlElement::AppendChild(std::string_view name) {
    return XmlElement(Node(node_).append_child(std::string(name).c_str()).internal_object());
}

bool XmlElement::RemoveChild(const XmlElement& child) {
    // Only a direct child is removed; for a deeper or foreign element this returns false. Removal
    // frees the child's whole subtree, so handles into it, `child` included, must not be used
    // afterwards.
    return child.valid() && Node(node_).remove_child(Node(child.node_));
}

// The first text or CDATA child only, "" when there is none.
std::string XmlElement::text() const { return Node(node_).text().get(); }

// Replaces that same first piece of text, or adds one when the element has none; child elements
// stay.
void XmlElement::SetText(std::string_view text) { Node(node_).text().set(std::string(text).c_str()); }

std::vector<XmlElement> XmlElement::SelectNodes(std::string_view xpath) const {
    return SelectElements(Node(node_), xpath);
}

XmlElement XmlElement::SelectSingleNode(std::string_view xpath) const {
    // Runs the full query, so its cost grows with the number of matches.
    std::vector<XmlElement> found = SelectNodes(xpath);
    return found.empty() ? XmlElement() : found.front();
}
