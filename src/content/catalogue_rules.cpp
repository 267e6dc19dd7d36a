/*
 * Checks a parsed catalogue against rules that its field types cannot express, and appends a
 * finding for each fault rather than stopping at the first. CheckEntities takes the templates one
 * by one, with an EntityReporter per template that fills in the file and entry name. CheckOreChain
 * looks at the links between ores as a whole, and CheckRequiredTypes looks up a given list of
 * types. These three share only the catalogue they read and the list they append to, so none
 * depends on another having run.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "content/catalogue_loader.h"
#include "content/content_rules.h"

namespace game::content_rules {

namespace {

// A name is shown whole on a row and in messages: the longest shipped one has 28 characters, and one of
// thousands would cost seconds a frame to fit into its box.
constexpr std::size_t kMaxLabelCharacters = 48;

// A two-byte letter counts once: of 0xD0 0x9E, the first byte masks to 0xC0 and is counted, the
// second masks to 0x80 and is not.
std::size_t CharacterCount(const std::string& text) {
    // UTF-8: every byte but a continuation byte starts a character.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Keeps a reference to the caller's findings, so it must not outlive them; the entry name is a
// copy, and the entity itself is not kept.
class EntityReporter {
  public:
    EntityReporter(const EntityTemplateData& entity, ContentFindings& findings)
        : entry_(EntityTypeName(entity.entityType)), findings_(findings) {}

    void operator()(std::string field, std::string message) {
        findings_.push_back({std::string(kCatalogueFileName), entry_, std::move(field), std::move(message)});
    }

  private:
    std::string entry_;
    ContentFindings& findings_;
};

// Kinds without a production cycle may leave both values at zero.
void CheckCycleValues(const EntityTemplateData& entity, EntityReporter& report) {
    if (!HasProductionCycle(entity.kind)) {
        return;
    }
    // Written as a negated comparison so that NaN is reported too; `<= 0` would let it pass.
    if (!(entity.timePerCycle > 0.0f)) {
        report("timePerCycle", "must be above 0 for an entity that is mined or produced");
    }
    if (entity.minedCountPerCycle <= 0) {
        report("minedCountPerCycle", "must be above 0, or a finished cycle yields nothing");
    }
}

// The position goes into the field name, as in "ingredients[2]", so the finding points at the
// faulty element. One element can get both findings.
void CheckReferences(const Catalogue& catalogue, const std::vector<EntityType>& types, const char* field,
                     EntityReporter& report) {
    std::set<EntityType> seen;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const EntityType type = types[i];
        if (type == EntityType::None) {
            continue;  // an unreadable name, reported by the loader
        }
        const auto name = EntityTypeName(type);
        if (catalogue.Find(type) == nullptr) {
            report(ElementName(field, i), name + " has no template");
        }
        // The first mention passes and each later one is reported. None was skipped above, so two
        // unreadable names do not count as duplicates.
        if (!seen.insert(type).second) {
            report(ElementName(field, i), name + " is listed twice");
        }
    }
}

// A slot is worth filling only when what it makes fetches more than its ingredients would, sold as they
// are, over the same minutes of its cycle.
void CheckRecipePays(const Catalogue& catalogue, const EntityTemplateData& entity, EntityReporter& report) {
    // A time of zero or less is already reported by CheckCycleValues and would spoil the division
    // below.
    if (!HasProductionCycle(entity.kind) || !(entity.timePerCycle > 0.0f)) {
        return;
    }
    // With a 30 second cycle there are 2 cycles a minute: one unit at price 50 brings 100, while 3
    // ingredients at price 10 would fetch 60, so the recipe pays. Both sides scale by the same
    // rate, so the cycle time changes the figures in the message, not the verdict.
    const double cyclesPerMinute = 60.0 / entity.timePerCycle;
    double ingredientsPerMinute = 0;
    // Stops at the shorter list, because lists of different lengths are reported but still reach
    // this check. An ingredient without a template adds nothing to the sum.
    for (std::size_t i = 0; i < entity.ingredients.size() && i < entity.ingredientCount.size(); ++i) {
        if (const EntityTemplateData* ingredient = catalogue.Find(entity.ingredients[i])) {
            ingredientsPerMinute +=
                static_cast<double>(ingredient->price) * entity.ingredientCount[i] * cyclesPerMinute;
        }
    }
    const double outputPerMinute =
        static_cast<double>(entity.price) * entity.minedCountPerCycle * cyclesPerMinute;
    // Breaking even is a fault as well.
    if (!(outputPerMinute > ingredientsPerMinute)) {
        report("price", "a slot making it sells " + std::to_string(std::llround(outputPerMinute)) +
                            " a minute, but its ingredients would fetch " +
                            std::to_string(std::llround(ingredientsPerMinute)) +
                            " a minute sold as they are; making it must pay more");
    }
}

// Runs for every kind but ores. No fault ends it early, so one run shows all that is wrong with a
// recipe.
void CheckRecipe(const Catalogue& catalogue, const EntityTemplateData& entity, EntityReporter& report) {
    if (entity.ingredientCount.size() != entity.ingredients.size()) {
        report("ingredientCount",
               "has " + std::to_string(entity.ingredientCount.size()) + " values but ingredients has " +
                   std::to_string(entity.ingredients.size()) + "; the two lists are matched by position");
    }
    for (std::size_t i = 0; i < entity.ingredientCount.size(); ++i) {
        if (entity.ingredientCount[i] <= 0) {
            report(ElementName("ingredientCount", i), "must be above 0: a cycle takes that many units");
        }
    }
    CheckReferences(catalogue, entity.ingredients, "ingredients", report);
    CheckReferences(catalogue, entity.parents, "parents", report);
    CheckRecipePays(catalogue, entity, report);
}

// Looks one link ahead only; an ore that names itself passes here and is caught as a loop by
// CheckOreChain.
void CheckNextOre(const Catalogue& catalogue, const EntityTemplateData& ore, EntityReporter& report) {
    if (ore.nextEntityType == EntityType::None) {
        return;
    }
    const auto name = EntityTypeName(ore.nextEntityType);
    const auto* next = catalogue.Find(ore.nextEntityType);
    if (next == nullptr) {
        report("nextEntityType", name + " has no template");
    } else if (next->kind != EntityKind::Ore) {
        report("nextEntityType", name + " is not an ore; the ore chain links ores only");
    }
}

}  // namespace

void CheckEntities(const Catalogue& catalogue, ContentFindings& findings) {
    if (catalogue.entities.empty()) {
        findings.push_back({std::string(kCatalogueFileName), "catalogue", "entities", "holds no template"});
    }
    for (const auto& entity : catalogue.entities) {
        EntityReporter report(entity, findings);
        if (CharacterCount(entity.labelName) > kMaxLabelCharacters) {
            report("labelName", "has " + std::to_string(CharacterCount(entity.labelName)) +
                                    " characters; a name shown on a row has at most " +
                                    std::to_string(kMaxLabelCharacters));
        }
        if (entity.currentCount < 0) {
            report("currentCount", "must not be negative");
        }
        if (entity.times < 0) {
            report("times", "must not be negative: it is the exponent of the next upgrade price");
        }
        CheckCycleValues(entity, report);
        // Price is unsigned, so zero is the only value to refuse.
        if (entity.kind == EntityKind::Ore) {
            if (entity.price == 0) {
                report("price", "must be above 0: an ore's price is also the base cost of its upgrades");
            }
            CheckNextOre(catalogue, entity, report);
        } else {
            CheckRecipe(catalogue, entity, report);
        }
    }
}

// Two passes: the first looks for an open ore and for ores that share a successor, the second for
// loops.
void CheckOreChain(const Catalogue& catalogue, ContentFindings& findings) {
    bool anyOpenOre = false;
    std::map<EntityType, EntityType> previous;
    for (const auto& ore : catalogue.entities) {
        if (ore.kind != EntityKind::Ore) {
            continue;
        }
        anyOpenOre = anyOpenOre || ore.isOpen;
        const auto* next = catalogue.Find(ore.nextEntityType);
        // CheckNextOre reports a successor that has no template or is not an ore, so it is passed
        // over here.
        if (next == nullptr || next->kind != EntityKind::Ore) {
            continue;
        }
        // emplace keeps the first ore seen for a successor. If two ores name the same next one,
        // the finding goes to the later ore and names the earlier.
        const auto [first, isNew] = previous.emplace(ore.nextEntityType, ore.entityType);
        if (!isNew) {
            EntityReporter report(ore, findings);
            report("nextEntityType", EntityTypeName(ore.nextEntityType) + " already follows " +
                                         EntityTypeName(first->second) +
                                         "; an ore has one place in the chain");
        }
    }
    if (!anyOpenOre) {
        findings.push_back({std::string(kCatalogueFileName), "catalogue", "entities",
                            "no ore is open at the start, so a new game cannot mine anything"});
    }
    // Walk the chain from every ore; a walk that comes back to an ore it passed would never end in the list.
    std::set<EntityType> reported;
    for (const auto& start : catalogue.entities) {
        if (start.kind != EntityKind::Ore || reported.count(start.entityType) > 0) {
            continue;
        }
        // The ores passed on this walk, in order; a repeat in it is what proves a loop.
        std::vector<EntityType> path;
        const EntityTemplateData* ore = &start;
        while (ore != nullptr && ore->kind == EntityKind::Ore) {
            const auto loopStart = std::find(path.begin(), path.end(), ore->entityType);
            // The loop may begin after the start: a walk 1, 2, 3 and back to 2 has path 1, 2, 3
            // and gives "2 -> 3 -> 2". Ore 1 only leads in and is not marked as reported.
            if (loopStart != path.end()) {
                std::string loop;
                for (auto it = loopStart; it != path.end(); ++it) {
                    loop += EntityTypeName(*it) + " -> ";
                    reported.insert(*it);
                }
                // The last ore on the path holds the link that closes the loop, so the finding
                // goes there. Find cannot give null, since each type on the path came from a
                // template in this catalogue.
                EntityReporter report(*catalogue.Find(path.back()), findings);
                report("nextEntityType", "the ore chain loops: " + loop + EntityTypeName(ore->entityType));
                break;
            }
            // Another ore leading into a loop already reported stops here; otherwise the same loop
            // would be reported again.
            if (reported.count(ore->entityType) > 0) {
                break;
            }
            path.push_back(ore->entityType);
            ore = catalogue.Find(ore->nextEntityType);
        }
    }
}

// The field is left empty because the whole entry is absent.
void CheckRequiredTypes(const Catalogue& catalogue, std::span<const EntityType> requiredTypes,
                        ContentFindings& findings) {
    for (const EntityType type : requiredTypes) {
        if (catalogue.Find(type) == nullptr) {
            findings.push_back({std::string(kCatalogueFileName), EntityTypeName(type), "",
                                "has no template, but the game looks it up by name"});
        }
    }
}

}  // namespace game::content_rules
