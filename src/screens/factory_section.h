#pragma once

#include <vector>

#include "content/game_content.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "production/factory_item_manager.h"
#include "screens/navigation.h"

namespace game {

// What tells the three factory lines apart: the kind they make, where they and their item lists sit
// among the panels, their tab, and their words.
struct FactoryLineLook {
    EntityKind makes;
    int sectionPanel;
    int listPanel;
    int tab;
    const char* slotNoun;    // "furnace"
    const char* choiceHint;  // on an empty slot
    const char* listTitle;
};

const std::vector<FactoryLineLook>& FactoryLineLooks();

// A factory section: its line of slots, each bought open in turn, filled from the line's item list,
// swapped or emptied. The panel itself is the line: it carries the slot manager and holds the slots and
// the items, parked ones included.
struct FactorySection {
    struct Slot {
        engine::Button* open = nullptr;    // buys the slot while it is closed
        engine::Button* choose = nullptr;  // the empty slot: opens the item list for it
        engine::Button* change = nullptr;  // the filled slot: opens the item list for it
        engine::Button* remove = nullptr;
    };
    FactoryItemManager* manager = nullptr;
    std::vector<Slot> slots;
};

FactorySection BuildFactorySection(engine::Scene& scene, engine::SceneObject& panel,
                                   const FactoryLineLook& look, const GameContent& content,
                                   const Navigation& navigation);

}  // namespace game
