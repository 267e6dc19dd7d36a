/*
 * Checks parsed ore rows and factory lines for values the game could not work with, partly against
 * the catalogue, and appends a finding for each problem without changing the settings. Both public
 * checks work alike: they go through the entries, remember the keys seen, check the values of the
 * first entry for a key, and finally report required keys that never appeared.
 */
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "content/content_rules.h"
#include "content/scene_settings_loader.h"

namespace game::content_rules {

namespace {

void Report(std::string entry, std::string field, std::string message, ContentFindings& findings) {
    findings.push_back(
        {std::string(kSceneSettingsFileName), std::move(entry), std::move(field), std::move(message)});
}

// The yield after the last upgrade whose price is still a finite float; past that no upgrade can be paid.
double LargestReachableYield(const OreRowSettings& row, const EntityTemplateData& ore) {
    // The smaller base makes prices grow most slowly and so allows the most upgrades, which gives
    // an upper bound on the yield. Both bases must be above 1 and the price above 0, or the
    // logarithms below give no usable count.
    const double base = std::min(row.multiplier, row.firstTresholdMultiplier);
    const double priceRoom =
        std::log(static_cast<double>(std::numeric_limits<float>::max()) / static_cast<double>(ore.price));
    // Counts the prices price * base^k that still fit a float, with k starting at 0, hence the
    // added 1. For price 100 and base 1.07 the quotient is about 1243.3, so 1244 upgrades; with
    // growthMultiplier 10 they add 12440 to the yield.
    const double upgrades = std::floor(priceRoom / std::log(base)) + 1.0;
    return static_cast<double>(ore.minedCountPerCycle) + upgrades * static_cast<double>(row.growthMultiplier);
}

void CheckOreRow(const OreRowSettings& row, const Catalogue& catalogue, ContentFindings& findings) {
    const std::string entry = EntityTypeName(row.ore) + " row";
    const auto report = [&](std::string field, std::string message) {
        Report(entry, std::move(field), std::move(message), findings);
    };
    bool basesGrow = true;
    for (const auto& [field, base] : {std::pair{"multiplier", row.multiplier},
                                      std::pair{"firstTresholdMultiplier", row.firstTresholdMultiplier}}) {
        // Written as a negated comparison so that NaN is reported too; the range test on
        // growthTimeMultiplier below does the same.
        if (!(base > 1.0f)) {
            report(field, "must be above 1, or upgrade prices stop growing");
            basesGrow = false;
        }
    }
    if (row.growthMultiplier < 0) {
        report("growthMultiplier", "must not be negative: an upgrade must not lower the yield");
    }
    if (!(row.growthTimeMultiplier >= 0.0f && row.growthTimeMultiplier <= 1.0f)) {
        report("growthTimeMultiplier",
               "must be between 0 and 1: cycles above 1 second are shortened by it, and a larger step could "
               "take "
               "the cycle to 0 or below");
    }
    if (row.minedCountFirstTreshold < 0) {
        report("minedCountFirstTreshold", "must not be negative");
    }
    for (std::size_t i = 0; i < row.speedThresholds.size(); ++i) {
        if (row.speedThresholds[i] < 0.0f) {
            // Each step is compared only with its direct neighbour, and equal steps pass. In 0, 5,
            // 3, 4 the 3 is reported, but the 4 is not, since it is above 3.
            report(ElementName("speedThresholds", i), "must not be negative");
        } else if (i > 0 && row.speedThresholds[i] < row.speedThresholds[i - 1]) {
            report(ElementName("speedThresholds", i),
                   "is below the step before it; the steps would light out of order");
        }
    }
    const auto* ore = catalogue.Find(row.ore);
    // Without an ore template there is no price or starting yield, so the range check below cannot
    // run.
    if (ore == nullptr || ore->kind != EntityKind::Ore) {
        report("ore", EntityTypeName(row.ore) + (ore == nullptr ? " has no template" : " is not an ore"));
        return;
    }
    // These conditions keep the logarithms in LargestReachableYield valid; with no positive
    // growth, upgrades cannot raise the yield anyway.
    if (basesGrow && ore->price > 0 && row.growthMultiplier > 0 &&
        LargestReachableYield(row, *ore) > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        report("growthMultiplier",
               "is so large that upgrades would take minedCountPerCycle past the 32-bit range "
               "before their price leaves the float range");
    }
}

void CheckSlots(const FactoryLineSettings& line, const std::string& entry, ContentFindings& findings) {
    if (line.slots.empty()) {
        Report(entry, "slots", "holds no slot", findings);
    }
    bool closedSeen = false;
    for (std::size_t i = 0; i < line.slots.size(); ++i) {
        const auto& slot = line.slots[i];
        const auto field = ElementName("slots", i);
        if (slot.openPrice < 0) {
            Report(entry, field + ".openPrice", "must not be negative", findings);
        }
        // closedSeen never goes back to false, so for open, closed, open, open both the third and
        // the fourth slot are reported.
        if (slot.isOpen && closedSeen) {
            Report(entry, field + ".isOpen",
                   "is open after a closed slot; slots open in order, and restoring opens the first ones",
                   findings);
        }
        closedSeen = closedSeen || !slot.isOpen;
    }
}

}  // namespace

void CheckOreRows(const Catalogue& catalogue, const SceneSettings& settings, ContentFindings& findings) {
    std::set<EntityType> seen;
    for (const auto& row : settings.oreRows) {
        // Any repeat is reported and its values are left unchecked; the first row for the ore is
        // the one SceneSettings::FindOreRow returns.
        if (!seen.insert(row.ore).second) {
            Report(EntityTypeName(row.ore) + " row", "ore", "is the second row of this ore", findings);
            continue;
        }
        CheckOreRow(row, catalogue, findings);
    }
    // A row with bad values still counts as present here, because its ore entered the set before
    // the values were checked.
    for (const auto& entity : catalogue.entities) {
        if (entity.kind == EntityKind::Ore && seen.count(entity.entityType) == 0) {
            Report(EntityTypeName(entity.entityType) + " row", "",
                   "is missing: every ore needs its upgrade settings", findings);
        }
    }
}

void CheckFactoryLines(const SceneSettings& settings, ContentFindings& findings) {
    std::set<EntityKind> seen;
    for (const auto& line : settings.factoryLines) {
        const auto entry = std::string(EntityKindName(line.makes)) + " line";
        if (line.makes == EntityKind::Ore || line.makes == EntityKind::Invention) {
            Report(entry, "makes",
                   "must be Alloy, SimpleProduct or SmartProduct: only those are made in factories",
                   findings);
            // Left before the kind enters the set, and its slots are not checked.
            continue;
        }
        if (!seen.insert(line.makes).second) {
            Report(entry, "makes", "is the second line of this kind", findings);
            continue;
        }
        CheckSlots(line, entry, findings);
    }
    for (const auto kind : {EntityKind::Alloy, EntityKind::SimpleProduct, EntityKind::SmartProduct}) {
        if (seen.count(kind) == 0) {
            Report(std::string(EntityKindName(kind)) + " line", "", "is missing", findings);
        }
    }
}

}  // namespace game::content_rules
