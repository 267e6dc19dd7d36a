// A picture's own pixels are a second copy of what its texture holds: they are let go once uploaded,
// painted again when another grey level is wanted, and kept where the device may lose its textures.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"
#include "platform/draw/scene_renderer.h"

namespace engine {
namespace {

// Keeps the pixels of every texture made, and says whether it may lose them all at once.
class UploadLog final : public DrawDevice {
  public:
    // The flag chooses between the two behaviours under test: pixels released after upload, or
    // kept.
    explicit UploadLog(bool mayLose) : mayLose_(mayLose) {}

    void Clear() override {}
    void SetClip(const PixelRect&) override {}
    TextureId CreateTexture(const std::string&, int, int, std::span<const std::uint32_t> pixels) override {
        // Copies the pixels, because the span refers to memory the renderer may release right
        // after the upload.
        uploads.emplace_back(pixels.begin(), pixels.end());
        // The id is the count after adding, so the first texture gets 1 and upload i has id i + 1.
        return static_cast<TextureId>(uploads.size());
    }
    void DestroyTexture(TextureId) override {}
    void DrawTriangles(TextureId, std::span<const DrawVertex>, std::span<const int>, DrawColor) override {}
    RenderedText Text(const std::string&, int, bool, TextLabel::Align, const TextBox&) override { return {}; }
    void EndFrame() override {}
    bool MayLoseTextures() const override { return mayLose_; }

    std::vector<std::vector<std::uint32_t>> uploads;

  private:
    bool mayLose_;
};

// The lowest byte of each pixel is its alpha: the first is opaque, the second about half
// transparent.
const std::vector<std::uint32_t> kPainted{0xFF0000FFu, 0x00FF0080u, 0x0000FFFFu, 0xFFFFFF00u};

// A 2×2 picture that counts its repaints.
std::shared_ptr<const Picture> Repaintable(int& repaints) {
    auto picture = std::make_shared<Picture>();
    picture->name = "dots";
    picture->width = picture->height = 2;
    picture->pixels = kPainted;
    // The counter is captured by reference, so it must outlive every call to repaint.
    picture->repaint = [&repaints] {
        ++repaints;
        return kPainted;
    };
    return picture;
}

struct PicturePixels : testing::Test {
    Image& Shown(const PictureRef& picture) {
        SceneObject& object = engine.GetScene().CreateObject("image");
        auto& rect = object.AddComponent<RectTransform>();
        // Anchors from 0 to 1 with no extra size stretch the image over the whole parent, so it is
        // on screen to be drawn.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        auto& image = object.AddComponent<Image>();
        image.picture = picture;
        return image;
    }
    void Draw(SceneRenderer& renderer) {
        renderer.Draw(engine.GetScene(), Viewport::Fit(engine.ScreenSize(), {36, 64}));
    }

    Engine engine;
    int repaints = 0;
};

TEST_F(PicturePixels, AreLetGoOnceUploadedAndPaintedAgainForAnotherGreyLevel) {
    UploadLog device(false);
    SceneRenderer renderer(device);
    const PictureRef picture = Repaintable(repaints);
    Image& image = Shown(picture);
    Draw(renderer);
    ASSERT_EQ(device.uploads.size(), 1u);
    EXPECT_EQ(device.uploads[0], kPainted);
    EXPECT_TRUE(picture->pixels.empty());
    // The first upload uses the pixels the picture came with, so no repaint is needed yet.
    EXPECT_EQ(repaints, 0);

    image.material = std::make_shared<Material>("grey");
    // The plain pixels were released above, so the grey version can only be made by painting the
    // picture again.
    image.material->SetFloat("_GrayscaleAmount", 1);
    Draw(renderer);
    EXPECT_EQ(repaints, 1);
    ASSERT_EQ(device.uploads.size(), 2u);
    EXPECT_EQ(device.uploads[1][0] & 0xFFu, 0xFFu) << "the alpha kept";
    // Grey means equal colour channels; the first painted pixel has 0xFF and 0x00 in these two, so
    // they match only after conversion.
    EXPECT_EQ(device.uploads[1][0] >> 24, (device.uploads[1][0] >> 16) & 0xFFu) << "grey";
    EXPECT_TRUE(picture->pixels.empty());
    // A third draw at the same grey level must reuse the second texture.
    Draw(renderer);
    EXPECT_EQ(repaints, 1) << "each grey level is uploaded once";
}

TEST_F(PicturePixels, AreKeptWhereTheDeviceMayLoseItsTexturesAndMakeThemAgainTheSame) {
    UploadLog device(true);
    SceneRenderer renderer(device);
    const PictureRef picture = Repaintable(repaints);
    Shown(picture);
    Draw(renderer);
    EXPECT_EQ(picture->pixels, kPainted);
    // Stands in for a device that lost its textures. The second upload must come from the kept
    // pixels, which is why the repaint count stays at 0.
    renderer.ForgetTextures();
    Draw(renderer);
    ASSERT_EQ(device.uploads.size(), 2u);
    EXPECT_EQ(device.uploads[1], kPainted);
    EXPECT_EQ(repaints, 0);
}

// Without a repaint function the pixels are the only source of the picture, so releasing them
// would make a later upload impossible, even on a device that keeps its textures.
TEST_F(PicturePixels, OfAPictureThatCannotBePaintedAgainAreKept) {
    UploadLog device(false);
    SceneRenderer renderer(device);
    auto picture = std::make_shared<Picture>();
    picture->width = picture->height = 2;
    picture->pixels = kPainted;
    Shown(picture);
    Draw(renderer);
    EXPECT_EQ(picture->pixels, kPainted);
}

}  // namespace
}  // namespace engine
