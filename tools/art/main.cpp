// art: renders the game's pictures from the SVG drawings kept in the repository.
//   art ART_FOLDER OUT
// ART_FOLDER/Sprites/map/map0.svg becomes OUT/Sprites/map/map0.png, at the drawing's own size.
// A folder's frames.xml (see FrameManifest.h) turns a few pose drawings into many frames:
// frame "idle_1" in ART_FOLDER/Sprites/hero/frames.xml becomes OUT/Sprites/hero/idle_1.png, at
// its pose's size; the poses are not pictures of their own.
// Every picture is rendered before anything is written, so a bad one leaves OUT as it was.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/FrameManifest.h"
#include "tools/art/SvgPicture.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kManifestName = "frames.xml";

/// One picture to make: where it goes (relative to OUT), what it is drawn from and how placed,
/// and the file a failure names.
struct Job {
    std::string name;
    fs::path drawing;
    SvgPicture::Placement placement;
    std::string source;
};

int Fail(const std::string& line) {
    std::cerr << "art: " << line << "\n";
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: art ART_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const fs::path artFolder = argv[1];
    std::error_code ec;
    if (!fs::is_directory(artFolder, ec)) return Fail(artFolder.string() + ": no such folder");
    // Sorted, so the log and the first failure reported are the same on every machine.
    std::vector<fs::path> drawings, manifests;
    for (const auto& entry : fs::recursive_directory_iterator(artFolder, ec)) {
        if (entry.path().extension() == ".svg") drawings.push_back(entry.path().lexically_normal());
        if (entry.path().filename() == kManifestName) manifests.push_back(entry.path().lexically_normal());
    }
    if (ec) return Fail(artFolder.string() + ": " + ec.message());
    std::sort(drawings.begin(), drawings.end());
    std::sort(manifests.begin(), manifests.end());

    std::vector<Job> jobs;
    std::set<fs::path> poses;
    std::string error;
    for (const fs::path& manifestFile : manifests) {
        FrameManifest manifest;
        if (!manifest.Load(manifestFile, error)) return Fail(manifestFile.string() + ": " + error);
        poses.insert(manifest.poses().begin(), manifest.poses().end());
        const fs::path folder = fs::relative(manifestFile.parent_path(), artFolder);
        for (const FrameManifest::Frame& frame : manifest.frames())
            jobs.push_back(
                {(folder / (frame.name + ".png")).string(), frame.pose, frame.placement,
                 frame.pose.string() + " (frame \"" + frame.name + "\" of " + manifestFile.string() + ")"});
    }
    for (const fs::path& drawing : drawings)
        if (!poses.contains(drawing))
            jobs.push_back({fs::relative(drawing, artFolder).replace_extension(".png").string(),
                            drawing,
                            {},
                            drawing.string()});

    // A frame named like a drawing beside it would silently replace one picture with the other.
    std::map<std::string, std::string> made;
    for (const Job& job : jobs)
        if (auto [it, fresh] = made.emplace(job.name, job.source); !fresh)
            return Fail(job.source + ": makes " + job.name + ", which " + it->second + " makes too");

    std::vector<std::pair<std::string, std::unique_ptr<SvgPicture>>> pictures;
    for (const Job& job : jobs) {
        std::unique_ptr<SvgPicture> picture = SvgPicture::Render(job.drawing.string(), job.placement, error);
        if (!picture) return Fail(job.source + ": " + error);
        pictures.emplace_back(job.name, std::move(picture));
    }
    const std::string out = argv[2];
    for (const auto& [name, picture] : pictures)
        if (!picture->WritePng(out + "/" + name, error)) return Fail(error);
    std::cout << "art: " << pictures.size() << " pictures in " << out << "\n";
    return 0;
}
