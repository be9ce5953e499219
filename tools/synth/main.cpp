// synth: renders the placeholder sounds from a recipe file into WAV files.
//   synth RECIPES.xml OUT
// A recipe named "Sound/hero/attack/swing1" becomes OUT/Sound/hero/attack/swing1.wav.
// Every recipe is rendered before anything is written, so a bad recipe leaves OUT as it was.
#include <iostream>
#include <string>
#include <vector>

#include "tools/synth/Mixer.h"
#include "tools/synth/RecipeBook.h"
#include "tools/synth/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth RECIPES.xml OUTPUT_FOLDER\n";
        return 2;
    }
    std::vector<Clip> clips;
    std::string error;
    if (!RecipeBook::Render(argv[1], clips, error)) {
        std::cerr << "synth: " << error << "\n";
        return 1;
    }
    const std::string out = argv[2];
    for (const Clip& clip : clips) {
        if (!WavFile::Write(out + "/" + clip.name + ".wav", WavFile::Encode(clip.samples, Mixer::sampleRate),
                            error)) {
            std::cerr << "synth: recipe \"" << clip.name << "\": " << error << "\n";
            return 1;
        }
    }
    std::cout << "synth: " << clips.size() << " sounds in " << out << "\n";
    return 0;
}
