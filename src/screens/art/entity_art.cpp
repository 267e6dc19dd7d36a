/*
 * Paints the picture of each entity on a square canvas and keeps it, so that later requests for
 * the same type share it. EntityPicture looks in a cache guarded by a mutex and, on a miss, has
 * Paint choose by kind: ores and alloys get a shape picked by type, while the other kinds get a
 * badge with a symbol on it. Every picture starts from the one colour EntityColor gives for its
 * type, darkened and lightened for shade and shine. Shapes are laid from back to front, so the
 * order of the drawing calls matters.
 */
#include "screens/art/entity_art.h"

#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include "imaging/icon_font.h"
#include "screens/art/entity_symbols.h"
#include "screens/art/painter.h"

namespace game::art {

namespace {

constexpr int kSize = 128;
// Leaves a margin of (128 - 80) / 2 = 24 around a glyph.
constexpr int kSymbolSize = 80;
constexpr float kPi = 3.14159265f;

// Fixed colours for the types listed. Any other type gives nullopt, which sends EntityColor on to
// work a colour out from the type's number.
std::optional<engine::Color> OreColor(EntityType type) {
    switch (type) {
        case EntityType::Copper:
            return engine::Color{0.85f, 0.50f, 0.25f, 1};
        case EntityType::Iron:
            return engine::Color{0.58f, 0.58f, 0.64f, 1};
        case EntityType::Carbon:
            return engine::Color{0.25f, 0.25f, 0.28f, 1};
        case EntityType::Aluminum:
            return engine::Color{0.80f, 0.83f, 0.88f, 1};
        case EntityType::Oil:
            return engine::Color{0.16f, 0.14f, 0.20f, 1};
        case EntityType::Manganese:
            return engine::Color{0.60f, 0.45f, 0.60f, 1};
        case EntityType::Nickel:
            return engine::Color{0.72f, 0.72f, 0.58f, 1};
        case EntityType::Chrome:
            return engine::Color{0.75f, 0.88f, 0.95f, 1};
        case EntityType::Magnesium:
            return engine::Color{0.90f, 0.88f, 0.76f, 1};
        case EntityType::Lithium:
            return engine::Color{0.92f, 0.62f, 0.70f, 1};
        case EntityType::Silicon:
            return engine::Color{0.42f, 0.48f, 0.66f, 1};
        default:
            return std::nullopt;
    }
}

// Flips points left to right across the canvas: x = 22 becomes 106. The list is taken by value, so
// the caller's own points stay as they are.
std::vector<engine::Vec2> Mirrored(std::vector<engine::Vec2> points) {
    for (auto& point : points) {
        point.x = kSize - point.x;
    }
    return points;
}

// A dark outline, a smaller face inside it, then a shine and a speck. Mirroring gives a second
// silhouette from the same points; every part has to be flipped alike, the speck going from x = 84
// to 44.
void Nugget(Painter& p, engine::Color color, bool mirrored) {
    const std::vector<engine::Vec2> rock{{22, 78},  {34, 40},  {62, 24}, {96, 34},
                                         {110, 70}, {92, 102}, {50, 108}};
    const std::vector<engine::Vec2> face{{30, 76},  {40, 46}, {62, 32}, {90, 40},
                                         {102, 70}, {86, 96}, {52, 100}};
    const std::vector<engine::Vec2> shine{{44, 50}, {62, 38}, {74, 46}, {56, 60}};
    p.Polygon(mirrored ? Mirrored(rock) : rock, Darker(color, 0.35f));
    p.Polygon(mirrored ? Mirrored(face) : face, color);
    p.Polygon(mirrored ? Mirrored(shine) : shine, Lighter(color, 0.45f));
    p.Circle(mirrored ? kSize - 84.0f : 84.0f, 74, 6, Darker(color, 0.2f));
}

// Coal and the like: a few small lumps.
void Lumps(Painter& p, engine::Color color) {
    // The two lower lumps come first, so that the upper one, finished last, rests over them.
    const engine::Vec2 centres[] = {{44, 80}, {84, 82}, {64, 50}};
    for (const engine::Vec2 c : centres) {
        p.Polygon({{c.x - 24, c.y + 8},
                   {c.x - 14, c.y - 18},
                   {c.x + 12, c.y - 22},
                   {c.x + 26, c.y},
                   {c.x + 12, c.y + 22},
                   {c.x - 14, c.y + 20}},
                  Darker(color, 0.3f));
        p.Polygon({{c.x - 16, c.y + 4},
                   {c.x - 8, c.y - 12},
                   {c.x + 10, c.y - 14},
                   {c.x + 18, c.y},
                   {c.x + 8, c.y + 14}},
                  color);
        p.Circle(c.x - 4, c.y - 6, 4, Lighter(color, 0.5f));
    }
}

// Pointed crystals rising from a base; `spikes` of them.
void Crystals(Painter& p, engine::Color color, int spikes) {
    p.RoundedRect(20, 92, 88, 18, 8, Darker(color, 0.45f));
    for (int i = 0; i < spikes; ++i) {
        // Runs from 0 at the left spike to 1 at the right. A lone spike takes the middle, which
        // also avoids dividing by zero.
        const float t = spikes > 1 ? static_cast<float>(i) / static_cast<float>(spikes - 1) : 0.5f;
        const float x = 34 + 60 * t;
        // A smaller y is higher, so the middle is tallest and the ends shortest, and the lean
        // tilts the outer spikes outwards. Three spikes have x = 34, 64 and 94, tops at 44, 18 and
        // 44, and leans of -8, 0 and 8. Two spikes both stand at the ends and so are equally tall.
        const float top = 18 + 26 * std::abs(t - 0.5f) * 2;
        const float lean = (t - 0.5f) * 16;
        p.Polygon({{x - 12, 98},
                   {x - 10 + lean, top + 20},
                   {x + lean, top},
                   {x + 10 + lean, top + 20},
                   {x + 12, 98}},
                  Darker(color, 0.25f));
        p.Polygon({{x - 4, 96},
                   {x - 4 + lean, top + 22},
                   {x + lean, top + 6},
                   {x + 6 + lean, top + 22},
                   {x + 6, 96}},
                  color);
        p.Line({x - 2 + lean, top + 24}, {x - 2, 90}, 3, Lighter(color, 0.5f));
    }
}

void Droplet(Painter& p, engine::Color color) {
    // The triangle's base, 56 wide at y = 66, nearly equals the circle's width at that height,
    // about 55, so the sides run into the round part without a step.
    p.Polygon({{64, 14}, {92, 66}, {36, 66}}, color);
    p.Circle(64, 78, 30, color);
    p.Circle(52, 72, 8, Lighter(color, 0.5f));
}

void Ore(Painter& p, EntityType type, engine::Color color) {
    switch (type) {
        case EntityType::Oil:
            return Droplet(p, color);
        case EntityType::Carbon:
            return Lumps(p, color);
        case EntityType::Chrome:
            return Crystals(p, color, 3);
        case EntityType::Lithium:
            return Crystals(p, color, 2);
        case EntityType::Silicon:
            return Crystals(p, color, 4);
        // These share the nugget with the default case but face the other way, which helps tell
        // them apart. A type not named here still gets a picture, the unmirrored nugget.
        case EntityType::Iron:
        case EntityType::Nickel:
        case EntityType::Magnesium:
            return Nugget(p, color, true);
        default:
            return Nugget(p, color, false);
    }
}

// The y is that of the top edge, and the ingot is 46 high from there. The dark outline goes first,
// then the light top, then the front.
void Ingot(Painter& p, engine::Color color, float y) {
    p.Polygon({{18, y + 46}, {38, y}, {90, y}, {110, y + 46}}, Darker(color, 0.3f));
    p.Polygon({{38, y}, {90, y}, {82, y + 14}, {46, y + 14}}, Lighter(color, 0.4f));
    p.Polygon({{26, y + 42}, {46, y + 14}, {82, y + 14}, {102, y + 42}}, color);
}

// Long bars laid side by side, seen end on.
void Bars(Painter& p, engine::Color color) {
    for (int i = 0; i < 3; ++i) {
        const float y = 30 + 26 * static_cast<float>(i);
        p.RoundedRect(16, y, 96, 20, 6, Darker(color, 0.3f));
        p.RoundedRect(16, y, 90, 14, 5, color);
        p.Circle(106, y + 10, 9, Lighter(color, 0.35f));
    }
}

// A stack of sheets; a woven one shows its weave.
void Sheets(Painter& p, engine::Color color, bool woven) {
    // From the bottom sheet up, so that each overlaps the one beneath. The lower two are darkened
    // by 0.6 and 0.4, and the top one keeps the plain colour.
    for (int i = 2; i >= 0; --i) {
        const float y = 44 + 16 * static_cast<float>(i);
        p.Polygon({{14, y + 34}, {40, y}, {114, y}, {88, y + 34}},
                  i == 0 ? color : Darker(color, 0.2f * i + 0.2f));
    }
    if (woven) {
        for (int k = 0; k < 6; ++k) {
            const float x = 44 + 12 * static_cast<float>(k);
            // These strands slant almost in line with the sheet's left and right edges, so the
            // weave seems to lie flat on it.
            p.Line({x, 46}, {x - 24, 76}, 3, Lighter(color, 0.35f));
            p.Line({30 + 12 * static_cast<float>(k), 50}, {30 + 12 * static_cast<float>(k) + 40, 72}, 2,
                   Darker(color, 0.35f));
        }
    } else {
        p.Line({42, 48}, {100, 48}, 3, Lighter(color, 0.5f));
    }
}

void Pellets(Painter& p, engine::Color color) {
    // Listed from the bottom row to the top, so that the upper pellets overlap the lower ones.
    // Within a pellet, the coloured disc and the highlight shift up and to the left, leaving the
    // shade at the lower right.
    const engine::Vec2 places[] = {{40, 86}, {64, 92}, {88, 86}, {52, 64}, {78, 64}, {64, 40}};
    for (const engine::Vec2 c : places) {
        p.Circle(c.x, c.y, 15, Darker(color, 0.3f));
        p.Circle(c.x - 1, c.y - 2, 12, color);
        p.Circle(c.x - 5, c.y - 6, 4, Lighter(color, 0.6f));
    }
}

// A heap of powder with grains about it.
void Heap(Painter& p, engine::Color color) {
    p.Polygon({{12, 104}, {40, 58}, {64, 40}, {88, 58}, {116, 104}}, Darker(color, 0.3f));
    p.Polygon({{26, 100}, {48, 62}, {64, 50}, {80, 62}, {102, 100}}, color);
    // Four grains lie on the heap; the two at y = 112 lie on the ground beyond its foot at 104.
    for (const engine::Vec2 c : {engine::Vec2{54, 70}, engine::Vec2{74, 82}, engine::Vec2{44, 90},
                                 engine::Vec2{84, 96}, engine::Vec2{18, 112}, engine::Vec2{110, 112}}) {
        p.Circle(c.x, c.y, 3, Lighter(color, 0.4f));
    }
}

void Alloy(Painter& p, EntityType type, engine::Color color) {
    switch (type) {
        case EntityType::AlloySteel:
            // Two ingots: the back one spans y = 26 to 72 and the front one 62 to 108. The back
            // one is darker and painted first, so the front one covers the overlap of 10.
            Ingot(p, Darker(color, 0.2f), 26);
            return Ingot(p, color, 62);
        case EntityType::Tungsten:
            return Bars(p, color);
        case EntityType::Duralumin:
            return Sheets(p, color, false);
        case EntityType::CarbonFiber:
            return Sheets(p, color, true);
        case EntityType::Plastic:
            return Pellets(p, color);
        case EntityType::Powder:
            return Heap(p, color);
        default:
            return Ingot(p, color, 46);
    }
}

// A symbol has a single ink, so its details show only where they break the outline. The threads
// run from x = 48 to 80, past the shank's 54 to 74, for that reason.
void ScrewSymbol(Painter& p, engine::Color ink) {
    p.RoundedRect(40, 26, 48, 16, 5, ink);
    p.Polygon({{54, 42}, {74, 42}, {72, 94}, {64, 104}, {56, 94}}, ink);
    for (int i = 0; i < 5; ++i) {
        const float y = 48 + 10 * static_cast<float>(i);
        p.Line({48, y + 6}, {80, y}, 4, ink);
    }
}

void GearShape(Painter& p, engine::Vec2 c, float radius, int teeth, engine::Color ink) {
    for (int i = 0; i < teeth; ++i) {
        // Teeth are spaced evenly round the full turn. Each starts at 0.7 of the radius, inside
        // the body, and ends 7 beyond the radius: for a radius of 22, from 15.4 to 29.
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(teeth);
        const engine::Vec2 dir{std::cos(angle), std::sin(angle)};
        p.Line(c + dir * radius * 0.7f, c + dir * (radius + 7), 9, ink);
    }
    p.Ring(c.x, c.y, radius * 0.62f, radius * 0.55f, ink);
}

void TransmissionSymbol(Painter& p, engine::Color ink) {
    // The centres are about 43 apart, more than the two radii together (37) but less than the
    // reach of the teeth (29 + 22 = 51), so the gears look meshed.
    GearShape(p, {50, 56}, 22, 9, ink);
    GearShape(p, {84, 82}, 15, 7, ink);
}

void WingSymbol(Painter& p, engine::Color ink) {
    p.Polygon({{22, 76}, {40, 58}, {80, 48}, {108, 50}, {96, 62}, {56, 80}}, ink);
    p.Line({30, 92}, {96, 74}, 4, ink);
}

// A steam locomotive from the side: boiler, chimney with its steam, cab and wheels.
void LocomotiveSymbol(Painter& p, engine::Color ink) {
    p.RoundedRect(30, 54, 50, 24, 10, ink);
    p.Polygon({{38, 56}, {35, 38}, {49, 38}, {46, 56}}, ink);
    p.Circle(48, 30, 6, ink);
    p.Circle(60, 25, 5, ink);
    p.RoundedRect(76, 40, 26, 38, 3, ink);
    p.RoundedRect(24, 76, 80, 7, 3, ink);
    p.Polygon({{26, 78}, {18, 92}, {32, 92}}, ink);
    for (const float x : {42.0f, 64.0f}) {
        p.Circle(x, 90, 9, ink);
    }
    // Larger than the other wheels but centred 2 higher, so all three stand on the same level: 88
    // + 11 = 90 + 9 = 99.
    p.Circle(89, 88, 11, ink);
}

// A wagon: a box on two spoked wheels, with its shaft.
void WagonSymbol(Painter& p, engine::Color ink) {
    p.Polygon({{30, 46}, {104, 46}, {98, 74}, {36, 74}}, ink);
    p.Line({34, 62}, {18, 76}, 5, ink);
    for (const float x : {48.0f, 88.0f}) {
        p.Ring(x, 86, 13, 5, ink);
        p.Line({x - 9, 86}, {x + 9, 86}, 3, ink);
        p.Line({x, 77}, {x, 95}, 3, ink);
    }
}

// A steamer with its screw turning at the stern.
void ScrewSteamerSymbol(Painter& p, engine::Color ink) {
    p.Polygon({{24, 68}, {106, 68}, {94, 88}, {34, 88}}, ink);
    p.RoundedRect(44, 52, 40, 16, 3, ink);
    p.RoundedRect(58, 32, 12, 22, 2, ink);
    p.Circle(30, 96, 4, ink);
    p.Line({30, 96}, {22, 88}, 6, ink);
    p.Line({30, 96}, {38, 104}, 6, ink);
}

void DrawSymbol(Painter& p, DrawnSymbol symbol, engine::Color ink) {
    // There is no default case, so that a compiler can warn when a new symbol is left out.
    switch (symbol) {
        case DrawnSymbol::Screw:
            return ScrewSymbol(p, ink);
        case DrawnSymbol::Transmission:
            return TransmissionSymbol(p, ink);
        case DrawnSymbol::Wing:
            return WingSymbol(p, ink);
        case DrawnSymbol::Locomotive:
            return LocomotiveSymbol(p, ink);
        case DrawnSymbol::Wagon:
            return WagonSymbol(p, ink);
        case DrawnSymbol::ScrewSteamer:
            return ScrewSteamerSymbol(p, ink);
        case DrawnSymbol::None:
            return;
    }
}

std::vector<engine::Vec2> Hexagon(float radius) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees puts corners at the very top and bottom and leaves the sides
        // upright. At radius 62 the corners reach y = 2 and 126, just inside the canvas.
        const float angle = kPi / 6 + kPi / 3 * static_cast<float>(i);
        points.push_back({64 + radius * std::cos(angle), 64 + radius * std::sin(angle)});
    }
    return points;
}

