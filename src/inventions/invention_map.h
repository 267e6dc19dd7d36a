#pragma once

#include <unordered_map>
#include <vector>

#include "core/base_entity.h"
#include "core/singleton.h"
#include "inventions/line_element.h"

namespace game {

// The technology tree: marks the nodes whose prerequisites are all open as ready, remembers the
// cheapest ready node not yet bought, and lights the lines between ready or open nodes.
class InventionMap : public Singleton<InventionMap> {
  public:
    static constexpr const char* kTypeName = "InventionMap";

    engine::SceneObject* listContainer = nullptr;
    std::vector<LineElement*> lines;
    BaseEntity* candidateToFirstOpen = nullptr;

    void OnStart() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(listContainer);
        visitor(lines);
        visitor(candidateToFirstOpen);
    }

    void ShowInventions();
    BaseEntity* GetCandidateToFirstOpen() const { return candidateToFirstOpen; }
    // A shown node is ready and is not an ore.
    bool HasActiveItems() const;

  private:
    static bool AllParentsOpen(const std::vector<EntityType>& parents,
                               const std::vector<EntityType>& ingredients);
    void AddToInventionInList(BaseEntity& invention, engine::SceneObject* node);
    // Each entity's node: the first in the map's order that carries its Id.
    std::unordered_map<EntityType, engine::SceneObject*> NodesByEntityType() const;
    void processLines();
};

}  // namespace game
