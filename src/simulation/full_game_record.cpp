/*
 * Builds a save in which everything is open and busy. It takes the starting record, overwrites the
 * entry of each entity in the catalogue, then fills the factory lists slot by slot. SavedLineOf
 * picks the lists a line is saved in, and SlotItems picks what its slots hold.
 */
#include "simulation/full_game_record.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

// Points into the record it was made from, so it must not outlive that record. The three lists run
// in parallel and have to grow together.
struct SavedLine {
    std::vector<EntityType>* types;
    std::vector<bool>* producing;
    std::vector<float>* remaining;
};

SavedLine SavedLineOf(UserData& data, EntityKind makes) {
    switch (makes) {
        case EntityKind::SimpleProduct:
            return {&data.simpleProductFactEntityType, &data.simpleProductFactIsMining,
                    &data.simpleRemainingTime};
        case EntityKind::SmartProduct:
            return {&data.smartProductFactEntityType, &data.smartProductFactIsMining,
                    &data.smartRemainingTime};
        // Alloys come here, and so does a kind without a case of its own.
        default:
            return {&data.alloyFactEntityType, &data.alloyFactIsMining, &data.alloysRemainingTime};
    }
}

// The items a line's slots take in turn.
std::vector<const EntityTemplateData*> SlotItems(const Catalogue& catalogue, EntityKind kind, SlotFill fill) {
    std::vector<const EntityTemplateData*> found;
    for (const EntityTemplateData& entity : catalogue.entities) {
        if (entity.kind == kind) {
            found.push_back(&entity);
        }
    }
    // Cut down to one item, the list gives every slot the same one. Of equal cycles the first in
    // the catalogue wins. An empty list has no minimum to dereference, hence the check.
    if (fill == SlotFill::ShortestCycle && !found.empty()) {
        found = {*std::min_element(found.begin(), found.end(), [](const auto* a, const auto* b) {
            return a->timePerCycle < b->timePerCycle;
        })};
    }
    return found;
}

}  // namespace

UserData MakeFullGameRecord(const GameContent& content, SlotFill fill) {
    UserData data = GetStartingUserData();
    data.dateTimeOfPause = {};
    data.money = 1e12;
    for (const EntityTemplateData& entity : content.catalogue.entities) {
        data.entities[entity.entityType] = Entity{.entityType = entity.entityType,
                                                  .currentCount = 100000,
                                                  .isOpen = true,
                                                  .minedCountPerCycle = entity.minedCountPerCycle + 10,
                                                  .timePerCycle = entity.timePerCycle,
                                                  .times = 5};
        if (entity.kind == EntityKind::Ore) {
            // Half a cycle puts the ore in the middle of its work: a cycle of 8 s is saved as 4.
            data.oresFactoryTime[entity.entityType] = entity.timePerCycle / 2;
        }
    }
    for (const FactoryLineSettings& line : content.settings.factoryLines) {
        const auto items = SlotItems(content.catalogue, line.makes, fill);
        // Without items the remainder below would divide by zero, so the line's lists are left as
        // they are.
        if (items.empty()) {
            continue;
        }
        const SavedLine saved = SavedLineOf(data, line.makes);
        for (std::size_t slot = 0; slot < line.slots.size(); ++slot) {
            // Three items over five slots are dealt out as 0, 1, 2, 0, 1.
            const EntityTemplateData* item = items[slot % items.size()];
            saved.types->push_back(item->entityType);
            saved.producing->push_back(true);
            saved.remaining->push_back(item->timePerCycle / 2);
        }
    }
    data.learnStage0Finished = data.learnStage1Finished = data.learnStage2Finished = true;
    data.learnStage3Finished = data.learnStage4Finished = data.learnStage5Finished = true;
    return data;
}

}  // namespace game
