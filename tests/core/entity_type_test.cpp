#include "core/entity_type.h"

#include <gtest/gtest.h>

namespace game {

TEST(EntityType, NumbersAreTheStoredOnes) {
    const std::pair<EntityType, int> cases[] = {
        {EntityType::Copper, 0},       {EntityType::Silicon, 10},     {EntityType::Tungsten, 81},
        {EntityType::Steel, 83},       {EntityType::PaddleWheel, 98}, {EntityType::Software, 149},
        {EntityType::Printing3D, 200}, {EntityType::None, 201},       {EntityType::GPS, 203},
    };
    for (const auto& [type, number] : cases) {
        EXPECT_EQ(static_cast<int>(type), number) << EntityTypeName(type);
    }
    EXPECT_EQ(AllEntityTypes().size(), 84u);
}

TEST(EntityType, NamesRoundTripAndUnnamedNumbersAreRejected) {
    for (EntityType type : AllEntityTypes()) {
        EXPECT_EQ(EntityTypeFromName(EntityTypeName(type)), type);
        EXPECT_EQ(EntityTypeFromNumber(static_cast<int>(type)), type);
    }
    EXPECT_EQ(EntityTypeFromNumber(11), std::nullopt);
    EXPECT_EQ(EntityTypeFromNumber(148), std::nullopt);
    EXPECT_EQ(EntityTypeName(static_cast<EntityType>(50)), "50");
}

}  // namespace game
