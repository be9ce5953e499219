// Every campaign XML layout read through the store the way the game reads it: the input is the
// player's copy of one file (chosen by its first byte); its records are read, a value written,
// and a save moment committed and recovered.
#include <array>
#include <string>

#include "engine/resources/DataFolder.h"
#include "engine/resources/Resources.h"
#include "foundation/DrugInfo.h"
#include "foundation/EnemySpawnData.h"
#include "foundation/GridInfo.h"
#include "foundation/HeroInfo.h"
#include "foundation/SaveMoment.h"
#include "foundation/SkillInfo2D.h"
#include "foundation/XmlManager.h"
#include "fuzz/FuzzSupport.h"

namespace {
// One store file, the path of its records and the function that reads one record. A plain function
// pointer is enough because the table's lambdas capture nothing.
struct Layout {
    const char* name;
    const char* path;
    void (*read)(XmlFields&);
};

void ReadLevelRow(XmlFields& f) {
    f.Int("levelId", ValueRanges::levelId);
    f.Int("time", ValueRanges::levelTime);
    f.Int("mapId", ValueRanges::pictureIndex);
    f.Int("music", ValueRanges::pictureIndex);
    f.Text("course");
    f.Int("combo", ValueRanges::combo);
    f.Int("passTime", ValueRanges::levelTime);
}

void ReadLock(XmlFields& f) {
    f.Int("id", ValueRanges::levelId);
    f.Text("lock");
}

// The order is part of what an input means: the first byte modulo 7 picks the row, so byte 9 reads
// HeroInfo (9 % 7 = 2). Adding or moving rows makes a kept input test another file.
const std::array<Layout, 7> kLayouts = {{
    {"MapInfo", "/Infos/Info", ReadLevelRow},
    {"levelLock", "/Infos/Info", ReadLock},
    {"HeroInfo", "/Infos/Info", [](XmlFields& f) { HeroInfo::FromXml(f); }},
    {"DrugInfo", "/Infos/drug", [](XmlFields& f) { DrugInfo::FromXml(f); }},
    {"KnapsackInfo", "/Infos/grid", [](XmlFields& f) { GridInfo::FromXml(f); }},
    {"SkillInfo", "/Infos/skill", [](XmlFields& f) { SkillInfo2D::FromXml(f); }},
    {"EnemyList", "/Infos/level2/Info", [](XmlFields& f) { EnemySpawnData::FromXml(f); }},
}};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte is the selector, so an empty input has nothing to choose a layout with.
    if (size == 0) return 0;
    Resources::SetRoot(BRAWL_RESOURCE_DIR);
    const std::filesystem::path folder = FreshFuzzFolder();
    DataFolder::SetPath(folder.string());
    const Layout& layout = kLayouts[data[0] % kLayouts.size()];
    // The data folder must be set before this, since FilePath gives nothing without one. A
    // one-byte input writes an empty copy.
    WriteInput(XmlManager::FilePath(layout.name), Text(data + 1, size - 1));

    XmlNodeList list = XmlManager::GetXml(layout.name, layout.path);
    for (const XmlElement& element : list) {
        XmlFields fields(list, element);
        layout.read(fields);
    }
    {
        // The read above has already set aside a copy that does not parse, so these writes work on
        // the input or on the default that replaced it. The first touches records with id 1, the
        // second every record at the path; both wait for Commit.
        SaveMoment moment;
        XmlManager::SetXml(layout.name, layout.path, 1, "lock", "1");
        XmlManager::SetXml(layout.name, layout.path, "combo", "3");
        moment.Commit();
    }
    // Recovery runs after the moment's scope has closed, and the last read then parses whatever
    // the commit left on disk.
    SaveMoment::Recover();
    XmlManager::GetXml(layout.name, layout.path);
    return 0;
}
