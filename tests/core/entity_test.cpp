/*
 * Checks on bare scene objects how an entity guards its stock and which kinds it counts as.
 */
#include <gtest/gtest.h>

#include "core/base_entity.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace game {
namespace {

TEST(BaseEntity, MinusCurrentCountTakesOnlyWhatTheStockHolds) {
    engine::Engine engine;
    auto& ore = engine.GetScene().CreateObject("ore").AddComponent<Ore>();
    ore.SetCurrentCount(5);
    ore.MinusCurrentCount(5);
    EXPECT_EQ(ore.GetCurrentCount(), 0);

    ore.SetCurrentCount(5);
    // Clears the log so the message can only come from the call below. Asking for 6 of 5 takes
    // nothing at all, not the 5 that are there.
    engine::Log::Clear();
    ore.MinusCurrentCount(6);
    EXPECT_EQ(ore.GetCurrentCount(), 5);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Info, "Ошибка в MinusCurrentCount() недостаточно ресурсов"));
}

TEST(BaseEntity, OpenPriceIsMoneyAndKindsAreIsATests) {
    engine::Engine engine;
    engine::SceneObject& object = engine.GetScene().CreateObject("tech");
    auto& invention = object.AddComponent<Invention>();
    invention.openPrice = 1500;
    EXPECT_EQ(invention.GetOpenPrice(), 1500.0);
    // Lookup by a base class finds the invention, while the sibling kind SimpleProduct does not.
    EXPECT_NE(object.GetComponent<Product>(), nullptr);
    EXPECT_EQ(object.GetComponent<SimpleProduct>(), nullptr);
    EXPECT_NE(object.GetComponent<BaseEntity>(), nullptr);
    EXPECT_TRUE(invention.GetIngredients().empty());
    // Compares addresses: the recipe must point to the component's own list, not a copy.
    EXPECT_EQ(RecipeOf(invention).ingredients, &invention.ingredients);
}

}  // namespace
}  // namespace game
