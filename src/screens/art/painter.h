#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/widgets/picture.h"
#include "imaging/text_raster.h"

namespace game::art {

// A small raster painter for the game's own pictures: shapes with soft (anti-aliased) edges, blended
// over what is already there. Coordinates are pixels from the top left.
class Painter {
  public:
    Painter(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(engine::Color color);
    void RoundedRect(float x, float y, float w, float h, float radius, engine::Color color);
    void Circle(float cx, float cy, float radius, engine::Color color);
    void Ring(float cx, float cy, float radius, float thickness, engine::Color color);
    void Line(engine::Vec2 a, engine::Vec2 b, float thickness, engine::Color color);
    // A convex or concave polygon, filled by the even-odd rule.
    void Polygon(const std::vector<engine::Vec2>& points, engine::Color color);
    // A line of set text painted in the colour with its top left at (x, y).
    void Stamp(const engine::TextMask& mask, int x, int y, engine::Color color);
    // A coverage mask (values 0..1, size × size) painted in the colour with its top left at (x, y).
    void Mask(const std::vector<float>& coverage, int size, int x, int y, engine::Color color);
    // Another painter's pixels blended over these, moved by (dx, dy).
    void Overlay(const Painter& other, int dx, int dy);
    // Darkens towards the bottom: a cheap sense of light from above.
    void VerticalShade(float topLight, float bottomDark);

    engine::PictureRef Finish(std::string name, float border = 0) const;

  private:
    template <class Coverage>
    void Shade(float x0, float y0, float x1, float y1, engine::Color color, const Coverage& coverage);
    void Blend(int x, int y, engine::Color color, float coverage);
    // A width × height grid of coverage values, each times `scale`, painted from (x, y).
    template <class Value>
    void BlendCoverage(const std::vector<Value>& coverage, int width, int height, int x, int y,
                       engine::Color color, float scale);

    int width_;
    int height_;
    std::vector<engine::Color> pixels_;
};

// The picture paint() makes, able to paint its pixels again with it: a renderer lets them go once it has
// uploaded them (the game's pictures are 7 MiB).
template <class Paint>
engine::PictureRef Repaintable(Paint paint) {
    engine::Picture picture = *paint();
    picture.repaint = [paint] { return paint()->pixels; };
    return std::make_shared<const engine::Picture>(std::move(picture));
}

engine::Color Mix(engine::Color a, engine::Color b, float t);
// The picture with every pixel multiplied by the colour, made once per picture and colour. A button's
// colour lives in its picture rather than in its image, where a highlight could overwrite it.
engine::PictureRef Recolored(const engine::PictureRef& picture, engine::Color color);
engine::Color Lighter(engine::Color color, float amount);
engine::Color Darker(engine::Color color, float amount);

}  // namespace game::art
