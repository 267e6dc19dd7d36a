/*
 * Turns a scene into a list of textured triangles and hands it to the draw device when it differs
 * enough from the list last shown. Render sets the viewport, gathers tints, finds the topmost root
 * that covers the screen, then walks that root and those above it. For each graphic the walk sets
 * toPixels_, AddQuad collects corners in vertices_ and indices_, and Flush moves them into list_
 * as one call. Roots under the cover take the same walk with preparing_ set, which makes textures
 * and text ahead of time but adds no triangles. Picture textures are kept by picture address and
 * grey level until the picture is gone.
 */
#include "platform/draw/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <utility>

#include "engine/log.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw_order.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

namespace {

// Greyness is rounded to these steps so that a picture has at most 17 textures (levels 0 to 16),
// however smoothly the amount is animated.
constexpr int kGreyLevels = 16;
constexpr std::uint64_t kSweepEvery = 60;
constexpr char kGrayscaleParameter[] = "_GrayscaleAmount";
// A colour that changed by more than this in a channel since it was drawn changed at a stroke (a price
// turning green), not in a fade.
constexpr int kMotionColourStep = 64;

// The weights add up to 1, so the result stays in the range of its input: Desaturate passes
// channels from 0 to 1, GreyPixels from 0 to 255.
float Luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

Color Desaturate(Color color, float amount) {
    const float grey = Luminance(color.r, color.g, color.b);
    return {color.r + (grey - color.r) * amount, color.g + (grey - color.g) * amount,
            color.b + (grey - color.b) * amount, color.a};
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// An amount of 0.5 gives level 8; one below 1/32 rounds to level 0, which uses the picture's own
// pixels.
int GreyLevel(const Image& image) {
    if (image.material == nullptr || !image.material->HasFloat(kGrayscaleParameter)) {
        return 0;
    }
    const float amount = std::clamp(image.material->GetFloat(kGrayscaleParameter), 0.0f, 1.0f);
    return static_cast<int>(std::lround(amount * kGreyLevels));
}

// The sizes are widened before they are multiplied, so a large picture cannot overflow int here.
bool HasValidPixels(const Picture& picture) {
    return picture.width > 0 && picture.height > 0 &&
           picture.Pixels().size() ==
               static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
}

// A picture with no usable pixels counts as not opaque, so it cannot be taken to hide what lies
// under it.
bool AllOpaque(const Picture& picture) {
    return HasValidPixels(picture) &&
           std::all_of(picture.Pixels().begin(), picture.Pixels().end(),
                       [](std::uint32_t pixel) { return (pixel & 0xFFu) == 0xFFu; });
}

// Alpha is copied unchanged. At amount 1 pure red 0xFF0000FF has luminance 76.2, which rounds to
// 0x4C, and becomes 0x4C4C4CFF.
std::vector<std::uint32_t> GreyPixels(const Picture& picture, float amount) {
    const std::vector<std::uint32_t>& source = picture.Pixels();
    std::vector<std::uint32_t> pixels(source.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t p = source[i];
        const float r = static_cast<float>(p >> 24), g = static_cast<float>((p >> 16) & 0xFF),
                    b = static_cast<float>((p >> 8) & 0xFF);
        const float grey = Luminance(r, g, b);
        // The result lies between the channel and the grey, so within 0 to 255; a larger value
        // would spill into the neighbouring channel when shifted.
        auto mix = [&](float c) { return static_cast<std::uint32_t>(std::lround(c + (grey - c) * amount)); };
        pixels[i] = (mix(r) << 24) | (mix(g) << 16) | (mix(b) << 8) | (p & 0xFF);
    }
    return pixels;
}

// {0, 0, 100, 100} with {80, 50, 50, 50} gives {80, 50, 20, 50}. Rectangles that merely touch, or
// are empty, give a rectangle of no size at a's corner.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    if (a.Empty() || b.Empty() || right <= left || bottom <= top) {
        return {a.x, a.y, 0, 0};
    }
    return {left, top, right - left, bottom - top};
}

