/*
 * Pairs each ingredient of an item with a text label and refreshes those labels every update.
 * BuildIngredients resolves the pairs at start from the entity tag on or above this object,
 * filling ingredientPrefabs and texts in step, so one index serves both. Alternate runs as a
 * routine that only flips isShowHint; OnUpdate reads that flag and writes either the ingredient's
 * name or its stock against the need. Disabling the object stops the routine and enabling it
 * starts one again.
 */
#include "production/ingredients_idicator.h"

#include <algorithm>

#include "core/base_entity.h"
#include "core/storage.h"
#include "engine/log.h"
#include "format/digit_utils.h"

namespace game {

void IngredientsIdicator::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(prefTexts);
    visitor(texts);
    if (ingredientPrefabs.has_value()) {
        for (auto& entry : *ingredientPrefabs) {
            visitor(entry.first);
        }
    }
    for (ShownCount& shown : shown_) {
        shown.entity.VisitReferences(visitor);
    }
}

void IngredientsIdicator::OnStart() {
    if (!ingredientPrefabs.has_value()) {
        BuildIngredients();
    }
    StartRoutine(Alternate());
}

void IngredientsIdicator::OnEnable() {
    if (!isRuning) {
        StartRoutine(Alternate());
    }
}

void IngredientsIdicator::OnDisable() {
    // Stopping a routine from outside does not touch this flag, so it is cleared by hand; left
    // true, it would keep OnEnable from starting the alternation again.
    isRuning = false;
    StopAllRoutines();
}

void IngredientsIdicator::ShowHintForThreeSeconds() {
    StartRoutine(Alternate());
}

void IngredientsIdicator::BuildIngredients() {
    // The list exists from here on, even if a return below leaves it empty. OnUpdate then has
    // nothing to draw instead of logging on every update.
    ingredientPrefabs.emplace();
    texts.clear();
    const Id* tag = GetSceneObject().GetComponentInParent<Id>();
    if (tag == nullptr) {
        engine::Log::Error("IngredientsIdicator: no entity tag on " + GetSceneObject().GetName() +
                           " or above it");
        return;
    }
    Storage& storage = Storage::Instance();
    engine::SceneObject* item = storage.GetPrefabByType(tag->GetEntityType());
    if (item == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
        engine::SceneObject* source = storage.GetPrefabByType(ingredients[i]);
        engine::TextLabel* label = i < prefTexts.size() && prefTexts[i] != nullptr
                                       ? prefTexts[i]->GetComponent<engine::TextLabel>()
                                       : nullptr;
        const std::optional<std::int32_t> need = GetIngredientCountByEntity(*item, ingredients[i]);
        // A scene slip here must not shift the labels against the ingredients they describe.
        if (source == nullptr || label == nullptr || !need.has_value()) {
            engine::Log::Error("IngredientsIdicator: " + EntityTypeName(ingredients[i]) + " of " +
                               EntityTypeName(tag->GetEntityType()) + " is left out");
            continue;
        }
        // Both lists grow together. If the second of three ingredients is left out, the third
        // takes index 1 in both and keeps the label meant for it.
        ingredientPrefabs->emplace_back(source, *need);
        texts.push_back(label);
    }
}

std::optional<std::int32_t> IngredientsIdicator::GetIngredientCountByEntity(engine::SceneObject& item,
                                                                            EntityType ingredient) const {
    const BaseEntity* entity = item.GetComponent<BaseEntity>();
    if (entity == nullptr) {
        return std::nullopt;
    }
    const RecipeView recipe = RecipeOf(*entity);
    if (recipe.Size() == 0) {
        return std::nullopt;
    }
    const auto found = std::find(recipe.ingredients->begin(), recipe.ingredients->end(), ingredient);
    const auto index = static_cast<std::size_t>(found - recipe.ingredients->begin());
    // A failed search gives an index equal to the list's size, so it is ruled out first. The
    // second test covers a shorter count list: with three ingredients and two counts, the third
    // has index 2 and yields no value.
    if (found == recipe.ingredients->end() || index >= recipe.ingredientCount->size()) {
        return std::nullopt;
    }
    return (*recipe.ingredientCount)[index];
}

void IngredientsIdicator::OnUpdate() {
    if (!ingredientPrefabs.has_value()) {
        engine::Log::Info("АХТУНГ ошибка ingredientPrefabs == null");
        return;
    }
    // Once the sizes agree this does nothing, so the cached entities and texts survive from one
    // update to the next.
    shown_.resize(ingredientPrefabs->size());
    for (std::size_t i = 0; i < ingredientPrefabs->size() && i < texts.size(); ++i) {
        const auto& [source, need] = (*ingredientPrefabs)[i];
        const BaseEntity* entity = shown_[i].entity.On(source);
        engine::TextLabel& label = *texts[i];
        if (entity == nullptr) {
            continue;
        }
        if (isShowHint) {
            // Only the text changes here; the label keeps the colour of the last count.
            label.text = entity->GetLabelName();
            continue;
        }
        const std::int32_t have = entity->GetCurrentCount();
        label.text = shown_[i].text.Of({have, need}, [](const std::pair<std::int32_t, std::int32_t>& counts) {
            return DigitUtils::Convert2Currency(counts.first, true) + "/" +
                   DigitUtils::Convert2Currency(counts.second, true);
        });
        // Stock equal to the need is enough: 5 of 5 is green, 4 of 5 takes redColor.
        label.color = label.faceColor = have < need ? redColor : engine::Color::Green();
    }
}

// Started with the hint off, it leaves the counts up for seconds 0 to 3, the names for 3 to 6, the
// counts for 6 to 9 and so on. The loop has no exit of its own; OnDisable ends it.
engine::Routine IngredientsIdicator::Alternate() {
    isRuning = true;
    co_await engine::WaitSeconds(kSwitchSeconds);
    for (;;) {
        isShowHint = true;
        co_await engine::WaitSeconds(kSwitchSeconds);
        isShowHint = false;
        co_await engine::WaitSeconds(kSwitchSeconds);
    }
}

}  // namespace game
