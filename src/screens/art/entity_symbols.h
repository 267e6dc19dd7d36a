#pragma once

#include <cstdint>
#include <optional>

#include "core/entity_type.h"

namespace game::art {

// The symbol on a component's, product's or technology's picture: a Material Icons glyph, or one of
// the few shapes the icon set has nothing for, which our own code draws.
enum class DrawnSymbol { None, Screw, Transmission, Wing, Locomotive, Wagon, ScrewSteamer };

struct EntitySymbol {
    std::uint32_t glyph = 0;  // a code point of the icon font, 0 for a drawn symbol
    DrawnSymbol drawn = DrawnSymbol::None;
};

std::optional<EntitySymbol> SymbolOf(EntityType type);

}  // namespace game::art
