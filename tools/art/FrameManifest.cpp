/*
 * Turns a frames.xml into a list of pose files and a list of frames, each frame tied to a pose and
 * a placement. The elements are read once from top to bottom: a pose enters a name table, and a
 * later frame looks its pose up there, so poses must come first. Reading stops at the first fault,
 * with a message for the caller. The lists may then be partly filled, so they are meant for use
 * only after Load returned true.
 */
#include "tools/art/FrameManifest.h"

#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/core/Number.h"

namespace fs = std::filesystem;

namespace {
// A whole finite number, nothing after it.
bool ParseNumber(const std::string& text, double& value) {
    const std::optional<double> parsed = Number::ParseDouble(text);
    // On failure the value stays as it was.
    if (parsed) value = *parsed;
    return parsed.has_value();
}

// Takes "1.02 0.98" as across and down, and "2" as 2 for both; no words or three of them fail. The
// outputs may already be changed when it returns false.
bool ParseScale(const std::string& text, double& x, double& y) {
    std::istringstream words(text);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.empty() || parts.size() > 2) return false;
    if (!ParseNumber(parts[0], x)) return false;
    if (parts.size() == 1)
        y = x;
    else if (!ParseNumber(parts[1], y))
        return false;
    // A factor of 0 would flatten the picture to nothing. Negative factors pass and mirror it.
    return x != 0 && y != 0;
}

// A picture name is one plain file name: it may not climb out of the folder or into another.
bool PlainName(const std::string& name) {
    // Both kinds of slash are refused on every platform, so a manifest means the same everywhere.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// pugixml answers a lookup of a missing attribute with an empty one, so without this check a
// misspelt "rotat" would go unnoticed and the frame would stay unturned.
bool OnlyAttributes(const pugi::xml_node& node, const std::set<std::string>& known, std::string& error) {
    for (const pugi::xml_attribute& a : node.attributes())
        if (!known.contains(a.name())) {
            error = std::string("<") + node.name() + "> has an unknown attribute \"" + a.name() + "\"";
            return false;
        }
    return true;
}
// How a <frame> places its pose: x, y, rotate, scale, about and opacity.
bool ReadPlacement(const pugi::xml_node& node, const std::string& name, SvgPicture::Placement& placement,
                   std::string& error) {
    // Pairs each attribute name with the field it fills. An absent attribute leaves the
    // placement's default alone.
    for (auto [attribute, value] : {std::pair{"x", &placement.x}, std::pair{"y", &placement.y},
                                    std::pair{"rotate", &placement.degrees}}) {
        const pugi::xml_attribute a = node.attribute(attribute);
        if (a && !ParseNumber(a.value(), *value)) {
            error = "frame \"" + name + "\": " + attribute + "=\"" + a.value() + "\" is not a number";
            return false;
        }
    }
    if (const pugi::xml_attribute a = node.attribute("scale");
        a && !ParseScale(a.value(), placement.scaleX, placement.scaleY)) {
        error = "frame \"" + name + "\": scale=\"" + std::string(a.value()) +
                "\" is not one or two numbers other than 0";
        return false;
    }
    if (const pugi::xml_attribute a = node.attribute("about")) {
        const std::string about = a.value();
        if (about != "centre" && about != "feet") {
            error = "frame \"" + name + "\": about=\"" + about + "\" is neither \"feet\" nor \"centre\"";
            return false;
        }
        // Reached only when the attribute is present, so without it the placement keeps its
        // default pivot.
        placement.aboutCentre = about == "centre";
    }
    // The number is parsed before its range is tested. 0 is refused because the frame would be
    // invisible, and 1 is allowed.
    if (const pugi::xml_attribute a = node.attribute("opacity");
        a &&
        (!ParseNumber(a.value(), placement.opacity) || placement.opacity <= 0 || placement.opacity > 1)) {
        error = "frame \"" + name + "\": opacity=\"" + std::string(a.value()) +
                "\" is not a number above 0 and up to 1";
        return false;
    }
    return true;
}
}  // namespace

