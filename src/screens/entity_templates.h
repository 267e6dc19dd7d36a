#pragma once

#include <vector>

#include "content/entity_template.h"
#include "engine/scene.h"

namespace game {

// Turns the catalogue into entity templates on the scene's template shelf, in catalogue order: one
// object each, named after its type, carrying the one kind behaviour with the catalogue's values.
std::vector<engine::SceneObject*> MakeEntityTemplates(engine::Scene& scene, const Catalogue& catalogue);

}  // namespace game
