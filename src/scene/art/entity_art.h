#pragma once

#include "content/entity_template.h"
#include "platform/math.h"
#include "platform/ui/picture.h"

namespace game::art {

// The picture of an entity: a nugget for an ore, an ingot for an alloy, a gear for a component, a
// crate for a finished product and a bulb for a technology, each in the entity's own colour.
engine::PictureRef EntityPicture(EntityType type, EntityKind kind);

// The entity's colour, shared by its picture and its rows.
engine::Color EntityColor(EntityType type);

}  // namespace game::art
