/*
 * Joins the potion bag to two XML files, the potion table and the saved cells. Awake loads the
 * potions first, because each saved cell is checked against them; every PackGrid then asks for its
 * own row in Start, and AddItem builds the stack. From there the cells hold the live state, and
 * saving reads them rather than the loaded rows. Loading and saving walk packGrids, while picked
 * potions go into grids.
 */
#include "campaign/menus/PackWindow.h"

#include <string>

#include "campaign/battle/Drug.h"
#include "campaign/battle/GameManager2D.h"
#include "campaign/menus/PackGrid.h"
#include "campaign/menus/PackItem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "foundation/SaveMoment.h"
#include "foundation/XmlFields.h"
#include "foundation/XmlManager.h"

namespace {
const std::string kDrugFile = "DrugInfo";
const std::string kDrugPath = "/Infos/drug";
const std::string kGridFile = "KnapsackInfo";
const std::string kGridPath = "/Infos/grid";
// Key Y draws its potion kind from [kFirstDrugId, kLastDrugId].
constexpr int32_t kFirstDrugId = 3001;
constexpr int32_t kLastDrugId = 3006;
}  // namespace

// The registered name is "PickItem", but the handler is PickOne, which takes the kind alone and
// fixes the count at 1.
PackWindow::PackWindow() { Register("PickItem", &PackWindow::PickOne); }

void PackWindow::Awake() {
    // Set on waking because the cells and their pictures reach the window through it, the cells as
    // early as their Start.
    share = this;
    Drug::packWindow = this;
    LoadDrugs();
    LoadGrids();
}

void PackWindow::LoadDrugs() {
    _dict.clear();
    XmlNodeList rows = XmlManager::GetXml(kDrugFile, kDrugPath);
    for (const XmlElement& row : rows) {
        XmlFields fields(rows, row);
        const std::optional<DrugInfo> info = DrugInfo::FromXml(fields);
        std::string why;
        // The first accepted row of an id is kept. The tests do not stop one another, so a row
        // with several faults is logged with the reason of the last.
        if (_dict.count(info->id)) why = "a second time";
        if (info->type != "hp" && info->type != "mp") why = "with type \"" + info->type + "\" (not hp or mp)";
        if (info->value < 0) why = "with a value below 0";
        if (!why.empty()) {
            Log::Warn(rows.file() + ": " + row.path() + " potion " + std::to_string(info->id) + " " + why +
                      "; left out");
            continue;
        }
        _dict[info->id] = *info;
    }
}

void PackWindow::LoadGrids() {
    _dict2.clear();
    XmlNodeList rows = XmlManager::GetXml(kGridFile, kGridPath);
    for (const XmlElement& row : rows) {
        XmlFields fields(rows, row);
        const std::optional<GridInfo> info = GridInfo::FromXml(fields);
        // A row counts only if some cell in packGrids bears its id, so the cells must be assigned
        // before Awake.
        bool known = false;
        for (const Weak<PackGrid>& cell : packGrids)
            if (const PackGrid* grid = cell.Get(); grid && grid->id == info->id) known = true;
        std::string why;
        if (!known) why = "is no cell of the bag";
        if (_dict2.count(info->id)) why = "appears a second time";
        if (info->count < 0 || info->count > PackGrid::kMaxCount)
            why = "holds " + std::to_string(info->count) + " potions (0 to 99 fit)";
        // The kind matters only for a count above 0: an emptied cell is saved with childId 0,
        // which needs no entry in the potion table.
        if (info->count > 0 && !_dict.count(info->childId))
            why = "holds potion " + std::to_string(info->childId) + ", which is not in " + kDrugFile;
        if (!why.empty()) {
            Log::Warn(rows.file() + ": " + row.path() + " cell " + std::to_string(info->id) + " " + why +
                      "; left empty");
            continue;
        }
        _dict2[info->id] = *info;
    }
}

void PackWindow::Update() {
    // The upper end passed is one past the last kind, so that 3006 can be drawn too.
    if (Input::GetKeyDown(KeyCode::Y)) PickItem(Random::Range(kFirstDrugId, kLastDrugId + 1), kTestPickCount);
    if (Input::GetKeyDown(KeyCode::B)) SetAllItemToXml();
}

