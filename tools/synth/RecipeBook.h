#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// One rendered sound: its resource path ("Sound/coin") and its 16-bit samples.
struct Clip {
    std::string name;
    std::vector<int16_t> samples;
};

/// Renders the recipes of a recipe file. The file holds <Sound> recipes, layers of <Noise>,
/// <Tone> and <Arpeggio> over a fixed length. Each recipe draws its noise
/// from a seed made from its name, so the output is the same on every run and does not change
/// when other recipes are added or reordered.
class RecipeBook {
public:
    /// Renders every recipe of `file` in order. On the first bad recipe (unknown generator or
    /// attribute, bad number or note, a silent result) it stops and returns false, with `error`
    /// set to one line naming the file and the recipe.
    static bool Render(const std::string& file, std::vector<Clip>& clips, std::string& error);
};