// The badge of a kind: a rounded square for a component, a disc for a product, a hexagon for a
// technology; the same light from above on each.
void Badge(Painter& p, EntityKind kind, engine::Color color) {
    switch (kind) {
        case EntityKind::SimpleProduct:
            // The face is set a little high on its dark base, leaving 4 of it showing above and 8
            // below, which gives the badge its thickness. The disc is offset in the same way.
            p.RoundedRect(6, 6, 116, 116, 26, Darker(color, 0.4f));
            p.RoundedRect(12, 10, 104, 104, 22, color);
            break;
        case EntityKind::SmartProduct:
            p.Circle(64, 64, 60, Darker(color, 0.4f));
            p.Circle(64, 62, 54, color);
            break;
        // Paint sends only three kinds here, so this case is the technology's.
        default:
            p.Polygon(Hexagon(62), Darker(color, 0.4f));
            p.Polygon(Hexagon(55), color);
            break;
    }
    // Shaded before the symbol goes on, so the symbol keeps its even ink.
    p.VerticalShade(0.25f, 0.25f);
}

void Symbol(Painter& p, EntityType type, engine::Color color) {
    const std::optional<EntitySymbol> symbol = SymbolOf(type);
    // A type without a symbol keeps its plain badge, as does one that needs a glyph when there is
    // no shared font.
    if (!symbol) {
        return;
    }
    const engine::Color shadow = Darker(color, 0.7f).WithAlpha(0.55f);
    const engine::Color ink = Lighter(color, 0.85f);
    if (symbol->drawn != DrawnSymbol::None) {
        DrawSymbol(p, symbol->drawn, shadow);
        // The shadow drawn again, lifted, in the light ink: the same outline as the glyphs.
        Painter lifted(kSize, kSize);
        // The drawing functions use fixed coordinates, so the light copy is made on a canvas of
        // its own and moved as a whole when it is laid over the shadow.
        DrawSymbol(lifted, symbol->drawn, ink);
        p.Overlay(lifted, -2, -3);
        return;
    }
    const engine::IconFont* font = engine::IconFont::Shared();
    if (font == nullptr) {
        return;
    }
    // Rendered once and used twice: the shadow lies 2 right and 3 down from the ink, the same
    // offset the drawn symbols have.
    const std::vector<float> coverage = font->Render(symbol->glyph, kSymbolSize);
    const int at = (kSize - kSymbolSize) / 2;
    p.Mask(coverage, kSymbolSize, at + 2, at + 3, shadow);
    p.Mask(coverage, kSymbolSize, at, at, ink);
}

}  // namespace

