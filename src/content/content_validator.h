#pragma once

#include <span>

#include "content/content_finding.h"
#include "content/entity_template.h"
#include "content/scene_settings.h"

namespace game {

// Checks what the game relies on beyond the field types the loaders check: recipes of matching lengths,
// positive cycles and yields, references to types that have templates, an ore chain without loops,
// prerequisites without circles, every entity openable by some sequence of purchases, ore rows and factory
// lines that fit the catalogue, and a template for each of `requiredTypes`.
ContentFindings ValidateContent(const Catalogue& catalogue, const SceneSettings& settings,
                                std::span<const EntityType> requiredTypes);

}  // namespace game
