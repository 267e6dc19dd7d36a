#pragma once

#include <map>

#include "content/game_content.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "production/factory_item_manager.h"
#include "production/item_manager.h"
#include "screens/factory_section.h"
#include "screens/navigation.h"

namespace game {

// The list a factory slot is filled from: a row for every product of the line's kind, shown once the
// product and everything it needs are open. A row puts its product into the slot the line recorded and
// goes back to the section.
struct ItemSelectionList {
    ItemManager* list = nullptr;
    engine::Button* back = nullptr;
    std::map<EntityType, engine::Button*> rows;
};

ItemSelectionList BuildItemSelectionList(engine::Scene& scene, engine::SceneObject& panel,
                                         const FactoryLineLook& look, const Catalogue& catalogue,
                                         FactoryItemManager& line, const Navigation& navigation);

}  // namespace game
