/*
 * Parses the catalogue's JSON text into entity templates, collecting findings rather than stopping
 * at the first problem. ParseCatalogue checks the root, reads the starting money and hands the
 * list to ReadEntities, which reads each entry's identity, then its common fields, then those of
 * its kind. All readers add to the same findings. An entry without a valid type and kind, or with
 * a type already seen, is left out; other findings do not remove an entry, so a caller has to look
 * at the findings as well as the catalogue.
 */
#include "content/catalogue_loader.h"

#include <map>

#include <nlohmann/json.hpp>

#include "content/json_field_reader.h"

namespace game {

namespace {

using nlohmann::json;

const std::string kSource(kCatalogueFileName);

std::string KindOwner(EntityKind kind) {
    return "the " + std::string(EntityKindName(kind)) + " kind";
}

// The type and kind that make an entry a template at all; reports and returns false when either fails.
bool ReadIdentity(JsonFieldReader& reader, EntityTemplateData& entity) {
    std::string kindName;
    // Both fields are read before either result is tested, so an entry that lacks both gets both
    // reported.
    const bool hasType = reader.ReadType("type", entity.entityType, Presence::Required, false);
    const bool hasKind = reader.ReadText("kind", kindName, Presence::Required);
    if (hasType) {
        // From here on findings name the entry by its type instead of its place in the list.
        reader.SetEntry(EntityTypeName(entity.entityType));
    }
    if (!hasKind) {
        return false;
    }
    const auto kind = EntityKindFromName(kindName);
    if (!kind) {
        reader.Report("kind", "\"" + kindName +
                                  "\" is not a kind (Ore, Alloy, SimpleProduct, SmartProduct or Invention)");
        return false;
    }
    entity.kind = *kind;
    return hasType;
}

void ReadCommonFields(JsonFieldReader& reader, EntityTemplateData& entity) {
    // Emptiness is tested only after a successful read, so a missing label is not reported twice.
    if (reader.ReadText("labelName", entity.labelName, Presence::Required) && entity.labelName.empty()) {
        reader.Report("labelName", "must not be empty: it is shown on rows and in messages");
    }
    reader.ReadUint64("price", entity.price, Presence::Optional);
    reader.ReadUint64("openPrice", entity.openPrice, Presence::Optional);
    reader.ReadInt32("currentCount", entity.currentCount, Presence::Optional);
    reader.ReadBool("isOpen", entity.isOpen, Presence::Optional);
    reader.ReadInt32("times", entity.times, Presence::Optional);
    reader.ReadInt32("minedCountPerCycle", entity.minedCountPerCycle, Presence::Optional);
    reader.ReadFloat("timePerCycle", entity.timePerCycle, Presence::Optional);
}

void ReadKindFields(JsonFieldReader& reader, EntityTemplateData& entity) {
    // An ore has no recipe: ingredients or parents given for one stay unread and are left for
    // ReportUnreadFields.
    if (entity.kind == EntityKind::Ore) {
        reader.ReadType("nextEntityType", entity.nextEntityType, Presence::Optional, true);
        return;
    }
    reader.ReadTypeList("ingredients", entity.ingredients, Presence::Optional);
    reader.ReadInt32List("ingredientCount", entity.ingredientCount, Presence::Optional);
    reader.ReadTypeList("parents", entity.parents, Presence::Optional);
}

void ReadEntities(const json& list, CatalogueParse& parse) {
    std::map<EntityType, std::size_t> firstIndex;
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonFieldReader reader(list[i], kSource, ElementName("entities", i), parse.findings);
        if (!reader.RequireObject()) {
            continue;
        }
        EntityTemplateData entity;
        const bool identified = ReadIdentity(reader, entity);
        // Read even when the identity failed, so problems in these fields show up in the same
        // pass.
        ReadCommonFields(reader, entity);
        if (!identified) {
            continue;
        }
        ReadKindFields(reader, entity);
        // This has to follow all the reads, or fields not yet read would be reported as unknown.
        reader.ReportUnreadFields(KindOwner(entity.kind));
        // emplace leaves an existing key alone, so the first template wins: with one type at 0 and
        // 4, entry 4 is reported against entities[0] and dropped.
        const auto [first, isNew] = firstIndex.emplace(entity.entityType, i);
        if (!isNew) {
            reader.Report("type", "has a second template (entities[" + std::to_string(i) +
                                      "]); the first is entities[" + std::to_string(first->second) + "]");
            continue;
        }
        parse.catalogue.entities.push_back(std::move(entity));
    }
}

}  // namespace

CatalogueParse ParseCatalogue(std::string_view text) {
    CatalogueParse parse;
    const auto root = ParseRootObject(text, kSource, "catalogue", parse.findings);
    if (root.is_discarded()) {
        return parse;
    }
    // Set once the root has parsed, so it stays true even when fields below turn out faulty.
    parse.isDocument = true;
    JsonFieldReader reader(root, kSource, "catalogue", parse.findings);
    if (reader.ReadDouble("startingMoney", parse.catalogue.startingMoney, Presence::Required) &&
        parse.catalogue.startingMoney < 0.0) {
        reader.Report("startingMoney", "must not be negative");
    }
    if (const json* entities = reader.ReadArray("entities", Presence::Required)) {
        ReadEntities(*entities, parse);
    }
    reader.ReportUnreadFields("the catalogue");
    return parse;
}

}  // namespace game