// Whether the corners lie wholly outside the clip, touching it at most.
bool Misses(const std::vector<DrawVertex>& vertices, const PixelRect& clip) {
    // Needs at least one vertex, which Flush checks first. The test uses the bounding box, so a
    // rotated quad that misses the clip by a corner may still be drawn; the device's clip then
    // cuts it.
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (const DrawVertex& vertex : vertices) {
        minX = std::min(minX, vertex.position.x);
        maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y);
        maxY = std::max(maxY, vertex.position.y);
    }
    return maxX <= static_cast<float>(clip.x) || minX >= static_cast<float>(clip.x + clip.w) ||
           maxY <= static_cast<float>(clip.y) || minY >= static_cast<float>(clip.y + clip.h);
}

// Borders that do not fit are shrunk in proportion, as a rounded panel drawn smaller than its corners.
void FitBorders(float& first, float& second, float length) {
    // Borders of 30 and 10 in a length of 20 are halved to 15 and 5. A negative length gives zero
    // borders, and the check on the sum keeps the division from a zero sum.
    const float sum = first + second;
    if (sum > length && sum > 0) {
        const float factor = std::max(0.0f, length) / sum;
        first *= factor;
        second *= factor;
    }
}

}  // namespace

std::size_t SceneRenderer::TextCallHash::operator()(const TextCall& call) const {
    std::size_t hash = std::hash<std::string>{}(call.text);
    for (const int part : {call.pixelSize, static_cast<int>(call.bold), static_cast<int>(call.align),
                           call.box.wrapWidth, call.box.maxHeight, static_cast<int>(call.box.overflow)}) {
        hash = hash * 31 + static_cast<std::size_t>(part);
    }
    return hash;
}

// The textures are destroyed through device_, so the device must outlive the renderer. Text
// renders are the device's own and are left to it.
SceneRenderer::~SceneRenderer() {
    for (auto& [key, textures] : pictures_) {
        DestroyAll(textures.byGreyLevel);
    }
}

// A grey level whose texture could not be made is counted too, since it is stored as 0.
std::size_t SceneRenderer::PictureTextureCount() const {
    std::size_t count = 0;
    for (const auto& [key, textures] : pictures_) {
        count += textures.byGreyLevel.size();
    }
    return count;
}

// Vertices are left out of the comparison, because that is where movement shows; texts, indices
// and the calls themselves must match. A colour channel may differ by up to 64: 255 to 191 still
// passes as a fade, 255 to 190 does not.
bool SceneRenderer::DrawList::OnlyMovedFrom(const DrawList& shown) const {
    if (viewport != shown.viewport || texts != shown.texts || indices != shown.indices ||
        calls.size() != shown.calls.size()) {
        return false;
    }
    const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) <= kMotionColourStep; };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // The copy takes the shown colour so that one comparison covers the rest of the call,
        // while the colour is judged by its own tolerance.
        DrawCall recoloured = calls[i];
        recoloured.color = shown.calls[i].color;
        const DrawColor now = calls[i].color;
        const DrawColor was = shown.calls[i].color;
        if (recoloured != shown.calls[i] || !near(now.r, was.r) || !near(now.g, was.g) ||
            !near(now.b, was.b) || !near(now.a, was.a)) {
            return false;
        }
    }
    return true;
}

