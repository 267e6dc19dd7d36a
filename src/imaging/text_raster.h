#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// One line of text as ink coverage, a byte a pixel (255 fully inked), row by row from the top; as high
// as the font's line, so lines set at one size sit on one baseline.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    bool Empty() const { return width == 0 || height == 0; }
};

// Sets lines of text for pictures drawn without a window, such as the tools' charts. The windowed backend
// provides it with the game's font; an empty mask means nothing could be set.
class TextRaster {
  public:
    virtual ~TextRaster() = default;
    virtual TextMask Render(std::string_view utf8, int pixelSize) = 0;
};

}  // namespace engine
