// Every entity of the shipped catalogue has a picture of its own that a player can tell from the others.
#include <gtest/gtest.h>

#include <map>

#include "content/game_content.h"
#include "imaging/icon_font.h"
#include "screens/art/entity_art.h"
#include "screens/art/entity_symbols.h"
#include "support/shipped_content.h"

namespace game::art {
namespace {

const Catalogue& ShippedCatalogue() {
    return ShippedContent().catalogue;
}

TEST(EntityPictures, NoTwoEntitiesShareAPicture) {
    std::map<std::vector<std::uint32_t>, EntityType> seen;
    ASSERT_EQ(ShippedCatalogue().entities.size(), 83u);
    for (const EntityTemplateData& entity : ShippedCatalogue().entities) {
        const engine::PictureRef picture = EntityPicture(entity.entityType, entity.kind);
        ASSERT_NE(picture, nullptr);
        const auto [at, added] = seen.emplace(picture->pixels, entity.entityType);
        EXPECT_TRUE(added) << EntityTypeName(entity.entityType) << " looks like "
                           << EntityTypeName(at->second);
    }
}

TEST(EntityPictures, EveryMadeThingAndIdeaCarriesASymbolOfItsOwnThatTheIconFontHas) {
    const engine::IconFont* font = engine::IconFont::Shared();
    ASSERT_NE(font, nullptr) << "the icon font is one of the build's packages";
    // Colour alone does not tell two things apart at a glance: no two share a symbol.
    std::map<std::pair<std::uint32_t, DrawnSymbol>, EntityType> seen;
    for (const EntityTemplateData& entity : ShippedCatalogue().entities) {
        if (entity.kind == EntityKind::Ore || entity.kind == EntityKind::Alloy) {
            continue;
        }
        const auto symbol = SymbolOf(entity.entityType);
        ASSERT_TRUE(symbol.has_value()) << EntityTypeName(entity.entityType);
        if (symbol->drawn == DrawnSymbol::None) {
            EXPECT_TRUE(font->HasGlyph(symbol->glyph)) << EntityTypeName(entity.entityType);
        }
        const auto [at, added] = seen.emplace(std::pair{symbol->glyph, symbol->drawn}, entity.entityType);
        EXPECT_TRUE(added) << EntityTypeName(entity.entityType) << " has the symbol of "
                           << EntityTypeName(at->second);
    }
}

TEST(EntityPictures, EveryEntityHasAColourOfItsOwnKindRatherThanPlainWhite) {
    for (const EntityTemplateData& entity : ShippedCatalogue().entities) {
        const engine::Color color = EntityColor(entity.entityType);
        EXPECT_FALSE(color.r > 0.95f && color.g > 0.95f && color.b > 0.95f)
            << EntityTypeName(entity.entityType);
    }
    // These used to be one white gear: each now has a colour of its own.
    const EntityType gears[] = {EntityType::SteamEngine, EntityType::Cutter, EntityType::Gear,
                                EntityType::Wheel, EntityType::Screw};
    for (EntityType a : gears) {
        for (EntityType b : gears) {
            const engine::Color ca = EntityColor(a), cb = EntityColor(b);
            EXPECT_EQ(a == b, ca.r == cb.r && ca.g == cb.g && ca.b == cb.b)
                << EntityTypeName(a) << " and " << EntityTypeName(b);
        }
    }
}

}  // namespace
}  // namespace game::art