// Returns whether the frame was submitted. The viewport and the tints must be in place before the
// roots are judged, as HidesTheScreen uses both through PixelCorners and FinalColor.
bool SceneRenderer::Render(const Scene& scene, const Viewport& viewport, DrawWhen when) {
    viewport_ = viewport;
    list_.Clear();
    list_.viewport = viewport;

    FindTints(scene);

    // Nothing is drawn in the letterbox bars, whatever sticks out of the design area.
    const Vec2 topLeft = viewport.ToPixels({0, viewport.design.y});
    const Vec2 bottomRight = viewport.ToPixels({viewport.design.x, 0});
    const PixelRect screen{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                           static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                           static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
    const std::vector<SceneObject*> roots = RootsInDrawOrder(scene);
    // Searches from the topmost root down. With five roots of which number 2 hides the screen,
    // first stops at 3 and covered is 2: roots 0 and 1 are prepared, 2 to 4 drawn. If none hides
    // it, covered is 0 and all are drawn.
    std::size_t first = roots.size();
    while (first > 0 && !HidesTheScreen(*roots[first - 1], screen)) {
        --first;
    }
    const std::size_t covered = first > 0 ? first - 1 : 0;
    // A frame whose step built or added to the scene (the first, the one that builds what the splash
    // hides) has work enough: it only keeps what is made.
    const bool settled = scene.GetComponentsVersion() == preparedVersion_;
    preparedVersion_ = scene.GetComponentsVersion();
    // Runs even with a budget of 0, because text prepared earlier must be asked for again in each
    // frame or the device may drop it.
    PrepareCovered(std::span(roots).first(covered), screen, settled ? kPreparedPerFrame : 0);
    for (std::size_t i = covered; i < roots.size(); ++i) {
        DrawObject(*roots[i], screen);
    }

    // The comparison is with the list last submitted, not last built, so skipped changes add up: a
    // channel fading by 20 a frame is passed over at 20, 40 and 60 and drawn at 80. redraw_ may
    // have been set during this very walk, by a texture made in it.
    const bool draw = when == DrawWhen::Always || redraw_ ||
                      (list_ != shown_ && (when == DrawWhen::Changed || !list_.OnlyMovedFrom(shown_)));
    if (draw) {
        Submit(list_);
        // The submitted list becomes the reference for later frames; the old one is cleared at the
        // start of the next Render.
        std::swap(list_, shown_);
        redraw_ = false;
    }
    if (++frame_ % kSweepEvery == 0) {
        ForgetGonePictures();
    }
    // Called whether or not anything was submitted, since the walk asked the device for text
    // either way.
    device_.EndFrame();
    return draw;
}

// Clear leaves no clip set, so clip starts out empty and the first call sets its own. The indices
// of a call count from its own first vertex, which is why each call gets a slice of the vertices.
void SceneRenderer::Submit(const DrawList& list) {
    device_.Clear();
    std::optional<PixelRect> clip;
    for (const DrawCall& call : list.calls) {
        if (clip != call.clip) {
            device_.SetClip(call.clip);
            clip = call.clip;
        }
        device_.DrawTriangles(call.texture,
                              std::span(list.vertices).subspan(call.firstVertex, call.vertexCount),
                              std::span(list.indices).subspan(call.firstIndex, call.indexCount), call.color);
    }
}

// The search through the scene is repeated when the components version changes, so that version
// must change whenever a Selectable comes or goes. Targets and active states are read anew every
// frame. If two selectables share a target, the later one found wins.
void SceneRenderer::FindTints(const Scene& scene) {
    if (selectablesVersion_ != scene.GetComponentsVersion()) {
        const std::vector<Selectable*> found = scene.FindAll<Selectable>(true);
        selectables_.assign(found.begin(), found.end());
        selectablesVersion_ = scene.GetComponentsVersion();
    }
    tints_.clear();
    for (const Selectable* selectable : selectables_) {
        if (selectable->targetGraphic != nullptr && selectable->IsActiveAndEnabled()) {
            tints_[selectable->targetGraphic] = selectable;
        }
    }
}

// Judges the root's own image and not its children. Where it cannot be sure it answers false,
// which costs some needless drawing; a wrong true would leave out roots that can be seen.
bool SceneRenderer::HidesTheScreen(const SceneObject& root, const PixelRect& screen) {
    if (!IsDrawn(root)) {
        return false;
    }
    const auto* image = root.GetComponent<Image>();
    const RectTransform* rect = root.GetRectTransform();
    // An image that keeps its aspect may leave margins, and a fill that is NaN fails the
    // comparison and counts as partial. IsOpaque comes last because its first call for a picture
    // reads the pixels.
    if (image == nullptr || !image->IsActiveAndEnabled() || rect == nullptr || image->preserveAspect ||
        (image->type == Image::Type::Filled && !(image->fillAmount >= 1)) || FinalColor(*image).a < 1 ||
        (image->picture != nullptr && !IsOpaque(image->picture))) {
        return false;
    }
    // Only an upright rectangle is judged.
    const auto [bottomLeft, topLeft, topRight, bottomRight] = PixelCorners(*rect);
    // A hundredth of a pixel absorbs the rounding errors of the transforms.
    constexpr float kSlack = 0.01f;
    if (std::abs(bottomLeft.x - topLeft.x) > kSlack || std::abs(topRight.x - bottomRight.x) > kSlack ||
        std::abs(topLeft.y - topRight.y) > kSlack || std::abs(bottomLeft.y - bottomRight.y) > kSlack) {
        return false;
    }
    // A negative scale swaps the sides, so they are sorted: a mirrored rectangle covers just as
    // well.
    const float left = std::min(topLeft.x, topRight.x), right = std::max(topLeft.x, topRight.x);
    const float top = std::min(topLeft.y, bottomLeft.y), bottom = std::max(topLeft.y, bottomLeft.y);
    const PixelRect& r = screen;
    return left <= static_cast<float>(r.x) && top <= static_cast<float>(r.y) &&
           right >= static_cast<float>(r.x + r.w) && bottom >= static_cast<float>(r.y + r.h);
}

// Walks the covered roots as if to draw them, making at most budget new textures and texts.
// prepared_ is replaced by what this walk asked for, so text that has gone from the covered roots
// drops out of it.
void SceneRenderer::PrepareCovered(std::span<SceneObject* const> covered, const PixelRect& screen,
                                   int budget) {
    preparing_ = true;
    prepareBudget_ = budget;
    for (const SceneObject* root : covered) {
        DrawObject(*root, screen);
    }
    preparing_ = false;
    std::swap(prepared_, preparedNow_);
    preparedNow_.clear();
}

bool SceneRenderer::IsDrawn(const SceneObject& object) {
    return object.IsActiveInHierarchy() &&
           (object.GetComponent<Canvas>() == nullptr || IsCanvasDrawn(object));
}

// The corners keep the order bottom left, top left, top right, bottom right, which HidesTheScreen
// relies on.
std::array<Vec2, 4> SceneRenderer::PixelCorners(const RectTransform& rect) const {
    const auto world = rect.GetWorldCorners();
    std::array<Vec2, 4> pixels;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = viewport_.ToPixels(world[i].xy());
    }
    return pixels;
}

