/*
 * Turns the scene renderer's clears, clips, textures and triangles into SDL calls. A TextureId is
 * the SDL_Texture pointer itself held as a number, so pictures and rendered text go through the
 * same DrawTriangles. Picture textures are made and destroyed on request, while text textures stay
 * with the TextCache, which is told of each frame's end through EndFrame.
 */
#include "platform/sdl/sdl_draw_device.h"

#include "engine/log.h"

namespace engine::sdl {

namespace {

SDL_Texture* AsTexture(TextureId texture) {
    return reinterpret_cast<SDL_Texture*>(texture);
}

TextureId AsId(SDL_Texture* texture) {
    return reinterpret_cast<TextureId>(texture);
}

}  // namespace

void SdlDrawDevice::Clear() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Geometry without a texture blends by the renderer's mode, so translucent plain colours
    // depend on this; textured geometry uses the mode set on its texture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawDevice::SetClip(const PixelRect& clip) {
    const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

TextureId SdlDrawDevice::CreateTexture(const std::string& name, int width, int height,
                                       std::span<const std::uint32_t> pixels) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Log::Error("Picture \"" + name + "\" not uploaded: " + SDL_GetError());
        // The same value a null texture converts to; drawn with it, SDL_RenderGeometry fills the
        // triangles with the vertex colour alone.
        return 0;
    }
    // The pitch is in bytes, four to a pixel: a picture 100 wide has rows of 400.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return AsId(texture);
}

void SdlDrawDevice::DestroyTexture(TextureId texture) {
    SDL_DestroyTexture(AsTexture(texture));
}

void SdlDrawDevice::DrawTriangles(TextureId texture, std::span<const DrawVertex> vertices,
                                  std::span<const int> indices, DrawColor color) {
    // SDL takes the colour per vertex, so the one tint is copied into each.
    const SDL_Color tint{color.r, color.g, color.b, color.a};
    vertices_.clear();
    for (const DrawVertex& vertex : vertices) {
        vertices_.push_back({{vertex.position.x, vertex.position.y}, tint, {vertex.uv.x, vertex.uv.y}});
    }
    SDL_RenderGeometry(renderer_, AsTexture(texture), vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

RenderedText SdlDrawDevice::Text(const std::string& text, int pixelSize, bool bold, TextLabel::Align align,
                                 const TextBox& box) {
    const TextCache::Rendered rendered = text_.Get(text, pixelSize, bold, align, box);
    return {AsId(rendered.texture), rendered.width, rendered.height};
}

void SdlDrawDevice::EndFrame() {
    text_.EndFrame();
}

void Renderer::Draw(const Scene& scene, const Viewport& viewport) {
    scene_.Draw(scene, viewport);
}

}  // namespace engine::sdl
