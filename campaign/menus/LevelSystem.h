#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Level.h"

/// The classic mode's level list: the file `xmlName` + ".xml" in the data folder, made from the
/// resource "xml/" + `xmlName` on the first read, saved like every other file (whole, atomically; a
/// copy that does not parse is kept aside and the default read instead).
///   <levels><level id="1" name="Forest Road" unlock="1"/>...</levels>
class LevelSystem {
public:
    static inline std::string xmlName = "level_01";

    /// Every "/levels/level" in document order; only unlock="1" opens a level.
    static std::vector<Level> LoadLevels();
    /// Writes unlock "1" (unlock 1) or "0" (any other value) on every level whose id is `id` in
    /// decimal, and saves. False when the file could not be written.
    static bool SetLevels(int32_t id, int32_t unlock);
};