// An object's own graphics come before its children, so the children lie on top. Its mask narrows
// the clip for the children and not for its own graphics.
void SceneRenderer::DrawObject(const SceneObject& object, const PixelRect& clip) {
    if (!IsDrawn(object)) {
        return;
    }
    // Design y runs up and pixel y runs down, hence the negative scale. With scale 2, offset (10,
    // 0) and a design height of 100, the point (5, 100) lands on pixel (20, 0) and (5, 0) on (20,
    // 200).
    const Affine2D toDesignPixels{viewport_.scale,
                                  0,
                                  0,
                                  -viewport_.scale,
                                  viewport_.offset.x,
                                  viewport_.offset.y + viewport_.design.y * viewport_.scale};
    for (const auto& component : object.Components()) {
        if (const auto* image = dynamic_cast<const Image*>(component.get());
            image != nullptr && image->IsActiveAndEnabled()) {
            // DrawText and AddQuad read toPixels_, so it must be set before each graphic; the
            // previous one may belong to another object.
            toPixels_ = toDesignPixels * object.GetWorldMatrix();
            DrawImage(*image, clip);
        } else if (const auto* label = dynamic_cast<const TextLabel*>(component.get());
                   label != nullptr && label->IsActiveAndEnabled()) {
            toPixels_ = toDesignPixels * object.GetWorldMatrix();
            DrawText(*label, clip);
        }
    }

    PixelRect inner = clip;
    const auto* mask = object.GetComponent<RectMask>();
    if (mask != nullptr && mask->IsActiveAndEnabled() && object.GetRectTransform() != nullptr) {
        // The device clips to upright rectangles, so a rotated mask clips to its bounding box.
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const Vec2& p : PixelCorners(*object.GetRectTransform())) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        const PixelRect bounds{static_cast<int>(std::lround(minX)), static_cast<int>(std::lround(minY)),
                               static_cast<int>(std::lround(maxX - minX)),
                               static_cast<int>(std::lround(maxY - minY))};
        inner = Intersect(clip, bounds);
        if (inner.Empty()) {
            return;
        }
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        DrawObject(object.GetChild(i), inner);
    }
}

// Depends on FindTints having run this frame. The group alpha is included, so a root that is
// fading out no longer counts as hiding the screen.
Color SceneRenderer::FinalColor(const Graphic& graphic) const {
    Color color = graphic.color;
    if (auto found = tints_.find(&graphic); found != tints_.end()) {
        color = Multiply(color, found->second->CurrentTint());
    }
    color.a *= GroupAlpha(graphic.GetSceneObject());
    return color;
}

