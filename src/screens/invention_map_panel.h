#pragma once

#include <map>

#include "content/entity_template.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "inventions/invention_map.h"

namespace game {

// The invention map: a node for every entity bought on it, with its picture, name, price and buy
// button, faint lines to its parents that light up as they become reachable, and the controls to pan
// and zoom it. It opens on the cheapest node ready to buy.
struct InventionMapPanel {
    InventionMap* map = nullptr;
    std::map<EntityType, engine::Button*> nodes;  // their buy buttons
    engine::Button* zoomIn = nullptr;
    engine::Button* zoomOut = nullptr;
};

InventionMapPanel BuildInventionMapPanel(engine::Scene& scene, engine::SceneObject& panel,
                                         const Catalogue& catalogue);

}  // namespace game
