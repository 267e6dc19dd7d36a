/*
 * Gives each entity type a colour and draws its picture from it. EntityPicture asks EntityColor
 * for the colour, lets the kind choose one of the shape functions, and keeps the result, so a type
 * is painted once. The shapes work in layers, each covering part of what came before, with shades
 * made by Darker and Lighter. Their coordinates are fixed for a canvas of kSize.
 */
#include "scene/art/entity_art.h"

#include <cmath>
#include <map>

#include "scene/art/painter.h"

namespace game::art {

namespace {

constexpr int kSize = 128;
constexpr float kPi = 3.14159265f;

engine::Color OreColor(EntityType type) {
    switch (type) {
        case EntityType::Copper:
            return {0.85f, 0.50f, 0.25f, 1};
        case EntityType::Iron:
            return {0.58f, 0.58f, 0.64f, 1};
        case EntityType::Carbon:
            return {0.25f, 0.25f, 0.28f, 1};
        case EntityType::Aluminum:
            return {0.80f, 0.83f, 0.88f, 1};
        case EntityType::Oil:
            return {0.16f, 0.14f, 0.20f, 1};
        case EntityType::Manganese:
            return {0.60f, 0.45f, 0.60f, 1};
        case EntityType::Nickel:
            return {0.72f, 0.72f, 0.58f, 1};
        case EntityType::Chrome:
            return {0.75f, 0.88f, 0.95f, 1};
        case EntityType::Magnesium:
            return {0.90f, 0.88f, 0.76f, 1};
        case EntityType::Lithium:
            return {0.92f, 0.62f, 0.70f, 1};
        case EntityType::Silicon:
            return {0.42f, 0.48f, 0.66f, 1};
        default:
            // The blank colour tells EntityColor that the type is not in the table; an ore added
            // without a case here gets a colour from the wheel.
            return {};
    }
}

void Nugget(Painter& p, engine::Color color) {
    const std::vector<engine::Vec2> rock{{22, 78},  {34, 40},  {62, 24}, {96, 34},
                                         {110, 70}, {92, 102}, {50, 108}};
    p.Polygon(rock, Darker(color, 0.35f));
    const std::vector<engine::Vec2> face{{30, 76},  {40, 46}, {62, 32}, {90, 40},
                                         {102, 70}, {86, 96}, {52, 100}};
    // Drawn inside the dark outline, which stays visible as a rim.
    p.Polygon(face, color);
    p.Polygon({{44, 50}, {62, 38}, {74, 46}, {56, 60}}, Lighter(color, 0.45f));
    p.Circle(84, 74, 6, Darker(color, 0.2f));
}

void Droplet(Painter& p, engine::Color color) {
    p.Polygon({{64, 14}, {92, 66}, {36, 66}}, color);
    // At y 66 this circle is about 55 wide, nearly the triangle's base of 56, so the sides run
    // into it without a step.
    p.Circle(64, 78, 30, color);
    p.Circle(52, 72, 8, Lighter(color, 0.5f));
}

void Ingot(Painter& p, engine::Color color) {
    p.Polygon({{18, 92}, {38, 46}, {90, 46}, {110, 92}}, Darker(color, 0.3f));
    p.Polygon({{38, 46}, {90, 46}, {82, 60}, {46, 60}}, Lighter(color, 0.4f));
    // Shares the edge at y 60 with the light top face; the dark shape shows around the rest.
    p.Polygon({{26, 88}, {46, 60}, {82, 60}, {102, 88}}, color);
}

void Gear(Painter& p, engine::Color color) {
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / teeth;
        const engine::Vec2 c{64, 64};
        const engine::Vec2 dir{std::cos(angle), std::sin(angle)};
        p.Line(c + dir * 30, c + dir * 50, 16, Darker(color, 0.2f));
    }
    // Painted after the teeth, so radius 36 hides their inner ends, which start at 30.
    p.Circle(64, 64, 36, color);
    p.Ring(64, 64, 16, 8, Darker(color, 0.35f));
    p.Circle(56, 52, 7, Lighter(color, 0.4f));
}

void Crate(Painter& p, engine::Color color) {
    p.RoundedRect(20, 30, 88, 78, 10, Darker(color, 0.3f));
    p.RoundedRect(26, 36, 76, 66, 8, color);
    p.Line({30, 40}, {98, 98}, 8, Darker(color, 0.25f));
    p.Line({98, 40}, {30, 98}, 8, Darker(color, 0.25f));
    // The lid comes last to cover the top of the box, y 30 to 38.
    p.RoundedRect(20, 20, 88, 18, 6, Lighter(color, 0.25f));
}

void Bulb(Painter& p, engine::Color color) {
    p.Circle(64, 52, 34, color);
    p.Polygon({{44, 70}, {84, 70}, {76, 92}, {52, 92}}, color);
    // The socket keeps a fixed grey whatever the entity's colour.
    p.RoundedRect(50, 92, 28, 18, 5, {0.55f, 0.55f, 0.6f, 1});
    p.Circle(52, 40, 10, Lighter(color, 0.6f));
    p.Line({58, 70}, {64, 56}, 3, Darker(color, 0.4f));
    p.Line({64, 56}, {70, 70}, 3, Darker(color, 0.4f));
}

}  // namespace

engine::Color EntityColor(EntityType type) {
    const engine::Color ore = OreColor(type);
    if (ore.a > 0) {
        return ore;
    }
    // Spread the other types around the colour wheel by number, saturated enough to tell apart.
    const float hue = std::fmod(static_cast<float>(static_cast<int>(type)) * 0.618034f, 1.0f) * 6.0f;
    // The number 20 gives 12.36, of which 0.36 times 6 is hue 2.16. That is sector 2 with x 0.16,
    // so the channels are 0, 0.65 and 0.11, and adding m gives 0.25, 0.90 and 0.36.
    const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    const float c = 0.65f, m = 0.25f;
    const int sector = static_cast<int>(hue);
    const float rgb[6][3] = {{c, x * c, 0}, {x * c, c, 0}, {0, c, x * c},
                             {0, x * c, c}, {x * c, 0, c}, {c, 0, x * c}};
    return {rgb[sector % 6][0] + m, rgb[sector % 6][1] + m, rgb[sector % 6][2] + m, 1};
}

engine::PictureRef EntityPicture(EntityType type, EntityKind kind) {
    static std::map<EntityType, engine::PictureRef> cache;
    // The key is the type alone: the kind counts only at the first request, so callers must pass a
    // type with the same kind each time. The map has no lock.
    if (auto it = cache.find(type); it != cache.end()) {
        return it->second;
    }
    Painter p(kSize, kSize);
    const engine::Color color = EntityColor(type);
    switch (kind) {
        case EntityKind::Ore:
            type == EntityType::Oil ? Droplet(p, color) : Nugget(p, color);
            break;
        case EntityKind::Alloy:
            Ingot(p, color);
            break;
        case EntityKind::SimpleProduct:
            Gear(p, color);
            break;
        case EntityKind::SmartProduct:
            Crate(p, color);
            break;
        case EntityKind::Invention:
            Bulb(p, color);
            break;
    }
    auto picture = p.Finish("entity_" + EntityTypeName(type));
    cache[type] = picture;
    return picture;
}

}  // namespace game::art