void PackWindow::OnDestroy() {
    // The tutorial's potions are for practice only.
    const GameManager2D* battle = GameManager2D::share.Get();
    if (battle && battle->isCourse) return;
    SetAllItemToXml();
}

// The pointer leads into _dict, so it must not be kept past the next LoadDrugs, which clears the
// table.
const DrugInfo* PackWindow::GetDrugInfoById(int32_t id) const {
    const auto found = _dict.find(id);
    return found == _dict.end() ? nullptr : &found->second;
}

const GridInfo* PackWindow::GetGridInfoById(int32_t id) const {
    const auto found = _dict2.find(id);
    return found == _dict2.end() ? nullptr : &found->second;
}

// Makes the picture only; the caller must Add the count to the cell. Returns nullptr when no
// object could be made.
GameObject* PackWindow::NewItem(PackGrid& cell, const DrugInfo& info) {
    GameObject* item = scene().Instantiate(packItem, cell.transform);
    if (!item) return nullptr;
    item->transform.SetLocalPosition({0, 0});
    item->transform.SetLocalScale({1, 1});
    item->transform.SetAsFirstSibling();
    if (PackItem* stack = item->GetComponent<PackItem>()) stack->SetItemInfo(info);
    return item;
}

// Makes a new picture on each call, so it belongs on an empty cell, as in PackGrid's start.
void PackWindow::AddItem(int32_t id, int32_t count, int32_t gridId) {
    const DrugInfo* info = GetDrugInfoById(id);
    if (!info) {
        Log::Warn("PackWindow: no potion " + std::to_string(id) + " in " + kDrugFile + "; cell " +
                  std::to_string(gridId) + " stays empty");
        return;
    }
    for (const Weak<PackGrid>& slot : packGrids) {
        PackGrid* cell = slot.Get();
        if (!cell || cell->id != gridId) continue;
        GameObject* item = NewItem(*cell, *info);
        cell->Add(id, count);
        const PackItem* stack = item ? item->GetComponent<PackItem>() : nullptr;
        // NewItem leaves the picture at full size, which suits a bag cell; a quick slot shows it
        // smaller.
        if (stack && cell->gameObject->CompareTag("ShortCut"))
            item->transform.SetLocalScale({stack->scaleWhenShortCut, stack->scaleWhenShortCut});
    }
}

void PackWindow::PickOne(int32_t drugId) { PickItem(drugId, 1); }

void PackWindow::PickItem(int32_t drugId, int32_t count) {
    const DrugInfo* info = GetDrugInfoById(drugId);
    if (!info) {
        Log::Warn("PackWindow: no potion " + std::to_string(drugId) + " in " + kDrugFile + "; not added");
        return;
    }
    for (const Weak<PackGrid>& slot : grids) {
        PackGrid* cell = slot.Get();
        // The first cell in list order that is empty or holds this kind takes the potions, so an
        // empty cell ahead of a matching stack starts a second one. A stack of 99 matches too, and
        // Add's limit then drops the surplus.
        if (!cell || !(cell->isNull || cell->childId == drugId)) continue;
        // Must come before Add, which clears isNull; a cell that already holds this kind has its
        // picture.
        if (cell->isNull) NewItem(*cell, *info);
        cell->Add(drugId, count);
        return;
    }
    Log::Info("PackWindow: the bag is full; potion " + std::to_string(drugId) + " is lost");
}

void PackWindow::SetAllItemToXml() {
    // The whole bag lands at once.
    SaveMoment moment;
    // Empty cells are written as well, with kind 0 and count 0, so that a stack used up since
    // loading does not come back.
    for (const Weak<PackGrid>& slot : packGrids) {
        const PackGrid* cell = slot.Get();
        if (!cell) continue;
        // A cell's kind and count land together.
        if (!XmlManager::SetXml(
                kGridFile, kGridPath, cell->id,
                {{"childId", std::to_string(cell->childId)}, {"count", std::to_string(cell->itemCount)}}))
            return;
    }
    // Reached only when every write succeeded; a failed one returns earlier, without the commit.
    moment.Commit();
}
