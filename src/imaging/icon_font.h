#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An icon font (a TrueType font whose glyphs are pictograms), read once and rendered to coverage masks
// by stb_truetype. Glyphs are looked up by code point.
class IconFont {
  public:
    // The Material Icons font of Debian's fonts-material-design-icons-iconfont, or null (with a log line)
    // when it is not installed. Loaded on first use; safe to call from any thread.
    static const IconFont* Shared();
    static std::unique_ptr<IconFont> Load(const std::filesystem::path& path);
    ~IconFont();
    IconFont(const IconFont&) = delete;
    IconFont& operator=(const IconFont&) = delete;

    bool HasGlyph(std::uint32_t codePoint) const;
    // The glyph's coverage (0..1) on a size × size square, its em box filling the square; empty when
    // the font has no such glyph.
    std::vector<float> Render(std::uint32_t codePoint, int size) const;

  private:
    struct Face;
    explicit IconFont(std::unique_ptr<Face> face);
    std::unique_ptr<Face> face_;
};

}  // namespace engine
