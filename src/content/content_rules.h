/*
 * Gives the validator one function per group of content rules. The content comes in as const and
 * the findings as a list to append to, so the groups can run one after another on the same list.
 */
#pragma once

#include <span>

#include "content/content_finding.h"
#include "content/entity_template.h"
#include "content/scene_settings.h"

// The rule groups that ValidateContent runs; each appends its findings.
namespace game::content_rules {

void CheckEntities(const Catalogue& catalogue, ContentFindings& findings);
void CheckOreChain(const Catalogue& catalogue, ContentFindings& findings);
void CheckRequiredTypes(const Catalogue& catalogue, std::span<const EntityType> requiredTypes,
                        ContentFindings& findings);
void CheckUnlocks(const Catalogue& catalogue, ContentFindings& findings);
void CheckOreRows(const Catalogue& catalogue, const SceneSettings& settings, ContentFindings& findings);
void CheckFactoryLines(const SceneSettings& settings, ContentFindings& findings);

}  // namespace game::content_rules
