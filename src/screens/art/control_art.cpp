/*
 * Paints the interface's pictures in code: each painting function opens a canvas, lays shapes on
 * it from back to front and finishes it under a name. Most are white or grey, leaving the colour
 * to a tint, while the emblem, button faces, map nodes and wall carry their own colours. The
 * functions pass through Repaintable into two function-local statics, filled on the first call and
 * shared afterwards. Controls takes its emblem and background from SplashPictures, so
 * SplashPictures must not call Controls in turn. Coordinates start at the top left, with y growing
 * downwards.
 */
#include "screens/art/control_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "screens/art/painter.h"

namespace game::art {

namespace {

const engine::Color kWhite = engine::Color::White();
constexpr int kIcon = 96;

engine::PictureRef Panel() {
    Painter p(64, 64);
    p.RoundedRect(0, 0, 64, 64, 20, kWhite);
    return p.Finish("panel", 22);
}

// The radius of 24 is half the height of 48, which makes each end a full half circle.
engine::PictureRef Pill() {
    Painter p(96, 48);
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
    // Twelve faint discs with radii from 60 down to 5. The centre lies under all twelve and the
    // rim under one, so the spot fades outwards; at 32 from the centre, six discs (35 to 60) still
    // overlap.
    for (int i = 12; i >= 1; --i) {
        p.Circle(64, 64, static_cast<float>(i) * 5.0f, kWhite.WithAlpha(0.09f));
    }
    return p.Finish("glow");
}

// Kept apart from the waves so that the switched-off speaker can show the body alone. The box ends
// at x = 34 and the cone starts at x = 30, an overlap that leaves no seam between them.
void SpeakerBody(Painter& p, engine::Color color) {
    p.RoundedRect(14, 36, 20, 24, 3, color);
    p.Polygon({{30, 38}, {54, 18}, {54, 78}, {30, 58}}, color);
}

void SpeakerWaves(Painter& p, engine::Color color) {
    p.Ring(54, 48, 16, 6, color);
    p.Ring(54, 48, 30, 6, color);
}

// Takes its colour as an argument because it is drawn white as an icon and dark on a badge. Each
// stem stands just inside the right edge of its head, and the slanted beam is wide enough to cover
// the tops of both stems.
void NoteShape(Painter& p, engine::Color color) {
    p.Circle(30, 72, 13, color);
    p.Circle(70, 64, 13, color);
    p.Line({41, 72}, {41, 20}, 7, color);
    p.Line({81, 64}, {81, 12}, 7, color);
    p.Polygon({{38, 18}, {84, 8}, {84, 24}, {38, 34}}, color);
}

engine::PictureRef Speaker(bool on) {
    Painter p(kIcon, kIcon);
    SpeakerBody(p, kWhite);
    if (on) {
        SpeakerWaves(p, kWhite);
    } else {
        // The cross stands to the right of the cone, which ends at x = 54, in the space the waves
        // would fill.
        p.Line({62, 34}, {86, 62}, 8, kWhite);
        p.Line({86, 34}, {62, 62}, 8, kWhite);
    }
    return p.Finish(on ? "speaker" : "speaker_off");
}

engine::PictureRef Note(bool on) {
    Painter p(kIcon, kIcon);
    NoteShape(p, kWhite);
    if (!on) {
        p.Line({12, 12}, {88, 88}, 8, kWhite);
    }
    return p.Finish(on ? "note" : "note_off");
}

// A switched-on setting: the icon cut dark into a rounded square, which covers the switched-off icon
// drawn beneath it.
template <class Shape>
engine::PictureRef Badge(const char* name, Shape shape) {
    Painter p(kIcon, kIcon);
    p.RoundedRect(0, 0, kIcon, kIcon, 24, kWhite);
    // The icon is painted in an opaque dark colour, not left as a hole, because a hole would let
    // the switched-off icon beneath show through.
    shape(p, engine::Color{0.08f, 0.08f, 0.10f, 1});
    return p.Finish(name);
}

engine::PictureRef Lightning() {
    Painter p(kIcon, kIcon);
    p.Polygon({{56, 4}, {20, 54}, {46, 54}, {36, 92}, {76, 38}, {50, 38}}, kWhite);
    return p.Finish("lightning");
}

engine::PictureRef Coins() {
    Painter p(kIcon, kIcon);
    // Stacked from the bottom up, at y = 70, 54 and 38, so that each coin overlaps the one below
    // it. The darker shape goes first and sits lower, which leaves its bottom edge showing as the
    // coin's rim.
    for (int i = 0; i < 3; ++i) {
        const float y = 70.0f - static_cast<float>(i) * 16.0f;
        p.RoundedRect(18, y - 10, 60, 20, 10, Darker(kWhite, 0.25f));
        p.RoundedRect(18, y - 14, 60, 18, 9, kWhite);
    }
    return p.Finish("coins");
}

// Three sliders at different settings: the settings button, which no cog shares with the Gear.
engine::PictureRef Tune() {
    Painter p(kIcon, kIcon);
    // The x of each knob's centre; the knobs are 18 wide, hence the 9 subtracted when they are
    // drawn.
    const float knobs[] = {62, 32, 54};
    for (int i = 0; i < 3; ++i) {
        const float y = 22.0f + 26.0f * static_cast<float>(i);
        p.Line({12, y}, {84, y}, 8, kWhite);
        p.RoundedRect(knobs[i] - 9, y - 13, 18, 26, 6, kWhite);
    }
    return p.Finish("tune");
}

// A film reel turning while a video plays.
engine::PictureRef Reel() {
    Painter p(kIcon, kIcon);
    p.Ring(48, 48, 42, 8, kWhite);
    for (int i = 0; i < 5; ++i) {
        // Five dots, 72 degrees apart. Neighbouring centres are about 26 apart and the dots 18
        // across, so they stay separate.
        const float a = 2 * 3.14159265f * static_cast<float>(i) / 5.0f;
        p.Circle(48 + 22 * std::cos(a), 48 + 22 * std::sin(a), 9, kWhite);
    }
    p.Circle(48, 48, 6, kWhite);
    return p.Finish("reel");
}

engine::PictureRef Cross() {
    Painter p(kIcon, kIcon);
    p.Line({22, 22}, {74, 74}, 12, kWhite);
    p.Line({74, 22}, {22, 74}, 12, kWhite);
    return p.Finish("cross");
}

// The horizontal bar belongs to both signs, so plus and minus match in size and weight.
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
    // Covers the ring from y = 40 down, so that only its upper part is left as the shackle.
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

// The game's emblem: a works with a saw-tooth roof and two smoking chimneys, on a warm disc.
engine::PictureRef Splash() {
    const engine::Color warm{0.95f, 0.70f, 0.25f, 1};
    const engine::Color dark{0.18f, 0.20f, 0.28f, 1};
    Painter p(256, 256);
    p.Circle(128, 128, 120, warm);
    // Leaves a warm rim 16 wide, from radius 104 to 120.
    p.Circle(128, 128, 104, dark);
    // The chimneys reach down to y = 132, below the flat roof line at 126, so they merge with the
    // building painted over their feet in the same colour.
    p.RoundedRect(150, 62, 22, 70, 3, warm);
    p.RoundedRect(184, 80, 20, 52, 3, warm);
    for (const engine::Vec2 puff : {engine::Vec2{164, 50}, engine::Vec2{178, 38}, engine::Vec2{196, 66}}) {
        p.Circle(puff.x, puff.y, 9, Lighter(warm, 0.5f));
    }
    // Each tooth of the roof climbs to the right and then drops straight down: from (52, 120) up
    // to (86, 98), then down to (86, 120).
    p.Polygon({{52, 188},
               {52, 120},
               {86, 98},
               {86, 120},
               {120, 98},
               {120, 120},
               {154, 98},
               {154, 126},
               {204, 126},
               {204, 188}},
              warm);
    // Four windows at x = 64, 100, 136 and 172; the last ends at 194, inside the wall's edge at
    // 204.
    for (int i = 0; i < 4; ++i) {
        p.RoundedRect(64 + 36 * static_cast<float>(i), 140, 22, 20, 3, dark);
    }
    p.RoundedRect(44, 186, 168, 10, 4, warm);
    return p.Finish("splash");
}

engine::PictureRef Ingot() {
    Painter p(kIcon, kIcon);
    p.Polygon({{10, 74}, {26, 36}, {70, 36}, {86, 74}}, kWhite);
    p.Polygon({{26, 36}, {70, 36}, {64, 46}, {32, 46}}, Darker(kWhite, 0.2f));
    return p.Finish("ingot");
}

// A hex nut: the parts, drawn apart from the cog of the Gear.
engine::PictureRef NutIcon() {
    Painter p(kIcon, kIcon);
    std::vector<engine::Vec2> hexagon;
    // The first corner is at angle 0, the point (90, 48), so the nut has corners at its sides and
    // flat edges at top and bottom.
    for (int i = 0; i < 6; ++i) {
        const float a = 3.14159265f / 3.0f * static_cast<float>(i);
        hexagon.push_back({48 + 42 * std::cos(a), 48 + 42 * std::sin(a)});
    }
    p.Polygon(hexagon, kWhite);
    p.Ring(48, 48, 20, 7, Darker(kWhite, 0.35f));
    p.Circle(48, 48, 13, Darker(kWhite, 0.6f));
    return p.Finish("nut");
}

// A parcel tied with tape: finished goods ready to ship.
engine::PictureRef CrateIcon() {
    Painter p(kIcon, kIcon);
    // Lid, left side and right side, each darker than the one before, with narrow gaps between
    // them that read as edges.
    p.Polygon({{48, 10}, {86, 26}, {48, 42}, {10, 26}}, kWhite);
    p.Polygon({{10, 30}, {46, 46}, {46, 88}, {10, 72}}, Darker(kWhite, 0.15f));
    p.Polygon({{86, 30}, {50, 46}, {50, 88}, {86, 72}}, Darker(kWhite, 0.3f));
    // The tape crosses the lid from edge to edge and turns down the right side at (66, 34). Its
    // second piece is darker because that side is in deeper shade.
    p.Line({30, 18}, {66, 34}, 7, Darker(kWhite, 0.45f));
    p.Line({66, 34}, {66, 80}, 7, Darker(kWhite, 0.55f));
    return p.Finish("crate");
}

engine::PictureRef MapIcon() {
    Painter p(kIcon, kIcon);
    p.Polygon({{8, 22}, {34, 12}, {62, 22}, {88, 12}, {88, 74}, {62, 84}, {34, 74}, {8, 84}}, kWhite);
    // The creases run through the outline's inner corners at x = 34 and x = 62, where the sheet
    // folds.
    p.Line({34, 14}, {34, 74}, 4, Darker(kWhite, 0.35f));
    p.Line({62, 22}, {62, 82}, 4, Darker(kWhite, 0.35f));
    p.Circle(48, 44, 7, Darker(kWhite, 0.5f));
    return p.Finish("map");
}

engine::PictureRef ArrowUp() {
    Painter p(kIcon, kIcon);
    p.Polygon({{48, 8}, {86, 50}, {62, 50}, {62, 88}, {34, 88}, {34, 50}, {10, 50}}, kWhite);
    return p.Finish("arrow_up");
}

engine::PictureRef Swap() {
    Painter p(kIcon, kIcon);
    // The lower arrow is the upper one turned half round about the centre (48, 48): (16, 34)
    // becomes (80, 62). Each shaft ends inside its head, so the two join without a gap.
    p.Line({16, 34}, {70, 34}, 9, kWhite);
    p.Polygon({{64, 18}, {86, 34}, {64, 50}}, kWhite);
    p.Line({80, 62}, {26, 62}, 9, kWhite);
    p.Polygon({{32, 46}, {10, 62}, {32, 78}}, kWhite);
    return p.Finish("swap");
}

// A rounded frame of short dashes: the outline of something still to be chosen.
engine::PictureRef DashedPanel() {
    Painter p(96, 96);
    const float inset = 4, side = 88, radius = 20;
    // The length of a side between its rounded corners: 88 - 2 * 20 = 48.
    const float straight = side - 2 * radius;
    // Dashes of 7 with gaps of 5, at t = 0, 12, 24 and 36. One pass draws the same dash on all
    // four sides, which works because the frame is square.
    for (float t = 0; t < straight; t += 12) {
        // With the present sizes the last dash ends at 67, short of the limit of 72; the limit
        // matters if the sizes change, when it keeps a dash out of the corner.
        const float a = inset + radius + t, b = std::min(a + 7, inset + radius + straight);
        p.Line({a, inset}, {b, inset}, 4, kWhite);
        p.Line({a, inset + side}, {b, inset + side}, 4, kWhite);
        p.Line({inset, a}, {inset, b}, 4, kWhite);
        p.Line({inset + side, a}, {inset + side, b}, 4, kWhite);
    }
    for (int corner = 0; corner < 4; ++corner) {
        const float cx = corner % 2 == 0 ? inset + radius : inset + side - radius;
        const float cy = corner < 2 ? inset + radius : inset + side - radius;
        // The angle at which the corner's quarter turn begins. With y growing downwards, the top
        // left corner runs from pi to 1.5 pi, the top right from there to 2 pi, the bottom left
        // from 0.5 pi to pi and the bottom right from 0 to 0.5 pi.
        const float start = 3.14159265f * (corner == 0   ? 1.0f
                                           : corner == 1 ? 1.5f
                                           : corner == 2 ? 0.5f
                                                         : 0.0f);
        for (int step = 0; step < 2; ++step) {
            // Two dashes to a corner, one in each eighth of a turn (0.785 radians). Each is a
            // straight chord of 0.5 radians, about 10 long at radius 20, set in by 0.1 to keep
            // clear of its neighbours.
            const float a0 = start + static_cast<float>(step) * 0.785f + 0.1f;
            const float a1 = a0 + 0.5f;
            p.Line({cx + std::cos(a0) * radius, cy + std::sin(a0) * radius},
                   {cx + std::cos(a1) * radius, cy + std::sin(a1) * radius}, 4, kWhite);
        }
    }
    return p.Finish("dashed_panel", 30);
}

// The dark shape reaches y = 48 and the coloured one over it stops at 44, which leaves a lip 4
// high along the bottom. The lighter strip near the top is painted last.
engine::PictureRef Face(const char* name, engine::Color color) {
    Painter p(96, 48);
    p.RoundedRect(0, 2, 96, 46, 22, Darker(color, 0.35f));
    p.RoundedRect(0, 0, 96, 44, 22, color);
    p.RoundedRect(8, 4, 80, 14, 7, Lighter(color, 0.25f));
    return p.Finish(name, 24);
}

engine::PictureRef NodeGlow() {
    Painter p(160, 160);
    const engine::Color warm{1.0f, 0.72f, 0.28f, 1};
    // Ring widths go from 40 down to 12 around the same circle. The faint layers pile up along
    // that circle and thin out on both sides of it, before the solid ring is laid on top.
    for (int i = 8; i >= 1; --i) {
        p.Ring(80, 80, 62, 8 + static_cast<float>(i) * 4.0f, warm.WithAlpha(0.06f));
    }
    p.Ring(80, 80, 62, 8, warm);
    return p.Finish("node_glow");
}

engine::PictureRef NodeDone() {
    Painter p(160, 160);
    p.Circle(80, 80, 66, {0.20f, 0.30f, 0.40f, 1});
    p.Ring(80, 80, 66, 8, {0.55f, 0.85f, 0.60f, 1});
    return p.Finish("node_done");
}

// Riveted steel plates, dark enough for light text on top.
engine::PictureRef Background() {
    Painter p(216, 384);
    p.Fill({0.105f, 0.115f, 0.145f, 1});
    const engine::Color plate{0.125f, 0.135f, 0.17f, 1};
    const engine::Color rivet{0.17f, 0.18f, 0.22f, 1};
    // The grid fills the canvas exactly: 4 * 54 = 216 across and 8 * 48 = 384 down. Plates of 50
    // by 44 leave seams 4 wide between them and a margin of 2 at the canvas edge.
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 4; ++column) {
            const float x = 2 + static_cast<float>(column) * 54, y = 2 + static_cast<float>(row) * 48;
            p.RoundedRect(x, y, 50, 44, 3, plate);
            // Rivets sit 4 in from each edge of the plate: 50 - 46 = 4 and 44 - 40 = 4.
            for (float rx : {x + 4, x + 46}) {
                for (float ry : {y + 4, y + 40}) {
                    p.Circle(rx, ry, 1.2f, rivet);
                }
            }
        }
    }
    // Shaded last, so that plates, seams and rivets are shaded together.
    p.VerticalShade(0.08f, 0.35f);
    return p.Finish("background");
}

