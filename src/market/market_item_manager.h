#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/scene_object.h"

namespace game {

// The market panel's listing: of the pre-built rows below it, shows those of the open entities of one
// kind, cheapest first. The scene builds the rows hidden, so that their first showing comes before
// their first frame.
class MarketItemManager : public engine::Behaviour {
  public:
    engine::Vec3 initialPosition;
    // Each kind button's mark with its kind text: shown while that kind is on display, whoever asked.
    std::vector<std::pair<std::string, engine::SceneObject*>> kindMarks;

    void OnStart() override;

    // type is "ore", "alloy", "simple" or "smart"; any other text shows no row.
    void ShowMarketItems(const std::string& type);
    // The store's own list of the kind, or an empty one.
    const std::vector<engine::SceneObject*>& FindItemsByType(const std::string& type) const;

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        for (auto& [kind, mark] : kindMarks) {
            visitor(mark);
        }
    }
};

}  // namespace game
