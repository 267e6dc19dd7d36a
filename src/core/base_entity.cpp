/*
 * Takes units out of stock, and gives alloys and products, which declare their recipe lists
 * separately, one common view.
 */
#include "core/base_entity.h"

#include "engine/log.h"

namespace game {

void BaseEntity::MinusCurrentCount(std::int32_t someCount) {
    if (currentCount < someCount) {
        engine::Log::Info("Ошибка в MinusCurrentCount() недостаточно ресурсов");
        return;
    }
    // Widened before negating, since the lowest 32-bit value has no 32-bit opposite.
    currentCount = SaturatingSum(currentCount, -static_cast<std::int64_t>(someCount));
}

// The view points into the entity's own lists and must not outlive it.
RecipeView RecipeOf(const BaseEntity& entity) {
    if (const auto* alloy = dynamic_cast<const Alloy*>(&entity)) {
        return {&alloy->ingredients, &alloy->ingredientCount, &alloy->parents};
    }
    if (const auto* product = dynamic_cast<const Product*>(&entity)) {
        return {&product->ingredients, &product->ingredientCount, &product->parents};
    }
    return {};
}

}  // namespace game
