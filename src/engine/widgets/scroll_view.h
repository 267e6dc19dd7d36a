#pragma once

#include "engine/behaviour.h"
#include "engine/widgets/pointer_event.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

// A viewport over a larger content rectangle, dragged by a finger and gliding on after release.
// The content never leaves the viewport: it is clamped at its edges.
class ScrollView : public Behaviour, public PointerHandler {
  public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: the scroll view's own rectangle
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of velocity left after one second

    Vec2 GetVelocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    // 0 shows the bottom (or left) edge of the content, 1 the top (or right).
    Vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnUpdate() override;

    void VisitReferences(ReferenceVisitor& visitor) override {
        visitor(content);
        visitor(viewport);
    }

  private:
    const RectTransform* View() const;
    // How far the content may move from where its top-left edge meets the viewport's.
    Vec2 ScrollRange() const;
    Vec2 Clamp(Vec2 anchored) const;
    Vec2 Offset() const;  // content edge offset from the viewport edge, 0..range

    bool dragging_ = false;
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;
    Vec2 velocity_;
};

}  // namespace engine
