#pragma once

#include <map>
#include <vector>

#include "content/game_content.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "production/item_manager.h"

namespace game {

// The ore list: a row per ore, in the order of the ore chain, each with its mine's clock and progress,
// its upgrade button with the next price, its speed and six-step speed indicator, and the open button
// that covers it until the ore is bought.
struct OreList {
    struct Row {
        engine::Button* upgrade = nullptr;
        engine::Button* open = nullptr;
    };
    ItemManager* list = nullptr;  // the ore chain's list, under which every row lives
    std::map<EntityType, Row> rows;
    EntityType head = EntityType::None;  // the first ore of the chain
};

// The ores from the chain's head along nextEntityType, then any ore the chain does not reach.
std::vector<const EntityTemplateData*> OresInChainOrder(const Catalogue& catalogue);

OreList BuildOreList(engine::Scene& scene, engine::SceneObject& panel, const GameContent& content);

}  // namespace game
