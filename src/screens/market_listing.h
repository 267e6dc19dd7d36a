#pragma once

#include <array>
#include <map>

#include "core/entity_type.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "market/market_item_manager.h"
#include "market/slider_controller.h"

namespace game {

struct Catalogue;

// The market kinds, in the order of their buttons and with the text the listing knows them by.
enum MarketKind { kOreKind = 0, kAlloyKind, kSimpleKind, kSmartKind, kMarketKindCount };

// The market: the listing panel with a row for every entity that can be sold, and the row of kind
// buttons shown above the sell slider while the market is open.
struct MarketListing {
    MarketItemManager* manager = nullptr;
    std::map<EntityType, engine::Button*> rows;
    engine::SceneObject* kindsPanel = nullptr;
    std::array<engine::Button*, kMarketKindCount> kinds{};
};

// Rows hand their entity to the slider. The rows are made hidden, so that their first showing, by the
// listing, comes before their first frame.
MarketListing BuildMarketListing(engine::Scene& scene, engine::SceneObject& panel,
                                 engine::SceneObject& canvas, const Catalogue& catalogue,
                                 SliderController& slider);

}  // namespace game
