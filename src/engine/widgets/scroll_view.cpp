/*
 * Scrolls by rewriting the content's anchored position, with Clamp deciding how far it may go. A
 * drag places the content from where the drag began, not from the previous move, and the speed of
 * the latest move carries on in OnUpdate until it fades or an edge stops it. Distances are
 * measured in the view's space, and the normalized position is derived from ScrollRange and
 * Offset, with y at 1 for the top.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_object.h"

namespace engine {

namespace {

struct Bounds {
    Vec2 min;
    Vec2 max;
};

Bounds ContentInView(const RectTransform& content, const RectTransform& view) {
    const Affine2D toView = view.GetSceneObject().GetWorldMatrix().Inverse();
    // Starts inside out, so the first corner replaces both ends.
    Bounds bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vec3& corner : content.GetWorldCorners()) {
        const Vec2 p = toView.Apply(corner.xy());
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds;
}

// Moves wanted to keep the content covering the view (or pinned at its top left when smaller).
Vec2 Correction(const Bounds& c, Vec2 vmin, Vec2 vmax) {
    Vec2 d;
    // With a view of 0 to 100, content at 10 to 210 moves by -10, at -150 to 50 by 50, and at -50
    // to 150 stays.
    if (c.max.x - c.min.x > vmax.x - vmin.x) {
        d.x = c.min.x > vmin.x ? vmin.x - c.min.x : (c.max.x < vmax.x ? vmax.x - c.max.x : 0.0f);
    } else {
        d.x = vmin.x - c.min.x;
    }
    // Here y grows upward, so the top edge is max, and content that is not taller than the view is
    // aligned by it.
    if (c.max.y - c.min.y > vmax.y - vmin.y) {
        d.y = c.max.y < vmax.y ? vmax.y - c.max.y : (c.min.y > vmin.y ? vmin.y - c.min.y : 0.0f);
    } else {
        d.y = vmax.y - c.max.y;
    }
    return d;
}

}  // namespace

const RectTransform* ScrollView::View() const {
    return viewport != nullptr ? viewport : GetSceneObject().GetRectTransform();
}

Vec2 ScrollView::Clamp(Vec2 anchored) const {
    const RectTransform* view = View();
    if (content == nullptr || view == nullptr) {
        return anchored;
    }
    const Vec2 saved = content->GetAnchoredPosition();
    // The corners derive from the content's live position, so the candidate is put in place,
    // measured and taken back before returning.
    content->SetAnchoredPosition(anchored);
    const Vec2 d = Correction(ContentInView(*content, *view), view->GetRectMin(), view->GetRectMax());
    content->SetAnchoredPosition(saved);
    const Vec2 scale = content->GetSceneObject().GetLocalScale().xy();
    return anchored + Vec2{scale.x != 0 ? d.x / scale.x : d.x, scale.y != 0 ? d.y / scale.y : d.y} * 1.0f;
}

Vec2 ScrollView::ScrollRange() const {
    const RectTransform* view = View();
    if (content == nullptr || view == nullptr) {
        return {};
    }
    const Bounds c = ContentInView(*content, *view);
    const Vec2 viewSize = view->GetSize();
    return {std::max(0.0f, c.max.x - c.min.x - viewSize.x), std::max(0.0f, c.max.y - c.min.y - viewSize.y)};
}

Vec2 ScrollView::Offset() const {
    const RectTransform* view = View();
    if (content == nullptr || view == nullptr) {
        return {};
    }
    const Bounds c = ContentInView(*content, *view);
    // Grows as the content moves left and up: a view top of 100 and a content top of 130 give 30.
    return {view->GetRectMin().x - c.min.x, c.max.y - view->GetRectMax().y};
}

Vec2 ScrollView::GetNormalizedPosition() const {
    const Vec2 range = ScrollRange();
    const Vec2 offset = Offset();
    // A y range of 200 with offset 50 gives 0.75. An axis with nothing to scroll reports its
    // start, 0 for x and 1 for y, which also avoids dividing by zero.
    return {range.x > 0 ? std::clamp(offset.x / range.x, 0.0f, 1.0f) : 0.0f,
            range.y > 0 ? std::clamp(1.0f - offset.y / range.y, 0.0f, 1.0f) : 1.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (content == nullptr) {
        return;
    }
    const Vec2 range = ScrollRange();
    const Vec2 offset = Offset();
    // The reverse mapping: y of 0.25 in a range of 200 wants offset 150, so from 50 the content
    // goes up by 100. The signs below differ because a larger x offset means content further left.
    const Vec2 wanted{range.x * position.x, range.y * (1.0f - position.y)};
    Vec2 anchored = content->GetAnchoredPosition();
    if (horizontal) {
        anchored.x -= wanted.x - offset.x;
    }
    if (vertical) {
        anchored.y += wanted.y - offset.y;
    }
    content->SetAnchoredPosition(Clamp(anchored));
}

bool ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (content == nullptr || !IsActiveAndEnabled()) {
        return false;
    }
    dragging_ = true;
    velocity_ = {};
    // From where the finger went down, so the content stays under it past the drag threshold.
    dragStartPointer_ = event.pressPosition;
    dragStartContent_ = content->GetAnchoredPosition();
    return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || content == nullptr) {
        return;
    }
    Vec2 moved = event.position - dragStartPointer_;
    moved = {horizontal ? moved.x : 0.0f, vertical ? moved.y : 0.0f};
    const Vec2 before = content->GetAnchoredPosition();
    content->SetAnchoredPosition(Clamp(dragStartContent_ + moved));
    const float dt = DeltaTime();
    if (dt > 0) {
        // Taken from what the content did after clamping, so pushing against an edge leaves no
        // speed to coast with.
        velocity_ = (content->GetAnchoredPosition() - before) * (1.0f / dt);
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) {
        velocity_ = {};
    }
}

void ScrollView::OnUpdate() {
    if (dragging_ || content == nullptr || (velocity_.x == 0 && velocity_.y == 0)) {
        return;
    }
    const float dt = DeltaTime();
    const Vec2 target = content->GetAnchoredPosition() + velocity_ * dt;
    const Vec2 clamped = Clamp(target);
    content->SetAnchoredPosition(clamped);
    // Raising the rate to the elapsed time makes the decay independent of frame rate: 0.25 over
    // half a second halves the speed.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // A difference means Clamp met a limit on this axis; the other one keeps coasting.
    if (clamped.x != target.x) {
        velocity_.x = 0;
    }
    if (clamped.y != target.y) {
        velocity_.y = 0;
    }
    // Decay alone only approaches zero, so a slow remainder is cut off, and the early return above
    // then skips the work.
    if (velocity_.Length() < 1.0f) {
        velocity_ = {};
    }
}

}  // namespace engine
