#include "screens/map_layout.h"

#include <algorithm>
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
    layout.margin = {std::max(0.0f, (viewSize.x - MapLayout::kColumnWidth) / 2),
                     std::max(0.0f, (viewSize.y - MapLayout::kTierHeight) / 2)};
    layout.size = {static_cast<float>(widest) * MapLayout::kColumnWidth + 2 * layout.margin.x,
                   static_cast<float>(rows.size()) * MapLayout::kTierHeight + 2 * layout.margin.y};

    // Tier by tier from the top, each node under the average place of what it needs.
    std::map<EntityType, float> column;
    for (std::size_t tier = 0; tier < rows.size(); ++tier) {
        std::vector<EntityType>& row = rows[tier];
        const float rowWidth = static_cast<float>(row.size()) * MapLayout::kColumnWidth;
        const auto place = [rowWidth](std::size_t i) {
            return -rowWidth / 2 + (static_cast<float>(i) + 0.5f) * MapLayout::kColumnWidth;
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
            {entity.entityType,
             tier,
             {column[entity.entityType], layout.TierTop(tier) - MapLayout::kTierHeight / 2}});
        for (EntityType parent : entity.parents) {
            if (nodes.contains(parent)) {
                layout.links.emplace_back(parent, entity.entityType);
            }
        }
    }
    return layout;
}

}  // namespace game
