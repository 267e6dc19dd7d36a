/*
 * Paints shapes, text masks and other painters into a grid of float colours, then packs the grid
 * into a picture of 32-bit pixels. The geometric shapes hand Shade a bounding box and a function
 * that gives the coverage at a pixel centre; Shade, the masks and Overlay all end in Blend, which
 * does the clipping and the alpha arithmetic. Painting order matters, since later calls go over
 * earlier ones. Finish only reads the grid, so a painter can go on after it. Recolored works on
 * finished pictures instead and keeps its results in a cache.
 */
#include "screens/art/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace game::art {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Coverage of a pixel by a shape whose signed distance at the pixel centre is d (negative inside).
float EdgeCoverage(float d) {
    // The edge is a ramp one pixel wide: d = -0.5 gives full coverage, d = 0 gives half and d =
    // 0.5 gives none.
    return Clamp01(0.5f - d);
}

// Rounded to the nearest level without a call into the maths library, which the browser build pays
// for dearly at four channels a pixel.
std::uint8_t Byte(float v) {
    // Adding 0.5 before the cut turns truncation into rounding: 0.5 becomes 127.5 + 0.5 = 128. The
    // clamp keeps the result within 0 to 255, as converting an out-of-range float would be
    // undefined.
    return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

// The distance from the origin; the painter's lengths are a few thousand pixels at most, far from what
// std::hypot guards against at many times its cost.
float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

// t is not clamped: 0 gives a, 1 gives b, and values beyond that overshoot the two colours.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// White takes the colour's own alpha, so the mix changes the brightness and leaves the
// transparency alone.
engine::Color Lighter(engine::Color color, float amount) {
    return Mix(color, engine::Color::White().WithAlpha(color.a), amount);
}
engine::Color Darker(engine::Color color, float amount) {
    return Mix(color, engine::Color::Black().WithAlpha(color.a), amount);
}

engine::PictureRef Recolored(const engine::PictureRef& picture, engine::Color color) {
    if (picture == nullptr) {
        return nullptr;
    }
    using Key = std::tuple<const engine::Picture*, float, float, float, float>;
    // Holding the source keeps its address from being reused by another picture.
    static std::map<Key, std::pair<engine::PictureRef, engine::PictureRef>> made;
    // The key is the picture's address, not its content, together with the exact colour values.
    const Key key{picture.get(), color.r, color.g, color.b, color.a};
    if (auto it = made.find(key); it != made.end()) {
        return it->second.second;
    }
    // Captures the source by shared pointer, so it can run again long after this call, when it
    // serves as the copy's repaint.
    const auto recolor = [picture, color] {
        std::vector<std::uint32_t> pixels = picture->Pixels();
        for (std::uint32_t& pixel : pixels) {
            const std::array<float, 4> channel = {color.r, color.g, color.b, color.a};
            std::uint32_t out = 0;
            for (int i = 0; i < 4; ++i) {
                // Red sits in the top byte and alpha in the lowest, the same layout Finish writes.
                // A byte of 200 under a channel of 0.5 comes out as 100.
                const int shift = 24 - 8 * i;
                const float value =
                    static_cast<float>((pixel >> shift) & 0xff) / 255.0f * Clamp01(channel[i]);
                out |= static_cast<std::uint32_t>(Byte(value)) << shift;
            }
            pixel = out;
        }
        return pixels;
    };
    engine::Picture recolored;
    recolored.name = picture->name + "_recolored";
    recolored.width = picture->width;
    recolored.height = picture->height;
    recolored.pixels = recolor();
    std::copy(std::begin(picture->border), std::end(picture->border), std::begin(recolored.border));
    // The copy can repaint itself only if its source can; otherwise its own pixels are all it has.
    if (picture->repaint) {
        recolored.repaint = recolor;
    }
    auto made_picture = std::make_shared<const engine::Picture>(std::move(recolored));
    made[key] = {picture, made_picture};
    return made_picture;
}

Painter::Painter(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width * height), engine::Color::Clear()) {}

