#pragma once

#include "content/entity_template.h"
#include "engine/scene.h"

namespace game {

// The item a factory slot shows while it makes a product: its picture and name, the clock and progress
// of its cycle, and its ingredients' stock against one batch. One is made hidden per product in the
// line's container; the line places it, parks it and clones it as the player chooses.
engine::SceneObject& BuildPlacedItem(engine::Scene& scene, engine::SceneObject& container,
                                     const EntityTemplateData& product, const Catalogue& catalogue);

}  // namespace game
