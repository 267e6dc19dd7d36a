// Draws the game's icon for desktop menus: a factory under a gear beside a copper nugget.
//
//   icon_maker FILE.png [SIZE]

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "imaging/png_writer.h"
#include "screens/art/painter.h"

namespace {

constexpr engine::Color kSky{0.16f, 0.3f, 0.46f, 1};
constexpr engine::Color kFactory{0.12f, 0.13f, 0.16f, 1};
constexpr engine::Color kWindow{1.0f, 0.78f, 0.3f, 1};
constexpr engine::Color kGear{0.86f, 0.88f, 0.9f, 1};
constexpr engine::Color kCopper{0.85f, 0.5f, 0.25f, 1};

// Drawn on a 256-unit square scaled to the size asked for.
engine::PictureRef DrawIcon(int size) {
    const float u = static_cast<float>(size) / 256.0f;
    game::art::Painter p(size, size);
    p.RoundedRect(8 * u, 8 * u, 240 * u, 240 * u, 44 * u, kSky);
    p.VerticalShade(0.25f, 0.3f);

    // A gear turning above the roof.
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = static_cast<float>(tooth) * 3.14159265f / 4;
        const engine::Vec2 centre{150 * u, 82 * u};
        const engine::Vec2 out{std::cos(angle) * 50 * u, std::sin(angle) * 50 * u};
        p.Line(centre, {centre.x + out.x, centre.y + out.y}, 18 * u, kGear);
    }
    p.Circle(150 * u, 82 * u, 38 * u, kGear);
    p.Circle(150 * u, 82 * u, 15 * u, kSky);

    // The factory: a saw-tooth roof, a chimney and lit windows.
    p.Polygon({{36 * u, 214 * u},
               {36 * u, 150 * u},
               {76 * u, 126 * u},
               {76 * u, 150 * u},
               {116 * u, 126 * u},
               {116 * u, 150 * u},
               {156 * u, 126 * u},
               {156 * u, 150 * u},
               {220 * u, 150 * u},
               {220 * u, 214 * u}},
              kFactory);
    p.RoundedRect(46 * u, 86 * u, 18 * u, 60 * u, 3 * u, kFactory);
    for (int window = 0; window < 4; ++window) {
        p.RoundedRect((50 + 42 * static_cast<float>(window)) * u, 168 * u, 24 * u, 20 * u, 3 * u, kWindow);
    }

    // A copper nugget in front.
    p.Polygon(
        {{168 * u, 222 * u}, {178 * u, 190 * u}, {204 * u, 180 * u}, {228 * u, 196 * u}, {230 * u, 222 * u}},
        kCopper);
    p.Polygon({{180 * u, 200 * u}, {200 * u, 188 * u}, {212 * u, 196 * u}, {190 * u, 206 * u}},
              game::art::Lighter(kCopper, 0.45f));
    return p.Finish("icon");
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (argc < 2 || argc > 3 || size < 16 || size > 1024) {
        std::fputs("usage: icon_maker FILE.png [SIZE, 16 to 1024]\n", stderr);
        return 2;
    }
    return engine::WritePng(argv[1], *DrawIcon(size)) ? 0 : 1;
}
