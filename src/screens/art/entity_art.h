#pragma once

#include "content/entity_template.h"
#include "engine/math.h"
#include "engine/widgets/picture.h"

namespace game::art {

// The picture of an entity, in the entity's own colour: ores as lumps, crystals or a drop, alloys as
// ingots, bars, sheets, pellets or a heap, and components, products and technologies as the symbol of
// what they are on a badge of their kind (a rounded square, a disc, a hexagon).
engine::PictureRef EntityPicture(EntityType type, EntityKind kind);

// The entity's colour, shared by its picture and its rows.
engine::Color EntityColor(EntityType type);

}  // namespace game::art
