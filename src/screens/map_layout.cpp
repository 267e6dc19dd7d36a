#include "screens/map_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace game {

namespace {

bool IsNode(const EntityTemplateData& entity) {
    return entity.kind != EntityKind::Ore;
}

// What a node needs that is itself a node.
std::vector<EntityType> Needs(const EntityTemplateData& entity,
                              const std::map<EntityType, const EntityTemplateData*>& nodes) {
    std::vector<EntityType> needs;
    for (const auto* list : {&entity.parents, &entity.ingredients}) {
        for (EntityType type : *list) {
            if (nodes.contains(type) && std::find(needs.begin(), needs.end(), type) == needs.end()) {
                needs.push_back(type);
            }
        }
    }
    return needs;
}

// The longest chain of needs below a node. A loop in the data, which the content check refuses, is cut
// where it closes rather than followed for ever.
int Tier(EntityType type, const std::map<EntityType, const EntityTemplateData*>& nodes,
         std::map<EntityType, int>& tiers, std::set<EntityType>& visiting) {
    if (auto known = tiers.find(type); known != tiers.end()) {
        return known->second;
    }
    if (!visiting.insert(type).second) {
        return -1;
    }
    int tier = 0;
    for (EntityType need : Needs(*nodes.at(type), nodes)) {
        tier = std::max(tier, Tier(need, nodes, tiers, visiting) + 1);
    }
    visiting.erase(type);
    tiers[type] = tier;
    return tier;
}

}  // namespace

const MapLayout::Node* MapLayout::Find(EntityType type) const {
    auto it =
        std::find_if(nodes.begin(), nodes.end(), [type](const Node& node) { return node.type == type; });
    return it != nodes.end() ? &*it : nullptr;
}

MapLayout LayOutInventionMap(const Catalogue& catalogue, engine::Vec2 viewSize) {
    std::map<EntityType, const EntityTemplateData*> nodes;
    for (const EntityTemplateData& entity : catalogue.entities) {
        if (IsNode(entity)) {
            nodes.emplace(entity.entityType, &entity);
        }
    }
    std::map<EntityType, int> tiers;
    std::set<EntityType> visiting;
    MapLayout layout;
    std::vector<std::vector<EntityType>> rows;
    for (const EntityTemplateData& entity : catalogue.entities) {
        if (!IsNode(entity)) {
            continue;
        }
        const int tier = Tier(entity.entityType, nodes, tiers, visiting);
        if (static_cast<int>(rows.size()) <= tier) {
            rows.resize(static_cast<std::size_t>(tier) + 1);
        }
        rows[static_cast<std::size_t>(tier)].push_back(entity.entityType);
    }
    std::size_t widest = 0;
    for (const auto& row : rows) {
        widest = std::max(widest, row.size());
    }
    layout.tiers = static_cast<int>(rows.size());
    const auto fill = [](float view, float least) { return view / std::max(1.0f, std::floor(view / least)); };
    layout.cell = {fill(viewSize.x, MapLayout::kColumnWidth), fill(viewSize.y, MapLayout::kTierHeight)};
    const engine::Vec2 grid{static_cast<float>(widest) * layout.cell.x,
                            static_cast<float>(rows.size()) * layout.cell.y};
    layout.margin = {std::max(0.0f, (viewSize.x - grid.x) / 2), std::max(0.0f, (viewSize.y - grid.y) / 2)};
    layout.size = grid + layout.margin * 2.0f;

    // Tier by tier from the top, each node under the average place of what it needs.
    std::map<EntityType, float> column;
    for (std::size_t tier = 0; tier < rows.size(); ++tier) {
        std::vector<EntityType>& row = rows[tier];
        // Centred as near as whole columns allow: every node in a cell of one grid.
        const std::size_t first = (widest - row.size()) / 2;
        const auto place = [first, grid, &layout](std::size_t i) {
            return -grid.x / 2 + (static_cast<float>(first + i) + 0.5f) * layout.cell.x;
        };
        std::map<EntityType, float> wanted;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::vector<EntityType> needs = Needs(*nodes.at(row[i]), nodes);
            float sum = 0;
            for (EntityType need : needs) {
                sum += column[need];
            }
            wanted[row[i]] = needs.empty() ? place(i) : sum / static_cast<float>(needs.size());
        }
        std::stable_sort(row.begin(), row.end(),
                         [&wanted](EntityType a, EntityType b) { return wanted[a] < wanted[b]; });
        for (std::size_t i = 0; i < row.size(); ++i) {
            column[row[i]] = place(i);
        }
    }
    for (const EntityTemplateData& entity : catalogue.entities) {
        if (!IsNode(entity)) {
            continue;
        }
        const int tier = tiers[entity.entityType];
        layout.nodes.push_back(
            {entity.entityType, tier, {column[entity.entityType], layout.TierTop(tier) - layout.cell.y / 2}});
        // What it is made of as well as what it follows: the Machine's line to the Gear says it needs it.
        // An alloy is joined only to what it leads to, not to everything made of it.
        for (EntityType need : Needs(entity, nodes)) {
            const bool parent =
                std::find(entity.parents.begin(), entity.parents.end(), need) != entity.parents.end();
            if (parent || nodes.at(need)->kind != EntityKind::Alloy) {
                layout.links.emplace_back(need, entity.entityType);
            }
        }
    }
    return layout;
}

}  // namespace game
