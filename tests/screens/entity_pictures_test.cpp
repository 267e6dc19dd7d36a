// Every entity of the shipped catalogue has a picture of its own that a player can tell from the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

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

// Glyphs of the icon font that draw one thing in another pose or fill: to a player they are one symbol.
const std::vector<std::vector<std::uint32_t>>& LookAlikeGlyphs() {
    static const std::vector<std::vector<std::uint32_t>> families{
        {0xe8b8, 0xe8b9, 0xf05e, 0xf10c, 0xea3d},          // cogs: settings and its variants
        {0xf10b, 0xea3c},                                  // crossed tools: handyman, construction
        {0xe570, 0xe571, 0xe534, 0xeff8, 0xe56f, 0xe533},  // rail cars seen from the front
        {0xe532, 0xeff5},                                  // one boat, outlined and filled
        {0xea0b, 0xe932, 0xe3e7, 0xec1c},                  // lightning bolts
        {0xe531, 0xeff7, 0xe62c, 0xe613},                  // one car from the front
    };
    return families;
}

// What the interface's own drawn controls show, in the icon font's terms, with their look-alikes.
const std::map<const char*, std::vector<std::uint32_t>>& ControlGlyphs() {
    static const std::map<const char*, std::vector<std::uint32_t>> controls{
        {"settings (sliders)", {0xe429}},
        {"time booster (lightning)", {0xea0b, 0xe932, 0xe3e7, 0xec1c}},
        {"money booster (coins)", {0xf041, 0xe8e0, 0xe263}},
        {"parts tab (nut)", {}},
        {"market tab (scales)", {0xeaf6, 0xeb5f}},
        {"map tab", {0xe55b}},
        {"close", {0xe5cd}},
        {"zoom in, open a slot", {0xe145}},
        {"zoom out", {0xe15b}},
        {"lock", {0xe897}},
        {"mine upgrade", {0xe5d8}},
        {"change a placed item", {0xe8d4}},
        {"music", {0xe405}},
        {"sound effects", {0xe050}},
        {"products tab (parcel)", {0xe1a1}},
    };
    return controls;
}

// Glyphs that a player reads as something none of the game's things is.
const std::map<std::uint32_t, const char*>& MisleadingGlyphs() {
    static const std::map<std::uint32_t, const char*> glyphs{
        {0xea79, "a tractor"}, {0xe570, "a tram"}, {0xe571, "a tram"}, {0xe56f, "an underground train"}};
    return glyphs;
}

TEST(EntityPictures, NoSymbolLooksLikeAnotherEntitysOrAControls) {
    const auto family = [](std::uint32_t glyph) {
        const auto& families = LookAlikeGlyphs();
        for (const auto& members : families) {
            if (std::find(members.begin(), members.end(), glyph) != members.end()) {
                return members.front();
            }
        }
        return glyph;
    };
    std::map<std::uint32_t, std::string> taken;
    for (const auto& [control, glyphs] : ControlGlyphs()) {
        for (std::uint32_t glyph : glyphs) {
            taken.emplace(family(glyph), std::string("the control for ") + control);
        }
    }
    for (const EntityTemplateData& entity : ShippedCatalogue().entities) {
        const auto symbol = SymbolOf(entity.entityType);
        if (!symbol || symbol->drawn != DrawnSymbol::None) {
            continue;  // a drawn symbol is our own shape, which the test above keeps apart
        }
        const auto [at, added] = taken.emplace(family(symbol->glyph), EntityTypeName(entity.entityType));
        EXPECT_TRUE(added) << EntityTypeName(entity.entityType) << " looks like " << at->second;
        if (const auto misleading = MisleadingGlyphs().find(symbol->glyph);
            misleading != MisleadingGlyphs().end()) {
            ADD_FAILURE() << EntityTypeName(entity.entityType) << " is drawn as " << misleading->second;
        }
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
