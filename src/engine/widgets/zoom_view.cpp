/*
 * Moves and scales a content rectangle under one or two fingers while keeping the viewport
 * covered. A drag goes either to Pan or to ZoomTo; both change the content's local transform and
 * then call KeepCovering, which measures the result and shifts it back if an edge shows. Screen
 * points are treated as world points and brought into the space of the content's parent, where its
 * local position is expressed.
 */
#include "engine/widgets/zoom_view.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene_object.h"

namespace engine {

namespace {

// The shift along one axis that brings content [cmin, cmax] over view [vmin, vmax].
float CoverShift(float cmin, float cmax, float vmin, float vmax) {
    // Content no larger than the view cannot cover it, so it is centred before the edge tests: [0,
    // 40] in [0, 100] shifts by 30. Larger content moves only as far as the exposed edge: [10,
    // 200] shifts by -10.
    if (cmax - cmin <= vmax - vmin) {
        return (vmin + vmax) / 2 - (cmin + cmax) / 2;
    }
    if (cmin > vmin) {
        return vmin - cmin;
    }
    if (cmax < vmax) {
        return vmax - cmax;
    }
    return 0;
}

}  // namespace

const RectTransform* ZoomView::View() const {
    return viewport != nullptr ? viewport : GetSceneObject().GetRectTransform();
}

Affine2D ZoomView::ScreenToContentParent() const {
    const SceneObject* parent = content->GetSceneObject().GetParent();
    return parent != nullptr ? parent->GetWorldMatrix().Inverse() : Affine2D{};
}

void ZoomView::SetStartPosition(Vec3 position) {
    startPosition_ = position;
    // Before opening, the position is only stored, and OnStart applies it.
    if (opened_ && content != nullptr) {
        content->GetSceneObject().SetLocalPosition(startPosition_);
    }
}

void ZoomView::OnStart() {
    opened_ = true;
    if (content != nullptr) {
        content->GetSceneObject().SetLocalPosition(startPosition_);
    }
}

float ZoomView::GetScale() const {
    return content != nullptr ? content->GetSceneObject().GetLocalScale().x : 1.0f;
}

void ZoomView::Pan(Vec2 screenDelta) {
    if (content == nullptr) {
        return;
    }
    SceneObject& object = content->GetSceneObject();
    const Vec2 moved = ScreenToContentParent().ApplyToVector(screenDelta);
    const Vec3 position = object.GetLocalPosition();
    object.SetLocalPosition({position.x + moved.x, position.y + moved.y, position.z});
    KeepCovering();
}

void ZoomView::ZoomTo(float scale, Vec2 screenFocus) {
    const float oldScale = GetScale();
    // A zero scale would make the ratio below divide by zero.
    if (content == nullptr || oldScale == 0) {
        return;
    }
    const float newScale = std::clamp(scale, minScale, maxScale);
    SceneObject& object = content->GetSceneObject();
    const Vec2 focus = ScreenToContentParent().Apply(screenFocus);
    const Vec3 position = object.GetLocalPosition();
    // The ratio uses the clamped scale, so at a limit the content stays put instead of sliding. On
    // one axis, with position 100, focus 40 and scale going from 0.5 to 1, the result is 40 + 60 *
    // 2 = 160.
    const Vec2 kept = focus + (position.xy() - focus) * (newScale / oldScale);
    const Vec3 localScale = object.GetLocalScale();
    object.SetLocalScale({newScale, newScale, localScale.z});
    object.SetLocalPosition({kept.x, kept.y, position.z});
    KeepCovering();
}

void ZoomView::KeepCovering() {
    const RectTransform* view = View();
    if (content == nullptr || view == nullptr) {
        return;
    }
    const Affine2D viewWorld = view->GetSceneObject().GetWorldMatrix();
    // Corners are compared in the view's own space, so its position and scale are accounted for.
    // The shift found there is a displacement, taken back to world space and then into the content
    // parent's space.
    const Affine2D toView = viewWorld.Inverse();
    Vec2 lo{1e30f, 1e30f};
    Vec2 hi{-1e30f, -1e30f};
    for (const Vec3& corner : content->GetWorldCorners()) {
        const Vec2 p = toView.Apply(corner.xy());
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Vec2 vmin = view->GetRectMin();
    const Vec2 vmax = view->GetRectMax();
    const Vec2 shift{CoverShift(lo.x, hi.x, vmin.x, vmax.x), CoverShift(lo.y, hi.y, vmin.y, vmax.y)};
    const Vec2 moved = ScreenToContentParent().ApplyToVector(viewWorld.ApplyToVector(shift));
    SceneObject& object = content->GetSceneObject();
    const Vec3 position = object.GetLocalPosition();
    object.SetLocalPosition({position.x + moved.x, position.y + moved.y, position.z});
}

bool ZoomView::OnBeginDrag(const PointerEvent&) {
    return content != nullptr && IsActiveAndEnabled();
}

void ZoomView::OnDrag(const PointerEvent& event) {
    const Input& input = GetEngine().GetInput();
    if (input.TouchCount() < 2) {
        // Ends any pinch, so a second finger landing later starts from a fresh distance.
        pinchDistance_ = 0;
        Pan(event.delta);
        return;
    }
    // Every finger's drag lands here; the pair's spread since the last step decides the zoom.
    const Touch& first = input.GetTouch(0);
    const Touch& second = input.GetTouch(1);
    if (pinchDistance_ <= 0) {
        // A new pinch measures from where the fingers stood before this frame's moves.
        pinchDistance_ =
            ((first.position - first.deltaPosition) - (second.position - second.deltaPosition)).Length();
    }
    const float distance = (first.position - second.position).Length();
    if (pinchDistance_ > 0 && distance > 0) {
        // Fingers going from 100 to 110 apart multiply the scale by 1.1, about their midpoint.
        ZoomTo(GetScale() * distance / pinchDistance_, (first.position + second.position) * 0.5f);
    }
    // Stored for the next step; another drag call with the same touches then gets a ratio of 1 and
    // does not zoom twice.
    pinchDistance_ = distance;
}

void ZoomView::OnEndDrag(const PointerEvent&) {
    pinchDistance_ = 0;
}

}  // namespace engine
