/*
 * Draws the interface's pictures in code and hands them out as one shared set. Each picture is
 * painted onto its own canvas and named through Finish; later shapes lie over earlier ones, so the
 * order of calls matters to the result. Controls draws the whole set on its first call and returns
 * the same one afterwards. Apart from the splash, the art is white or a shade of it.
 */
#include "scene/art/control_art.h"

#include <cmath>

#include "scene/art/painter.h"

namespace game::art {

namespace {

const engine::Color kWhite = engine::Color::White();
constexpr int kIcon = 96;

engine::PictureRef Panel() {
    Painter p(64, 64);
    p.RoundedRect(0, 0, 64, 64, 20, kWhite);
    return p.Finish("panel", 22);
}

engine::PictureRef Pill() {
    Painter p(96, 48);
    // The radius is half the height of 48, which makes both ends full half circles.
    p.RoundedRect(0, 0, 96, 48, 24, kWhite);
    return p.Finish("pill", 24);
}

engine::PictureRef CircleArt() {
    Painter p(kIcon, kIcon);
    p.Circle(48, 48, 46, kWhite);
    return p.Finish("circle");
}

engine::PictureRef Triangle() {
    Painter p(64, 40);
    p.Polygon({{4, 38}, {32, 4}, {60, 38}}, kWhite);
    return p.Finish("triangle");
}

engine::PictureRef Glow() {
    Painter p(128, 128);
    // Radii run from 60 down to 5. The faint layers add up inwards: the rim has one, the centre
    // all 12, so the glow fades outwards.
    for (int i = 12; i >= 1; --i) {
        p.Circle(64, 64, static_cast<float>(i) * 5.0f, kWhite.WithAlpha(0.09f));
    }
    return p.Finish("glow");
}

void SpeakerBody(Painter& p) {
    p.RoundedRect(14, 36, 20, 24, 3, kWhite);
    p.Polygon({{30, 38}, {54, 18}, {54, 78}, {30, 58}}, kWhite);
}

engine::PictureRef Speaker(bool on) {
    Painter p(kIcon, kIcon);
    SpeakerBody(p);
    if (on) {
        // Both rings are centred on the middle of the cone's wide edge, x 54 between y 18 and 78.
        p.Ring(54, 48, 16, 6, kWhite);
        p.Ring(54, 48, 30, 6, kWhite);
    } else {
        p.Line({62, 34}, {86, 62}, 8, kWhite);
        p.Line({86, 34}, {62, 62}, 8, kWhite);
    }
    return p.Finish(on ? "speaker" : "speaker_off");
}

engine::PictureRef Note(bool on) {
    Painter p(kIcon, kIcon);
    p.Circle(30, 72, 13, kWhite);
    p.Circle(70, 64, 13, kWhite);
    // Each stem stands 11 to the right of its head's centre, inside the radius of 13, so the two
    // join.
    p.Line({41, 72}, {41, 20}, 7, kWhite);
    p.Line({81, 64}, {81, 12}, 7, kWhite);
    p.Polygon({{38, 18}, {84, 8}, {84, 24}, {38, 34}}, kWhite);
    if (!on) {
        p.Line({12, 12}, {88, 88}, 8, kWhite);
    }
    return p.Finish(on ? "note" : "note_off");
}

engine::PictureRef Lightning() {
    Painter p(kIcon, kIcon);
    p.Polygon({{56, 4}, {20, 54}, {46, 54}, {36, 92}, {76, 38}, {50, 38}}, kWhite);
    return p.Finish("lightning");
}

engine::PictureRef Coins() {
    Painter p(kIcon, kIcon);
    for (int i = 0; i < 3; ++i) {
        // Coins sit at y 70, 54 and 38. The grey shape ends at y + 10 and the white one at y + 4,
        // which leaves a 6 pixel edge beyond each face.
        const float y = 70.0f - static_cast<float>(i) * 16.0f;
        p.RoundedRect(18, y - 10, 60, 20, 10, Darker(kWhite, 0.25f));
        p.RoundedRect(18, y - 14, 60, 18, 9, kWhite);
    }
    return p.Finish("coins");
}

engine::PictureRef Cog() {
    Painter p(kIcon, kIcon);
    for (int i = 0; i < 8; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 4.0f;
        const engine::Vec2 dir{std::cos(a), std::sin(a)};
        p.Line(engine::Vec2{48, 48} + dir * 24, engine::Vec2{48, 48} + dir * 42, 14, kWhite);
    }
    p.Ring(48, 48, 22, 16, kWhite);
    return p.Finish("cog");
}

engine::PictureRef Cross() {
    Painter p(kIcon, kIcon);
    p.Line({22, 22}, {74, 74}, 12, kWhite);
    p.Line({74, 22}, {22, 74}, 12, kWhite);
    return p.Finish("cross");
}

engine::PictureRef Plus(bool vertical) {
    Painter p(kIcon, kIcon);
    p.Line({18, 48}, {78, 48}, 14, kWhite);
    if (vertical) {
        p.Line({48, 18}, {48, 78}, 14, kWhite);
    }
    return p.Finish(vertical ? "plus" : "minus");
}

engine::PictureRef Lock() {
    Painter p(kIcon, kIcon);
    p.Ring(48, 36, 18, 9, kWhite);
    // The body starts at y 40 and covers the lower part of the ring, leaving an arch.
    p.RoundedRect(20, 40, 56, 44, 8, kWhite);
    return p.Finish("lock");
}

engine::PictureRef Pickaxe() {
    Painter p(kIcon, kIcon);
    p.Line({28, 84}, {70, 30}, 10, kWhite);
    p.Polygon({{20, 30}, {52, 10}, {86, 18}, {88, 30}, {54, 22}, {26, 38}}, kWhite);
    return p.Finish("pickaxe");
}

engine::PictureRef Scales() {
    Painter p(kIcon, kIcon);
    p.Line({48, 14}, {48, 82}, 7, kWhite);
    p.Line({16, 28}, {80, 28}, 6, kWhite);
    p.Polygon({{6, 58}, {30, 58}, {18, 30}}, kWhite.WithAlpha(0.9f));
    p.Polygon({{66, 58}, {90, 58}, {78, 30}}, kWhite.WithAlpha(0.9f));
    p.RoundedRect(28, 80, 40, 8, 4, kWhite);
    return p.Finish("scales");
}

engine::PictureRef Splash() {
    Painter p(256, 256);
    p.Circle(128, 128, 120, {0.95f, 0.70f, 0.25f, 1});
    // The smaller dark disc leaves a 20 pixel rim of the first one.
    p.Circle(128, 128, 100, {0.18f, 0.20f, 0.28f, 1});
    p.Polygon({{70, 170}, {100, 96}, {128, 130}, {156, 80}, {190, 170}}, {0.95f, 0.70f, 0.25f, 1});
    p.Circle(156, 80, 10, {1, 0.9f, 0.6f, 1});
    return p.Finish("splash");
}

}  // namespace

const ControlArt& Controls() {
    // The order must match the fields of ControlArt: these are all pictures, so two swapped
    // entries would compile and show the wrong icon.
    static const ControlArt art{Panel(),       Pill(),         CircleArt(), Triangle(),  Glow(),
                                Speaker(true), Speaker(false), Note(true),  Note(false), Lightning(),
                                Coins(),       Cog(),          Cross(),     Plus(true),  Plus(false),
                                Lock(),        Pickaxe(),      Scales(),    Splash()};
    return art;
}

}  // namespace game::art
