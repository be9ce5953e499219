/*
 * Gives each new object a slot and that slot's current generation, and raises the generation on
 * destruction, so references holding the old number stop matching.
 */
#include "engine/core/Object.h"

#include <vector>

namespace {
struct SlotTable {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> freeSlots;
    uint64_t nextId = 1;
};

SlotTable& Table() {
    // Never freed: objects in static storage may outlive any other static.
    static SlotTable* table = new SlotTable;
    return *table;
}
}  // namespace

Object::Object() {
    SlotTable& t = Table();
    instanceId_ = t.nextId++;
    if (t.freeSlots.empty()) {
        slot_ = static_cast<uint32_t>(t.generations.size());
        t.generations.push_back(1);
        // The push may have moved the storage, so the pointer IsLive reads is taken again.
        generations_ = t.generations.data();
        slotCount_ = static_cast<uint32_t>(t.generations.size());
    } else {
        slot_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    }
    generation_ = t.generations[slot_];
}

Object::~Object() {
    SlotTable& t = Table();
    ++t.generations[slot_];
    t.freeSlots.push_back(slot_);
}