engine::Color EntityColor(EntityType type) {
    if (const std::optional<engine::Color> ore = OreColor(type)) {
        return *ore;
    }
    // Spread the other types around the colour wheel by number, saturated enough to tell apart.
    const float hue = std::fmod(static_cast<float>(static_cast<int>(type)) * 0.618034f, 1.0f) * 6.0f;
    // The usual conversion from hue to colour, where x is the share of the second channel. For
    // type number 1, hue = 0.618034 * 6 = 3.71, so sector is 3 and x = 0.29, giving about (0.25,
    // 0.44, 0.90). Neighbouring numbers land about 137 degrees apart, and renumbering a type
    // changes its colour.
    const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    // The range of every channel: from m = 0.25 up to c + m = 0.90, so no colour here comes out
    // black or fully bright.
    const float c = 0.65f, m = 0.25f;
    const int sector = static_cast<int>(hue);
    const float rgb[6][3] = {{c, x * c, 0}, {x * c, c, 0}, {0, c, x * c},
                             {0, x * c, c}, {x * c, 0, c}, {c, 0, x * c}};
    return {rgb[sector % 6][0] + m, rgb[sector % 6][1] + m, rgb[sector % 6][2] + m, 1};
}

namespace {

engine::PictureRef Paint(EntityType type, EntityKind kind) {
    Painter p(kSize, kSize);
    const engine::Color color = EntityColor(type);
    switch (kind) {
        case EntityKind::Ore:
            Ore(p, type, color);
            break;
        case EntityKind::Alloy:
            Alloy(p, type, color);
            break;
        case EntityKind::SimpleProduct:
        case EntityKind::SmartProduct:
        case EntityKind::Invention:
            Badge(p, kind, color);
            Symbol(p, type, color);
            break;
    }
    return p.Finish("entity_" + EntityTypeName(type));
}

}  // namespace

engine::PictureRef EntityPicture(EntityType type, EntityKind kind) {
    static std::mutex guard;
    // Keyed by type alone, so the kind passed in the first request settles the picture. Callers
    // must pass the same kind for a type each time.
    static std::map<EntityType, engine::PictureRef> cache;
    {
        const std::lock_guard lock(guard);
        if (auto it = cache.find(type); it != cache.end()) {
            return it->second;
        }
    }
    // Painted outside the lock, so that threads painting different entities do so side by side; of two
    // painting the same one, the first to finish gives the picture both return.
    engine::PictureRef picture = Repaintable([type, kind] { return Paint(type, kind); });
    const std::lock_guard lock(guard);
    // Does not replace an entry already there, so a thread that finishes second drops its own
    // picture and returns the stored one.
    return cache.try_emplace(type, std::move(picture)).first->second;
}

}  // namespace game::art
