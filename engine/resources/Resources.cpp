/*
 * Turns resource paths into files on disk and keeps a table of templates that code has registered.
 * Lookups go through roots(), which puts the main root before the generated one, so a file in the
 * first wins over its namesake in the second. Each root is an override if one is set, else the
 * application's own setting, read again at every call. Templates never touch the disk:
 * RegisterTemplate stores a build function under a path and LoadTemplate hands out a pointer into
 * the table, which stays usable until ClearTemplates.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/FileUtil.h"

namespace fs = std::filesystem;

namespace {
std::string rootOverride;
std::string generatedRootOverride;

// std::map keeps each Template at a fixed address, so LoadTemplate's pointers survive later
// registrations.
std::map<std::string, Template, std::less<>>& Templates() {
    // Built on first use, so registering from another file's static initialiser does not depend on
    // initialisation order.
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

// Lets callers write "png" or ".png" alike. An empty extension stays empty and means the path
// exactly as given.
std::string WithDot(std::string_view extension) {
    if (extension.empty() || extension.front() == '.') return std::string(extension);
    return "." + std::string(extension);
}

std::string JoinExtensions(std::initializer_list<std::string_view> extensions) {
    std::string joined;
    for (std::string_view e : extensions) {
        if (!joined.empty()) joined += ", ";
        joined += e.empty() ? std::string("(none)") : WithDot(e);
    }
    return joined;
}

std::string JoinRoots() {
    std::string joined;
    for (const std::string& r : Resources::roots()) {
        if (!joined.empty()) joined += " or ";
        joined += r;
    }
    return joined;
}

// Leading slashes are dropped so that a path always lands below the root: "data" and "/ui/menu"
// give "data/ui/menu". An empty root gets no slash, since adding one would turn the result into an
// absolute path.
std::string UnderRoot(std::string root, std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (!root.empty() && root.back() != '/') root += '/';
    return root + std::string(path);
}
}  // namespace

std::string Resources::root() {
    // Setting an empty override therefore brings the application's root back.
    return rootOverride.empty() ? Application::info().resourceRoot : rootOverride;
}

void Resources::SetRoot(std::string dir) { rootOverride = std::move(dir); }

std::string Resources::generatedRoot() {
    return generatedRootOverride.empty() ? Application::info().generatedResourceRoot : generatedRootOverride;
}

void Resources::SetGeneratedRoot(std::string dir) { generatedRootOverride = std::move(dir); }

std::vector<std::string> Resources::roots() { return {root(), generatedRoot()}; }

std::string Resources::FullPath(std::string_view path) { return UnderRoot(root(), path); }

std::optional<std::string> Resources::FindFile(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) {
    // Roots form the outer loop, so any accepted extension in the first root beats even the
    // preferred extension in the second.
    for (const std::string& r : roots()) {
        const std::string base = UnderRoot(r, path);
        for (std::string_view extension : extensions) {
            std::string candidate = base + WithDot(extension);
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    Log::Warn("Resource not found: \"" + std::string(path) + "\" (tried " + JoinExtensions(extensions) +
              " under " + JoinRoots() + ")");
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The order is the preference, with the bare path last: "notes.txt" is tried as notes.txt.xml,
    // notes.txt.txt and notes.txt.json before notes.txt itself.
    std::optional<std::string> file = FindFile(path, {".xml", ".txt", ".json", ""});
    if (!file) return std::nullopt;
    return FileUtil::Read(*file);
}

std::vector<std::string> Resources::ListFolder(std::string_view path,
                                               std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> found;
    // Tells a folder missing from every root, which is warned about, from one that exists but has
    // no matching files, which quietly gives an empty list.
    bool anyFolder = false;
    for (const std::string& r : roots()) {
        const std::string folder = UnderRoot(r, path);
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        anyFolder = true;
        // The error-code forms keep iteration from throwing. An error ends the listing of this
        // root only, and what was already found is kept.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string extension = it->path().extension().string();
            // An empty extension list accepts every regular file. Otherwise the match is exact,
            // including case.
            bool wanted = extensions.size() == 0;
            for (std::string_view e : extensions) wanted = wanted || WithDot(e) == extension;
            const fs::path name = it->path().filename();
            // An earlier root shadows a file of the same name in a later one.
            const bool shadowed = std::any_of(found.begin(), found.end(),
                                              [&](const fs::path& p) { return p.filename() == name; });
            if (wanted && !shadowed) found.push_back(it->path());
        }
        if (ec)
            Log::Warn("Cannot list resource folder \"" + std::string(path) + "\" under " + r + ": " +
                      ec.message());
    }
    if (!anyFolder) {
        Log::Warn("Resource folder not found: \"" + std::string(path) + "\" under " + JoinRoots());
        return {};
    }
    // Directory iteration has no defined order, so sorting by name makes the result repeatable and
    // interleaves the files of both roots.
    std::sort(found.begin(), found.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (const fs::path& p : found) paths.push_back(p.string());
    return paths;
}

void Resources::RegisterTemplate(std::string path, std::function<GameObject*(Scene&)> build) {
    // The key is copied from `path` here, before the next line moves it away. Registering a path
    // again overwrites the same entry, so pointers already handed out see the new build function.
    Template& entry = Templates()[path];
    entry.path = std::move(path);
    entry.build = std::move(build);
}

const Template* Resources::LoadTemplate(std::string_view path) {
    auto& templates = Templates();
    // The map's transparent comparison (std::less<>) allows searching by string_view without
    // building a string.
    auto it = templates.find(path);
    if (it == templates.end()) {
        Log::Warn("Template not found: \"" + std::string(path) + "\"");
        return nullptr;
    }
    return &it->second;
}

// Destroys the entries, so every pointer obtained from LoadTemplate must be dropped before this is
// called.
void Resources::ClearTemplates() { Templates().clear(); }
