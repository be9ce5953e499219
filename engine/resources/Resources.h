#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"

/// Resources found by path without extension: "xml/MapInfo" is <root>/xml/MapInfo.xml. Two roots
/// are searched in order: the resource root (files kept in the repository), then the generated
/// root (files made at build time, such as the placeholder sounds). A missing resource logs one
/// line naming the path and returns empty.
/// Extensions are given with or without the dot (".png" or "png"); "" means the path as it stands.
class Resources {
public:
    /// The resource root: the folder set by SetRoot, else the application's.
    static std::string root();
    /// Overrides the root (tests, installed builds); an empty string removes the override.
    static void SetRoot(std::string dir);

    /// The generated root: the folder set by SetGeneratedRoot, else the application's.
    static std::string generatedRoot();
    /// Overrides the generated root; an empty string removes the override.
    static void SetGeneratedRoot(std::string dir);

    /// The roots in the order they are searched: root(), then generatedRoot().
    static std::vector<std::string> roots();

    /// `path` under the resource root, whether or not it exists. For quiet probes.
    static std::string FullPath(std::string_view path);

    /// Full path of the first existing file `path` + extension, trying each root in turn and
    /// within a root the extensions in order.
    static std::optional<std::string> FindFile(std::string_view path,
                                               std::initializer_list<std::string_view> extensions);

    /// The whole text of a resource, trying .xml, .txt, .json, then the exact name.
    static std::optional<std::string> LoadText(std::string_view path);

    /// Full paths of the files directly in the folder `path` of every root whose extension is one
    /// of `extensions` (all files when the list is empty), merged and sorted by file name. A name
    /// found in two roots is listed once, from the earlier root.
    static std::vector<std::string> ListFolder(std::string_view path,
                                               std::initializer_list<std::string_view> extensions);

    /// Registers the builder of a template ("Prefabs/tips", "1001"). Registering a path again
    /// replaces its builder; pointers from LoadTemplate stay valid.
    static void RegisterTemplate(std::string path, std::function<GameObject*(Scene&)> build);
    /// The template registered under `path`, or nullptr (with one log line) when unknown.
    /// The pointer stays valid until ClearTemplates.
    static const Template* LoadTemplate(std::string_view path);
    /// Forgets every template (tests, shutdown).
    static void ClearTemplates();
};
