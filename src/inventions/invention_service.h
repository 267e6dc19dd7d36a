#pragma once

#include <string>

#include "core/base_entity.h"
#include "engine/behaviour.h"

namespace game {

// One node of the invention map as something to buy: its live entity, whether its prerequisites are
// open (decided by the map), and the purchase with everything an unlock refreshes.
class InventionService : public engine::Behaviour {
  public:
    BaseEntity* invention = nullptr;
    bool isInventionReady = false;

    void OnStart() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(invention); }

    void SetReady(bool value) { isInventionReady = value; }
    bool IsReady() const { return isInventionReady; }
    // The live entity of the node's Id, fetched on first use if the node has not had a frame yet.
    BaseEntity* GetInvention();
    bool IsEnoughMoneyToBuy();
    void BuyInvention();
    // Why the node cannot be bought now whatever the money: what it still needs ("Machine still needs
    // Gear"), or that it is bought already; empty when only the money decides.
    std::string WhyNotForSale();

  private:
    const engine::SceneObject& ListsPanel() const;
};

}  // namespace game
