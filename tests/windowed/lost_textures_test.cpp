/*
 * Checks that a renderer whose textures vanished with their drawing context uploads them again and
 * does not free the old ones. CountingDevice stands in for the context and records creations, live
 * textures and frees of unknown numbers. The test draws, empties the device, tells the renderer to
 * forget, draws again, and checks the books once the renderer is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"
#include "platform/draw/scene_renderer.h"

namespace engine {
namespace {

// Hands out fresh texture numbers and keeps the live ones, as a browser's WebGL context does.
class CountingDevice final : public DrawDevice {
  public:
    std::set<TextureId> live;
    int created = 0;
    int freedUnknown = 0;

    void Clear() override {}
    void SetClip(const PixelRect&) override {}
    TextureId CreateTexture(const std::string&, int, int, std::span<const std::uint32_t>) override {
        ++created;
        // Numbers start at 1 and are not used twice, so a number from before the loss cannot pass
        // for a newer texture.
        live.insert(++next_);
        return next_;
    }
    // erase returns how many entries it removed, so freeing a number that is not live adds one to
    // freedUnknown.
    void DestroyTexture(TextureId texture) override { freedUnknown += live.erase(texture) == 0 ? 1 : 0; }
    void DrawTriangles(TextureId, std::span<const DrawVertex>, std::span<const int>, DrawColor) override {}
    RenderedText Text(const std::string&, int, bool, TextLabel::Align, const TextBox&) override { return {}; }
    void EndFrame() override {}

  private:
    TextureId next_ = 0;
};

TEST(LostTextures, AreMadeAgainFromTheScenesPicturesAndNeverFreed) {
    Engine engine;
    SceneObject& object = engine.GetScene().CreateObject("picture");
    object.AddComponent<RectTransform>().sizeDelta = {200, 200};
    auto picture = std::make_shared<Picture>();
    picture->name = "dot";
    picture->width = picture->height = 1;
    picture->pixels = {0xFF0000FFu};
    object.AddComponent<Image>().picture = picture;

    CountingDevice device;
    {
        // Lives in an inner block, so that its destructor has given its textures back before the
        // last two checks.
        SceneRenderer renderer(device);
        const Viewport viewport = Viewport::Fit({1080, 1920}, {540, 960});
        renderer.Draw(engine.GetScene(), viewport);
        ASSERT_EQ(device.created, 1);

        // The context went with its textures; the one given back holds none.
        device.live.clear();
        // Without this the renderer would go on using texture 1, which the device no longer has,
        // and would free it at the end.
        renderer.ForgetTextures();
        renderer.Draw(engine.GetScene(), viewport);
        EXPECT_EQ(device.created, 2) << "the picture is uploaded again";
        EXPECT_EQ(device.live.size(), 1u);
    }
    EXPECT_EQ(device.freedUnknown, 0) << "a texture of the lost context was freed on the new one";
    EXPECT_TRUE(device.live.empty()) << "the new texture goes back with the renderer";
}

}  // namespace
}  // namespace engine
