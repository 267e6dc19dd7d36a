/*
 * Works out a rectangle on demand from its anchors, pivot, sizeDelta and parent. Nothing is
 * cached: the size recurses up to the root, which measures itself against the screen, and
 * positions, corners and hit tests build on it. ComputeLocalPosition and SetFromLocalPosition are
 * inverses and must change together.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/engine.h"
#include "engine/scene_object.h"

namespace engine {

Vec2 RectTransform::ParentSize() const {
    const SceneObject* parent = GetSceneObject().GetParent();
    if (parent != nullptr && parent->GetRectTransform() != nullptr) {
        return parent->GetRectTransform()->GetSize();
    }
    // Under a parent without a rectangle the anchors add nothing, so sizeDelta is the whole size.
    if (parent != nullptr) {
        return {0, 0};
    }
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->ScreenSize() : Vec2{0, 0};
}

Vec2 RectTransform::ParentRectMin() const {
    const SceneObject* parent = GetSceneObject().GetParent();
    if (parent != nullptr && parent->GetRectTransform() != nullptr) {
        return parent->GetRectTransform()->GetRectMin();
    }
    return {0, 0};
}

Vec2 RectTransform::GetSize() const {
    // Anchors 0 and 1 in a parent 400 wide with a sizeDelta of -20 give 380; equal anchors leave
    // sizeDelta as the size.
    return ParentSize() * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - ParentSize() * (anchorMax - anchorMin);
}

Vec2 RectTransform::GetRectMin() const {
    // Pivot 0.5 and width 100 give -50 here and 50 in GetRectMax.
    return (Vec2{0, 0} - pivot) * GetSize();
}

Vec2 RectTransform::GetRectMax() const {
    return (Vec2{1, 1} - pivot) * GetSize();
}

Vec3 RectTransform::ComputeLocalPosition() const {
    // The pivot's fraction of the way between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of
    // the parent.
    const Vec2 reference = anchorMin + (anchorMax - anchorMin) * pivot;
    const Vec2 local = ParentRectMin() + ParentSize() * reference + anchoredPosition_;
    return {local.x, local.y, z_};
}

void RectTransform::SetFromLocalPosition(Vec3 localPosition) {
    const Vec2 reference = anchorMin + (anchorMax - anchorMin) * pivot;
    anchoredPosition_ = localPosition.xy() - ParentRectMin() - ParentSize() * reference;
    z_ = localPosition.z;
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Affine2D world = GetSceneObject().GetWorldMatrix();
    const float z = GetSceneObject().GetWorldPosition().z;
    const Vec2 lo = GetRectMin();
    const Vec2 hi = GetRectMax();
    const Vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    std::array<Vec3, 4> result;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = world.Apply(corners[i]);
        result[i] = {p.x, p.y, z};
    }
    return result;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    // Compared in the rectangle's own space, so its world transform is accounted for; points on
    // the edges count as inside.
    const Vec2 local = RectUtility::ScreenPointToLocalPointInRectangle(*this, screenPoint);
    const Vec2 lo = GetRectMin();
    const Vec2 hi = GetRectMax();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

Vec2 RectUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint) {
    return rect.GetSceneObject().GetWorldMatrix().Inverse().Apply(screenPoint);
}

}  // namespace engine
