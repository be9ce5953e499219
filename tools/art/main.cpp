// art: renders the game's pictures from the SVG drawings kept in the repository.
//   art ART_FOLDER OUT
// ART_FOLDER/Sprites/map/map0.svg becomes OUT/Sprites/map/map0.png, at the drawing's own size.
// Every drawing is rendered before anything is written, so a bad one leaves OUT as it was.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/SvgPicture.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: art ART_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const fs::path artFolder = argv[1];
    std::error_code ec;
    if (!fs::is_directory(artFolder, ec)) {
        std::cerr << "art: " << artFolder.string() << ": no such folder\n";
        return 1;
    }
    // Sorted, so the log and the first failure reported are the same on every machine.
    std::vector<fs::path> drawings;
    for (const auto& entry : fs::recursive_directory_iterator(artFolder, ec))
        if (entry.path().extension() == ".svg") drawings.push_back(entry.path());
    if (ec) {
        std::cerr << "art: " << artFolder.string() << ": " << ec.message() << "\n";
        return 1;
    }
    std::sort(drawings.begin(), drawings.end());

    std::vector<std::pair<std::string, std::unique_ptr<SvgPicture>>> pictures;
    std::string error;
    for (const fs::path& drawing : drawings) {
        std::unique_ptr<SvgPicture> picture = SvgPicture::Render(drawing.string(), error);
        if (!picture) {
            std::cerr << "art: " << drawing.string() << ": " << error << "\n";
            return 1;
        }
        fs::path name = fs::relative(drawing, artFolder).replace_extension(".png");
        pictures.emplace_back(name.string(), std::move(picture));
    }
    const std::string out = argv[2];
    for (const auto& [name, picture] : pictures) {
        if (!picture->WritePng(out + "/" + name, error)) {
            std::cerr << "art: " << error << "\n";
            return 1;
        }
    }
    std::cout << "art: " << pictures.size() << " pictures in " << out << "\n";
    return 0;
}