// Puts the colour over the pixel with alpha kept unmultiplied. Calls outside the grid are dropped
// here, so callers may paint past the borders.
void Painter::Blend(int x, int y, engine::Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) {
        return;
    }
    engine::Color& dst = pixels_[static_cast<std::size_t>(y * width_ + x)];
    const float a = color.a * coverage;
    if (a >= 1) {
        dst = color;  // the inside of an opaque shape, most of what is painted
        return;
    }
    // Dividing by the combined alpha keeps the colour true: over a pixel of alpha 0 a half-covered
    // edge keeps the full colour and gets alpha 0.5, without a dark fringe. The check below
    // prevents a division by zero when both alphas are 0.
    const float outA = a + dst.a * (1 - a);
    if (outA <= 0) {
        return;
    }
    dst = {(color.r * a + dst.r * dst.a * (1 - a)) / outA, (color.g * a + dst.g * dst.a * (1 - a)) / outA,
           (color.b * a + dst.b * dst.a * (1 - a)) / outA, outA};
}

template <class Coverage>
void Painter::Shade(float x0, float y0, float x1, float y1, engine::Color color, const Coverage& coverage) {
    // The box grows by a pixel or more on each side to catch the soft edge, and is cut to the
    // grid. A box wholly outside leaves a range that is empty, so the loops do nothing.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            Blend(x, y, color, coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
        }
    }
}

void Painter::Fill(engine::Color color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

void Painter::RoundedRect(float x, float y, float w, float h, float radius, engine::Color color) {
    // A radius beyond half the shorter side would overlap itself: 40 × 20 with radius 30 is cut to
    // 10 and gives a pill.
    radius = std::min({radius, w / 2, h / 2});
    const float cx = x + w / 2;
    const float cy = y + h / 2;
    Shade(x, y, x + w, y + h, color, [&](float px, float py) {
        // qx and qy measure from an inner box shrunk by the radius. At the centre of a 40 × 20
        // rectangle with radius 4 they are -16 and -6, and the signed distance is -6 - 4 = -10,
        // the way to the nearest side.
        const float qx = std::abs(px - cx) - (w / 2 - radius);
        const float qy = std::abs(py - cy) - (h / 2 - radius);
        const float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return EdgeCoverage(outside + std::min(std::max(qx, qy), 0.0f) - radius);
    });
}

void Painter::Circle(float cx, float cy, float radius, engine::Color color) {
    Shade(cx - radius, cy - radius, cx + radius, cy + radius, color,
          [&](float px, float py) { return EdgeCoverage(Length(px - cx, py - cy) - radius); });
}

void Painter::Ring(float cx, float cy, float radius, float thickness, engine::Color color) {
    Shade(cx - radius - thickness, cy - radius - thickness, cx + radius + thickness, cy + radius + thickness,
          color, [&](float px, float py) {
              // The radius runs to the middle of the band: radius 20 with thickness 4 covers 18 to
              // 22.
              return EdgeCoverage(std::abs(Length(px - cx, py - cy) - radius) - thickness / 2);
          });
}

void Painter::Line(engine::Vec2 a, engine::Vec2 b, float thickness, engine::Color color) {
    const engine::Vec2 ab = b - a;
    // The lower limit avoids 0 / 0 when both ends coincide; the line then becomes a round dot.
    const float length2 = std::max(1e-6f, ab.x * ab.x + ab.y * ab.y);
    const float pad = thickness;
    Shade(std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad, std::max(a.x, b.x) + pad,
          std::max(a.y, b.y) + pad, color, [&](float px, float py) {
              const engine::Vec2 ap{px - a.x, py - a.y};
              // Clamping t to the segment measures pixels past an end from that end, which gives
              // the line round caps.
              const float t = Clamp01((ap.x * ab.x + ap.y * ab.y) / length2);
              const engine::Vec2 nearest = a + ab * t;
              return EdgeCoverage(Length(px - nearest.x, py - nearest.y) - thickness / 2);
          });
}

void Painter::Polygon(const std::vector<engine::Vec2>& points, engine::Color color) {
    if (points.size() < 3) {
        return;
    }
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Four samples a pixel give the edges a soft enough look for icons.
    Shade(x0, y0, x1, y1, color, [&](float px, float py) {
        int inside = 0;
        for (float oy : {-0.25f, 0.25f}) {
            for (float ox : {-0.25f, 0.25f}) {
                const float sx = px + ox;
                const float sy = py + oy;
                bool in = false;
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const auto& pi = points[i];
                    const auto& pj = points[j];
                    // An edge counts when its ends lie on different sides of the sample's height,
                    // so a level edge never reaches the division. From (0, 0) to (10, 10), the
                    // sample (3, 5) meets the edge at x = 5, lies left of it and flips the state.
                    if ((pi.y > sy) != (pj.y > sy) &&
                        sx < (pj.x - pi.x) * (sy - pi.y) / (pj.y - pi.y) + pi.x) {
                        in = !in;
                    }
                }
                inside += in ? 1 : 0;
            }
        }
        return static_cast<float>(inside) / 4.0f;
    });
}