void SceneRenderer::DrawImage(const Image& image, const PixelRect& clip) {
    const RectTransform* rect = image.GetSceneObject().GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const int greyLevel = GreyLevel(image);
    const float greyAmount = static_cast<float>(greyLevel) / kGreyLevels;
    // The tint is greyed by the same rounded amount as the texture; otherwise a coloured tint
    // would bring colour back into a grey picture.
    Color color = Desaturate(FinalColor(image), greyAmount);
    if (color.a <= 0) {
        return;
    }
    // The budget is spent on textures not tried yet. One that failed is stored as 0 and counts as
    // present, so it does not use up the budget again.
    if (preparing_) {
        if (image.picture != nullptr && !HasTexture(image.picture, greyLevel) && prepareBudget_ > 0) {
            --prepareBudget_;
            PictureTexture(image.picture, greyLevel);
        }
        return;
    }
    TextureId texture = 0;
    float pictureWidth = 0;
    float pictureHeight = 0;
    if (image.picture != nullptr) {
        texture = PictureTexture(image.picture, greyLevel);
        // Texture 0 would draw a plain coloured rectangle in place of the picture.
        if (texture == 0) {
            return;
        }
        pictureWidth = static_cast<float>(image.picture->width);
        pictureHeight = static_cast<float>(image.picture->height);
    }

    Vec2 lo = rect->GetRectMin();
    Vec2 hi = rect->GetRectMax();
    switch (image.type) {
        case Image::Type::Simple:
            // A square picture in a 200 by 100 rectangle is fitted to 100 by 100 and moved 50 to
            // the right. A texture other than 0 means the picture had valid sizes, so the aspect
            // does not divide by zero.
            if (const Vec2 size = hi - lo; image.preserveAspect && texture != 0 && size.x > 0 && size.y > 0) {
                const float aspect = pictureWidth / pictureHeight;
                const Vec2 fitted =
                    size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
                lo = lo + (size - fitted) * 0.5f;
                hi = lo + fitted;
            }
            // Texture v runs down while the rectangle's y runs up, so the lower corner takes v =
            // 1.
            AddQuad(lo, hi, {0, 1}, {1, 0});
            break;
        case Image::Type::Filled: {
            if (!(image.fillAmount > 0)) {
                return;  // NaN too
            }
            // The texture is cropped along with the rectangle, not squeezed: a fill of 0.25 from
            // the left shows u from 0 to 0.25, and from the bottom v from 1 to 0.75.
            const float fill = std::min(image.fillAmount, 1.0f);
            if (image.fillOrigin == Image::FillOrigin::Left) {
                AddQuad(lo, {lo.x + (hi.x - lo.x) * fill, hi.y}, {0, 1}, {fill, 0});
            } else {
                AddQuad(lo, {hi.x, lo.y + (hi.y - lo.y) * fill}, {0, 1}, {1, 1 - fill});
            }
            break;
        }
        case Image::Type::Sliced: {
            if (texture == 0) {
                AddQuad(lo, hi, {0, 1}, {1, 0});
                break;
            }
            // Borders as the picture has them (kept inside it), then as they fit the rectangle.
            float pictureBorder[4];
            // The order is left, bottom, right, top; negative borders count as 0.
            for (int i = 0; i < 4; ++i) {
                pictureBorder[i] = std::max(0.0f, image.picture->border[i]);
            }
            FitBorders(pictureBorder[0], pictureBorder[2], pictureWidth);
            FitBorders(pictureBorder[1], pictureBorder[3], pictureHeight);
            float left = pictureBorder[0], bottom = pictureBorder[1], right = pictureBorder[2],
                  top = pictureBorder[3];
            // Only the borders on the rectangle shrink here; the texture coordinates keep the
            // picture's. With borders of 30 on a picture 100 wide and a rectangle 40 wide, each
            // side is drawn 20 wide but still shows its full 0.3 of the texture.
            FitBorders(left, right, hi.x - lo.x);
            FitBorders(bottom, top, hi.y - lo.y);
            const float xs[4] = {lo.x, lo.x + left, hi.x - right, hi.x};
            const float ys[4] = {lo.y, lo.y + bottom, hi.y - top, hi.y};
            const float us[4] = {0, pictureBorder[0] / pictureWidth, 1 - pictureBorder[2] / pictureWidth, 1};
            const float vs[4] = {1, 1 - pictureBorder[1] / pictureHeight, pictureBorder[3] / pictureHeight,
                                 0};
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    // Shrunk borders meet in the middle and leave a column or row with no size,
                    // which is skipped.
                    if (xs[column + 1] > xs[column] && ys[row + 1] > ys[row]) {
                        AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                                {us[column + 1], vs[row + 1]});
                    }
                }
            }
            break;
        }
    }
    Flush(texture, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, clip);
}

