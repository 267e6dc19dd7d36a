/*
 * Finds entities the player could never open. CheckUnlocks first inverts the ore chain, then lets
 * CircleFinder report circular prerequisites, then simulates all possible purchases with
 * OpenableTypes. Whatever is neither opened by the simulation nor already named in a circle gets
 * one finding with the reason. Both the search and the simulation take their prerequisites from
 * PrerequisitesOf, so they agree on what an entity needs.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "content/catalogue_loader.h"
#include "content/content_rules.h"

namespace game::content_rules {

namespace {

// A prerequisite of an alloy or product: a type in its parents or its ingredients.
struct Prerequisite {
    EntityType type;
    // Points to a string literal and becomes the field name of the finding.
    const char* field;
};

std::vector<Prerequisite> PrerequisitesOf(const EntityTemplateData& entity) {
    std::vector<Prerequisite> prerequisites;
    const auto add = [&](const std::vector<EntityType>& types, const char* field) {
        for (const auto type : types) {
            if (type != EntityType::None) {  // None stands for a name the loader could not read
                prerequisites.push_back({type, field});
            }
        }
    };
    // Parents come first, so a type in both lists appears twice and the parents entry is met first
    // when a blocker is reported.
    add(entity.parents, "parents");
    add(entity.ingredients, "ingredients");
    return prerequisites;
}

void Report(const EntityTemplateData& entity, std::string field, std::string message,
            ContentFindings& findings) {
    findings.push_back({std::string(kCatalogueFileName), EntityTypeName(entity.entityType), std::move(field),
                        std::move(message)});
}

// Depth-first search over the prerequisites; a prerequisite still on the search path closes a circle.
class CircleFinder {
  public:
    CircleFinder(const Catalogue& catalogue, ContentFindings& findings)
        : catalogue_(catalogue), findings_(findings) {}

    // Starts from every entity because prerequisites need not connect them all. Marks stay set
    // after a run, so one finder serves for one call.
    std::set<EntityType> FindAll() {
        for (const auto& entity : catalogue_.entities) {
            Visit(entity);
        }
        return inCircle_;
    }

  private:
    // A type missing from marks_ has not been visited yet.
    enum class Mark { OnPath, Done };

    void Visit(const EntityTemplateData& entity) {
        if (marks_.count(entity.entityType) > 0) {
            return;
        }
        // Marked before the recursion, so a path leading back here is recognised as a circle
        // instead of recursing forever.
        marks_[entity.entityType] = Mark::OnPath;
        path_.push_back(entity.entityType);
        for (const auto& prerequisite : PrerequisitesOf(entity)) {
            const auto* next = catalogue_.Find(prerequisite.type);
            // A type without a template has no prerequisites to follow; CheckUnlocks reports the
            // entity that needs it.
            if (next == nullptr) {
                continue;
            }
            const auto mark = marks_.find(prerequisite.type);
            if (mark == marks_.end()) {
                // An entity that lists itself also lands here, as it is on the path by now.
                Visit(*next);
            } else if (mark->second == Mark::OnPath) {
                ReportCircle(entity, prerequisite);
            }
        }
        path_.pop_back();
        marks_[entity.entityType] = Mark::Done;
    }

    void ReportCircle(const EntityTemplateData& entity, const Prerequisite& closing) {
        std::string circle;
        // Only the path from the closing type onwards is the circle. With Steel, Engine, CarI on
        // the path and CarI needing Engine, the text reads "Engine needs CarI needs Engine"; Steel
        // merely leads into it and is not added to inCircle_.
        const auto start = std::find(path_.begin(), path_.end(), closing.type);
        for (auto it = start; it != path_.end(); ++it) {
            circle += EntityTypeName(*it) + " needs ";
            inCircle_.insert(*it);
        }
        circle += EntityTypeName(closing.type);
        Report(entity, closing.field,
               "prerequisites go round in a circle (" + circle + "), so none of them can ever be opened",
               findings_);
    }

    const Catalogue& catalogue_;
    ContentFindings& findings_;
    std::map<EntityType, Mark> marks_;
    std::vector<EntityType> path_;
    std::set<EntityType> inCircle_;
};

bool IsOpen(const std::set<EntityType>& open, EntityType type) {
    return open.count(type) > 0;
}

// Plays every purchase the rules allow until nothing more can be bought: an ore once the ore before it in the
// chain is open, an alloy or product once all its parents and ingredients are open. Money is no limit, since
// selling ore earns without end.
std::set<EntityType> OpenableTypes(const Catalogue& catalogue,
                                   const std::map<EntityType, EntityType>& previousOre) {
    std::set<EntityType> open;
    for (const auto& entity : catalogue.entities) {
        if (entity.isOpen) {
            open.insert(entity.entityType);
        }
    }
    // Repeats full passes because an entity may be listed before what it needs. With Copper open
    // and the chain Copper, Iron, Carbon listed backwards, the first pass opens Iron, the second
    // Carbon, and the third changes nothing and ends the loop. It must end, since the set only
    // grows.
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& entity : catalogue.entities) {
            if (IsOpen(open, entity.entityType)) {
                continue;
            }
            bool buyable = false;
            if (entity.kind == EntityKind::Ore) {
                const auto previous = previousOre.find(entity.entityType);
                buyable = previous != previousOre.end() && IsOpen(open, previous->second);
            } else {
                const auto prerequisites = PrerequisitesOf(entity);
                // With no prerequisites this is true, so such an alloy or product opens in the
                // first pass.
                buyable = std::all_of(prerequisites.begin(), prerequisites.end(), [&](const Prerequisite& p) {
                    return catalogue.Find(p.type) != nullptr && IsOpen(open, p.type);
                });
            }
            if (buyable) {
                open.insert(entity.entityType);
                changed = true;
            }
        }
    }
    return open;
}

// Completes a sentence ending in "which"; meant for types already known not to be open.
std::string NeverOpenReason(const Catalogue& catalogue, EntityType type) {
    return catalogue.Find(type) == nullptr ? " has no template" : " can never be opened";
}

}  // namespace

void CheckUnlocks(const Catalogue& catalogue, ContentFindings& findings) {
    std::map<EntityType, EntityType> previousOre;
    for (const auto& entity : catalogue.entities) {
        if (entity.kind == EntityKind::Ore && entity.nextEntityType != EntityType::None) {
            // When two ores lead to the same next ore, emplace keeps the first one in catalogue
            // order.
            previousOre.emplace(entity.nextEntityType, entity.entityType);
        }
    }
    const auto inCircle = CircleFinder(catalogue, findings).FindAll();
    const auto open = OpenableTypes(catalogue, previousOre);
    for (const auto& entity : catalogue.entities) {
        // Members of a reported circle are skipped, so they do not get a second finding for the
        // same cause.
        if (IsOpen(open, entity.entityType) || inCircle.count(entity.entityType) > 0) {
            continue;
        }
        if (entity.kind == EntityKind::Ore) {
            const auto previous = previousOre.find(entity.entityType);
            Report(entity, "",
                   previous == previousOre.end()
                       ? "no ore's nextEntityType leads to it, so it can never be bought"
                       : "follows " + EntityTypeName(previous->second) +
                             " in the ore chain, which can never be opened",
                   findings);
            continue;
        }
        for (const auto& prerequisite : PrerequisitesOf(entity)) {
            if (!IsOpen(open, prerequisite.type)) {
                Report(entity, prerequisite.field,
                       "can never be opened: it needs " + EntityTypeName(prerequisite.type) + ", which" +
                           NeverOpenReason(catalogue, prerequisite.type),
                       findings);
                // One blocker is enough to explain the entity. There is always one, since an
                // entity whose prerequisites were all open would have been opened.
                break;
            }
        }
    }
}

}  // namespace game::content_rules
