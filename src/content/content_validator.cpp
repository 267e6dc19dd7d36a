/*
 * Runs the rule groups in turn on a single list of findings and returns it. No group's result
 * stops the next, so one call collects the faults of all six, in this order.
 */
#include "content/content_validator.h"

#include "content/content_rules.h"

namespace game {

ContentFindings ValidateContent(const Catalogue& catalogue, const SceneSettings& settings,
                                std::span<const EntityType> requiredTypes) {
    ContentFindings findings;
    content_rules::CheckEntities(catalogue, findings);
    content_rules::CheckOreChain(catalogue, findings);
    content_rules::CheckRequiredTypes(catalogue, requiredTypes, findings);
    content_rules::CheckUnlocks(catalogue, findings);
    content_rules::CheckOreRows(catalogue, settings, findings);
    content_rules::CheckFactoryLines(settings, findings);
    return findings;
}

}  // namespace game
