#pragma once

#include <utility>
#include <vector>

#include "content/entity_template.h"
#include "engine/math.h"

namespace game {

// Where the nodes of the invention map go. Every entity that is bought on the map (all but the ores)
// is a node. A node sits one tier below the lowest of the nodes it needs (its parents and ingredients),
// so the tree reads from the top down; within a tier, nodes follow the average place of what they need,
// which keeps most lines short and uncrossed. The map is the grid of node cells and no more (a margin
// only where the grid is smaller than the view), so the view opening on a top or side node shows no
// empty band; whole cells fill the view (four columns across the screen), so a view whose edges are on
// the cells' shows no node cut.
struct MapLayout {
    struct Node {
        EntityType type = EntityType::None;
        int tier = 0;
        engine::Vec2 position;  // of its centre, from the map's centre
    };
    engine::Vec2 size;
    engine::Vec2 margin;  // from the map's edges to the nearest node cell
    int tiers = 0;
    std::vector<Node> nodes;  // in catalogue order
    // (need, node) for every parent or ingredient that has a node, each pair once
    std::vector<std::pair<EntityType, EntityType>> links;

    // A cell is at least this big, and as much bigger as it takes for whole cells to fill the view.
    static constexpr float kColumnWidth = 270;
    static constexpr float kTierHeight = 300;
    engine::Vec2 cell{kColumnWidth, kTierHeight};

    const Node* Find(EntityType type) const;
    float TierTop(int tier) const { return size.y / 2 - margin.y - static_cast<float>(tier) * cell.y; }
    // The top-left corner of the grid of node cells, from the map's centre.
    engine::Vec2 GridCorner() const { return {-size.x / 2 + margin.x, size.y / 2 - margin.y}; }
};

MapLayout LayOutInventionMap(const Catalogue& catalogue, engine::Vec2 viewSize);

}  // namespace game
