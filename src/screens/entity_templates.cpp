/*
 * Builds a template object for each catalogue entry and lets the entry's kind pick the behaviour
 * put on it. Fill copies the fields that all kinds share, AddWithRecipe adds the recipe for the
 * four kinds made from ingredients, and ore gets the type that follows it instead.
 */
#include "screens/entity_templates.h"

#include "core/base_entity.h"

namespace game {

namespace {

// Works through the base reference, so one copy serves every kind; a new shared field has to be
// added here to reach the templates.
void Fill(BaseEntity& entity, const EntityTemplateData& data) {
    entity.entityType = data.entityType;
    entity.labelName = data.labelName;
    entity.price = data.price;
    entity.openPrice = data.openPrice;
    entity.currentCount = data.currentCount;
    entity.isOpen = data.isOpen;
    entity.times = data.times;
    entity.minedCountPerCycle = data.minedCountPerCycle;
    entity.timePerCycle = data.timePerCycle;
}

template <class Kind>
Kind& AddWithRecipe(engine::SceneObject& object, const EntityTemplateData& data) {
    Kind& entity = object.AddComponent<Kind>();
    Fill(entity, data);
    entity.ingredients = data.ingredients;
    entity.ingredientCount = data.ingredientCount;
    entity.parents = data.parents;
    return entity;
}

}  // namespace

std::vector<engine::SceneObject*> MakeEntityTemplates(engine::Scene& scene, const Catalogue& catalogue) {
    std::vector<engine::SceneObject*> templates;
    for (const EntityTemplateData& data : catalogue.entities) {
        engine::SceneObject& object = scene.CreateTemplate(EntityTypeName(data.entityType));
        // A new kind needs its own case: without one its object would still be pushed, but with no
        // behaviour on it.
        switch (data.kind) {
            case EntityKind::Ore: {
                Ore& ore = object.AddComponent<Ore>();
                Fill(ore, data);
                ore.nextEntityType = data.nextEntityType;
                break;
            }
            case EntityKind::Alloy:
                AddWithRecipe<Alloy>(object, data);
                break;
            case EntityKind::SimpleProduct:
                AddWithRecipe<SimpleProduct>(object, data);
                break;
            case EntityKind::SmartProduct:
                AddWithRecipe<SmartProduct>(object, data);
                break;
            case EntityKind::Invention:
                AddWithRecipe<Invention>(object, data);
                break;
        }
        templates.push_back(&object);
    }
    return templates;
}

}  // namespace game
