#pragma once

#include <string>
#include <vector>

#include "market/market_item_manager.h"
#include "platform/behaviour.h"
#include "platform/scene_object.h"

namespace game {

// Marks the market's kind button whose rows are on display, whoever asked for them: a kind button, or
// the market tab opening on the ores.
class MarketKindMarks : public engine::Behaviour {
  public:
    MarketItemManager* listing = nullptr;
    std::vector<std::string> kinds;           // the kind texts, one for each mark
    std::vector<engine::SceneObject*> marks;  // shown while their kind is on display

    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(listing);
        for (engine::SceneObject*& mark : marks) {
            visitor(mark);
        }
    }
};

}  // namespace game