void SceneRenderer::DrawText(const TextLabel& label, const PixelRect& clip) {
    if (label.text.empty()) {
        return;
    }
    const Color color = Multiply(FinalColor(label), label.faceColor);
    if (color.a <= 0) {
        return;
    }
    const RectTransform* rect = label.GetSceneObject().GetRectTransform();
    const Vec2 lo = rect != nullptr ? rect->GetRectMin() : Vec2{};
    const Vec2 hi = rect != nullptr ? rect->GetRectMax() : Vec2{};
    // Text is rendered at the pixel size it shows at vertically; an uneven scale then stretches it.
    const float pixelsPerUnit = std::hypot(toPixels_.c, toPixels_.d);
    // c and d say where one unit up lands in pixels, so their length is the vertical scale: font
    // size 20 at 1.5 pixels a unit is rendered at 30. The check below also drops a zero scale
    // before anything is divided by it.
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * pixelsPerUnit));
    if (pixelSize < 1) {
        return;
    }
    // Rounded down so that the text box does not exceed the rectangle: 99.7 pixels gives 99.
    // Without a RectTransform the width is 0 and lines break only at newlines.
    const TextBox box{static_cast<int>(std::floor((hi.x - lo.x) * pixelsPerUnit)),
                      static_cast<int>(std::floor((hi.y - lo.y) * pixelsPerUnit)), label.overflow};
    TextCall call{label.text, pixelSize, label.bold, label.alignment, box};
    if (preparing_) {
        // Text prepared last frame is asked for again without using the budget, which keeps its
        // render alive in the device. New text waits for a later frame once the budget is used up.
        if (!prepared_.contains(call)) {
            if (prepareBudget_ == 0) {
                return;
            }
            --prepareBudget_;
        }
        device_.Text(label.text, pixelSize, label.bold, label.alignment, box);
        preparedNow_.insert(std::move(call));
        return;
    }
    const RenderedText rendered = device_.Text(label.text, pixelSize, label.bold, label.alignment, box);
    if (rendered.texture == 0) {
        // Text with no render is still recorded, so a change in it makes the list differ from the
        // shown one.
        list_.texts.push_back(std::move(call));
        return;
    }
    // Converts the render's pixels back to the label's units: 60 pixels at 2 pixels a unit are 30
    // units.
    const Vec2 size =
        Vec2{static_cast<float>(rendered.width), static_cast<float>(rendered.height)} * (1 / pixelsPerUnit);
    float x = (lo.x + hi.x - size.x) * 0.5f;
    if (label.alignment == TextLabel::Align::Left) {
        x = lo.x;
    } else if (label.alignment == TextLabel::Align::Right) {
        x = hi.x - size.x;
    }
    Vec2 textLo{x, (lo.y + hi.y - size.y) * 0.5f};
    // Upright text lands on whole pixels, so glyphs are not smeared by filtering.
    if (toPixels_.b == 0 && toPixels_.c == 0 && toPixels_.a > 0 && toPixels_.d < 0) {
        // The top left corner is rounded in pixels and mapped back, (10.4, 20.6) becoming (10,
        // 21). The height is then taken off because textLo is the bottom left corner.
        const Vec2 topLeft = toPixels_.Apply({textLo.x, textLo.y + size.y});
        const Vec2 snapped{std::round(topLeft.x), std::round(topLeft.y)};
        textLo = toPixels_.Inverse().Apply(snapped) - Vec2{0, size.y};
    }
    AddQuad(textLo, textLo + size, {0, 1}, {1, 0});
    // Text that was clipped away is not recorded, so a change in it does not cause a redraw.
    if (Flush(rendered.texture, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, clip)) {
        list_.texts.push_back(std::move(call));
    }
}