// Checks the file as well as the entry, so a wrong path is reported here with the pose's name and
// not later when it is drawn.
bool FrameManifest::ReadPose(const pugi::xml_node& node, const fs::path& file,
                             std::map<std::string, fs::path>& poseFiles, std::string& error) {
    if (!OnlyAttributes(node, {"name", "file"}, error)) return false;
    const std::string name = node.attribute("name").value();
    const std::string poseFile = node.attribute("file").value();
    if (name.empty() || poseFile.empty()) {
        error = "a <pose> needs a name and a file";
        return false;
    }
    // Resolved against the manifest's folder, not the working directory. Normalising works on the
    // text alone: "art/x/../idle.svg" becomes "art/idle.svg".
    const fs::path path = (file.parent_path() / poseFile).lexically_normal();
    std::error_code ec;
    // The form with an error code does not throw; a path that cannot be examined counts as no
    // file.
    if (!fs::is_regular_file(path, ec)) {
        error = "pose \"" + name + "\": no file " + path.string();
        return false;
    }
    // emplace keeps the existing entry when the name is taken and says so in second. Two names may
    // share one file, which then appears twice in the pose list.
    if (!poseFiles.emplace(name, path).second) {
        error = "pose \"" + name + "\" is listed twice";
        return false;
    }
    poses_.push_back(path);
    return true;
}

// Frame names must be unique because each one names a picture in the manifest's folder.
bool FrameManifest::ReadFrame(const pugi::xml_node& node, const std::map<std::string, fs::path>& poseFiles,
                              std::set<std::string>& frameNames, std::string& error) {
    const std::set<std::string> known = {"name", "pose", "x", "y", "rotate", "scale", "about", "opacity"};
    if (!OnlyAttributes(node, known, error)) return false;
    const std::string name = node.attribute("name").value();
    if (!PlainName(name)) {
        error = "a <frame> needs a name that is a plain file name, not \"" + name + "\"";
        return false;
    }
    if (!frameNames.insert(name).second) {
        error = "frame \"" + name + "\" is listed twice";
        return false;
    }
    const std::string pose = node.attribute("pose").value();
    const auto found = poseFiles.find(pose);
    if (found == poseFiles.end()) {
        error = "frame \"" + name + "\": unknown pose \"" + pose + "\" (poses are listed before frames)";
        return false;
    }
    // The frame copies the pose's path, so it does not depend on the name table, which ends with
    // Load. The empty braces give the placement its defaults.
    Frame frame{name, found->second, {}};
    if (!ReadPlacement(node, name, frame.placement, error)) return false;
    // Appended only once its attributes are accepted, so the list holds no half-read frame.
    frames_.push_back(std::move(frame));
    return true;
}

bool FrameManifest::Load(const fs::path& file, std::string& error) {
    // Cleared first, so that loading again replaces the old lists and a failed load does not leave
    // the previous manifest's entries behind.
    frames_.clear();
    poses_.clear();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        error = std::string("not readable XML (") + parsed.description() + ")";
        return false;
    }
    const pugi::xml_node root = document.child("frames");
    if (!root) {
        error = "the root element must be <frames>";
        return false;
    }
    std::map<std::string, fs::path> poseFiles;
    std::set<std::string> frameNames;
    for (const pugi::xml_node& node : root.children()) {
        // Stray text between the elements is passed over; an unknown element is an error.
        if (node.type() != pugi::node_element) continue;
        const std::string element = node.name();
        if (element == "pose") {
            if (!ReadPose(node, file, poseFiles, error)) return false;
        } else if (element == "frame") {
            if (!ReadFrame(node, poseFiles, frameNames, error)) return false;
        } else {
            error = "unknown element <" + element + "> (only <pose> and <frame>)";
            return false;
        }
    }
    // A manifest with poses alone would produce no picture, as poses are drawn only through
    // frames.
    if (frames_.empty()) {
        error = "lists no <frame>";
        return false;
    }
    return true;
}
