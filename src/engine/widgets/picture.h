#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An image made by the game's own code: RGBA pixels, row by row from the top.
struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    // 0xRRGGBBAA. A picture that can be painted again may have them let go once a renderer has
    // uploaded them (LetPixelsGo, on the game's thread): read them through Pixels() where that can be.
    mutable std::vector<std::uint32_t> pixels;
    // Borders kept unscaled when the picture is drawn sliced (left, bottom, right, top, in pixels).
    float border[4] = {0, 0, 0, 0};
    // Paints the same pixels again; null for a picture that must keep its own.
    std::function<std::vector<std::uint32_t>()> repaint;

    // The pixels, painted again if they were let go.
    const std::vector<std::uint32_t>& Pixels() const {
        if (pixels.empty() && repaint) {
            pixels = repaint();
        }
        return pixels;
    }
    // Frees the pixels of a picture that can paint them again.
    void LetPixelsGo() const {
        if (repaint) {
            pixels = {};
        }
    }
};
using PictureRef = std::shared_ptr<const Picture>;

// A drawing material with named float parameters, shared by every image that uses it.
class Material {
  public:
    explicit Material(std::string name) : name_(std::move(name)) {}
    const std::string& GetName() const { return name_; }
    void SetFloat(const std::string& parameter, float value) { floats_[parameter] = value; }
    float GetFloat(const std::string& parameter) const {
        auto it = floats_.find(parameter);
        return it != floats_.end() ? it->second : 0.0f;
    }
    bool HasFloat(const std::string& parameter) const { return floats_.contains(parameter); }

  private:
    std::string name_;
    std::map<std::string, float> floats_;
};
using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
