#pragma once

#include "core/base_entity.h"
#include "engine/scene_object.h"

namespace game {

// The live entity named by the entity tag on the object itself, or null (logged) when there is none.
BaseEntity* TaggedEntity(const engine::SceneObject& object);

}  // namespace game