// Can be called several times before Flush, as for a sliced image's up to nine quads. base
// continues the numbering: the second quad's indices are 4, 5, 6 and 4, 6, 7.
void SceneRenderer::AddQuad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) {
    const int base = static_cast<int>(vertices_.size());
    const std::array<Vec2, 4> corners{Vec2{lo.x, lo.y}, Vec2{lo.x, hi.y}, Vec2{hi.x, hi.y}, Vec2{hi.x, lo.y}};
    const std::array<Vec2, 4> uvs{Vec2{uvLo.x, uvLo.y}, Vec2{uvLo.x, uvHi.y}, Vec2{uvHi.x, uvHi.y},
                                  Vec2{uvHi.x, uvLo.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toPixels_.Apply(corners[i]);
        vertices_.push_back({p, uvs[i]});
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

bool SceneRenderer::Flush(TextureId texture, DrawColor color, const PixelRect& clip) {
    const bool finite = std::all_of(vertices_.begin(), vertices_.end(), [](const DrawVertex& vertex) {
        return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y);
    });
    // A broken transform (a zero or NaN scale somewhere) draws nothing rather than garbage; what its
    // clip hides whole (a row scrolled out of its list's view) is not drawn, nor its changes shown.
    const bool kept = finite && !vertices_.empty() && !Misses(vertices_, clip);
    if (kept) {
        // The list's sizes before the append are where this call's vertices and indices start, so
        // the call must be recorded first.
        list_.calls.push_back({texture, color, clip, list_.vertices.size(), vertices_.size(),
                               list_.indices.size(), indices_.size()});
        list_.vertices.insert(list_.vertices.end(), vertices_.begin(), vertices_.end());
        list_.indices.insert(list_.indices.end(), indices_.begin(), indices_.end());
    }
    // Emptied even when nothing was kept, or the next graphic would draw these corners too and its
    // indices would not start at 0.
    vertices_.clear();
    indices_.clear();
    return kept;
}

// The picture must not be null; the callers check. The address alone cannot identify a picture, so
// the weak reference is compared as well. A new entry has none yet and takes the same branch, with
// no textures to destroy.
SceneRenderer::PictureTextures& SceneRenderer::Entry(const PictureRef& picture) {
    PictureTextures& entry = pictures_[picture.get()];
    if (entry.picture.lock() != picture) {
        // A new picture at the address of a freed one.
        DestroyAll(entry.byGreyLevel);
        entry = {};
        entry.picture = picture;
    }
    return entry;
}

// The answer is kept with the entry, so the pixels are scanned once for as long as the picture
// lives.
bool SceneRenderer::IsOpaque(const PictureRef& picture) {
    PictureTextures& entry = Entry(picture);
    if (!entry.opaque) {
        entry.opaque = AllOpaque(*picture);
    }
    return *entry.opaque;
}

bool SceneRenderer::HasTexture(const PictureRef& picture, int greyLevel) {
    return Entry(picture).byGreyLevel.contains(greyLevel);
}

// A result of 0 is stored like any other, so a picture that cannot be uploaded is tried, and its
// error logged, once per grey level and not every frame.
TextureId SceneRenderer::PictureTexture(const PictureRef& picture, int greyLevel) {
    PictureTextures& textures = Entry(picture);
    if (auto found = textures.byGreyLevel.find(greyLevel); found != textures.byGreyLevel.end()) {
        return found->second;
    }
    TextureId texture = 0;
    if (!HasValidPixels(*picture)) {
        Log::Error("Picture \"" + picture->name + "\" has no pixels or the wrong number of them; not drawn");
    } else if (greyLevel > 0) {
        texture = device_.CreateTexture(picture->name, picture->width, picture->height,
                                        GreyPixels(*picture, static_cast<float>(greyLevel) / kGreyLevels));
    } else {
        texture = device_.CreateTexture(picture->name, picture->width, picture->height, picture->Pixels());
    }
    // Must come before the pixels are let go, since it reads them.
    if (!textures.opaque) {
        textures.opaque = AllOpaque(*picture);
    }
    // What is drawn is the texture now; another grey level paints the picture again.
    if (!device_.MayLoseTextures()) {
        picture->LetPixelsGo();
    }
    textures.byGreyLevel[greyLevel] = texture;
    redraw_ = true;  // the id may be a freed texture's, which the last frame drew
    return texture;
}

void SceneRenderer::DestroyAll(std::unordered_map<int, TextureId>& textures) {
    for (auto& [level, texture] : textures) {
        if (texture != 0) {
            device_.DestroyTexture(texture);
        }
    }
    textures.clear();
}

// Textures of a freed picture stay until the next sweep, unless a new picture at the same address
// makes Entry destroy them sooner.
void SceneRenderer::ForgetGonePictures() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.picture.expired()) {
            DestroyAll(it->second.byGreyLevel);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