// The picture of a control drawn one of two ways, as a function of no arguments.
template <engine::PictureRef (*Paint)(bool), bool kOn>
engine::PictureRef Switched() {
    // Each pairing of a painter and a state becomes a function of its own, so the state needs no
    // storage.
    return Paint(kOn);
}

}  // namespace

const SplashArt& SplashPictures() {
    static const SplashArt art{Repaintable(Splash), Repaintable(Background)};
    return art;
}

const ControlArt& Controls() {
    // Filled by position, so the order here must be the order of the fields in ControlArt. All
    // fields have the same type, and two entries swapped would still compile and merely show the
    // wrong pictures.
    static const ControlArt art{Repaintable(Panel),
                                Repaintable(Pill),
                                Repaintable(CircleArt),
                                Repaintable(Triangle),
                                Repaintable(Glow),
                                Repaintable(Switched<Speaker, true>),
                                Repaintable(Switched<Speaker, false>),
                                Repaintable(Switched<Note, true>),
                                Repaintable(Switched<Note, false>),
                                Repaintable(Lightning),
                                Repaintable(Coins),
                                Repaintable(Tune),
                                Repaintable(Reel),
                                Repaintable(Cross),
                                Repaintable(Switched<Plus, true>),
                                Repaintable(Switched<Plus, false>),
                                Repaintable(Lock),
                                Repaintable(Pickaxe),
                                Repaintable(Scales),
                                SplashPictures().emblem,
                                Repaintable(Ingot),
                                Repaintable(NutIcon),
                                Repaintable(CrateIcon),
                                Repaintable(MapIcon),
                                Repaintable(ArrowUp),
                                Repaintable(Swap),
                                Repaintable(DashedPanel),
                                Repaintable([] {
                                    return Face("upgrade_ready", {0.30f, 0.66f, 0.36f, 1});
                                }),
                                Repaintable([] {
                                    return Face("upgrade_blocked", {0.34f, 0.36f, 0.41f, 1});
                                }),
                                Repaintable(NodeGlow),
                                Repaintable(NodeDone),
                                SplashPictures().background,
                                Repaintable([] { return Badge("note_badge", NoteShape); }),
                                Repaintable([] {
                                    // Badge takes a single shape, so the body and the waves are
                                    // joined into one here.
                                    return Badge("speaker_badge", [](Painter& p, engine::Color color) {
                                        SpeakerBody(p, color);
                                        SpeakerWaves(p, color);
                                    });
                                })};
    return art;
}

}  // namespace game::art
