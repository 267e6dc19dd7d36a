#pragma once

#include <utility>
#include <vector>

#include "content/entity_template.h"
#include "engine/math.h"

namespace game {

// Where the nodes of the invention map go. Every entity that is bought on the map (all but the ores)
// is a node. A node sits one tier below the lowest of the nodes it needs (its parents and ingredients),
// so the tree reads from the top down; within a tier, nodes follow the average place of what they need,
// which keeps most lines short and uncrossed. Around the nodes the map keeps half a view of margin, so
// that any node can sit in the middle of the view with map all around it.
struct MapLayout {
    struct Node {
        EntityType type = EntityType::None;
        int tier = 0;
        engine::Vec2 position;  // of its centre, from the map's centre
    };
    engine::Vec2 size;
    engine::Vec2 margin;  // from the map's edges to the nearest node cell
    int tiers = 0;
    std::vector<Node> nodes;                               // in catalogue order
    std::vector<std::pair<EntityType, EntityType>> links;  // (parent, node) for every parent with a node

    static constexpr float kColumnWidth = 240;
    static constexpr float kTierHeight = 300;

    const Node* Find(EntityType type) const;
    float TierTop(int tier) const { return size.y / 2 - margin.y - static_cast<float>(tier) * kTierHeight; }
};

MapLayout LayOutInventionMap(const Catalogue& catalogue, engine::Vec2 viewSize);

}  // namespace game