template <class Value>
void Painter::BlendCoverage(const std::vector<Value>& coverage, int width, int height, int x, int y,
                            engine::Color color, float scale) {
    // The size must match exactly, since the loops below index the vector without further checks.
    if (width < 0 || height < 0 ||
        coverage.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return;
    }
    for (int my = 0; my < height; ++my) {
        for (int mx = 0; mx < width; ++mx) {
            Blend(x + mx, y + my, color,
                  static_cast<float>(coverage[static_cast<std::size_t>(my * width + mx)]) * scale);
        }
    }
}

void Painter::Stamp(const engine::TextMask& mask, int x, int y, engine::Color color) {
    BlendCoverage(mask.coverage, mask.width, mask.height, x, y, color, 1.0f / 255.0f);
}

void Painter::Mask(const std::vector<float>& coverage, int size, int x, int y, engine::Color color) {
    BlendCoverage(coverage, size, size, x, y, color, 1.0f);
}

void Painter::Overlay(const Painter& other, int dx, int dy) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            Blend(x + dx, y + dy, other.pixels_[static_cast<std::size_t>(y * other.width_ + x)], 1);
        }
    }
}

void Painter::VerticalShade(float topLight, float bottomDark) {
    for (int y = 0; y < height_; ++y) {
        // A single row counts as the top, which avoids dividing by zero.
        const float t = height_ > 1 ? static_cast<float>(y) / static_cast<float>(height_ - 1) : 0.0f;
        for (int x = 0; x < width_; ++x) {
            engine::Color& c = pixels_[static_cast<std::size_t>(y * width_ + x)];
            const float alpha = c.a;
            // The lightening fades to nothing at mid-height, where the darkening starts: with
            // topLight 0.4, a quarter of the way down gets 0.2.
            c = t < 0.5f ? Lighter(c, topLight * (1 - 2 * t)) : Darker(c, bottomDark * (2 * t - 1));
            c.a = alpha;
        }
    }
}

engine::PictureRef Painter::Finish(std::string name, float border) const {
    auto picture = std::make_shared<engine::Picture>();
    picture->name = std::move(name);
    picture->width = width_;
    picture->height = height_;
    picture->pixels.reserve(pixels_.size());
    for (const auto& c : pixels_) {
        picture->pixels.push_back(static_cast<std::uint32_t>(Byte(c.r)) << 24 |
                                  static_cast<std::uint32_t>(Byte(c.g)) << 16 |
                                  static_cast<std::uint32_t>(Byte(c.b)) << 8 | Byte(c.a));
    }
    for (float& b : picture->border) {
        b = border;
    }
    return picture;
}

}  // namespace game::art
