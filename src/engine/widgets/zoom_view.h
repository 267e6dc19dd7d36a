#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/widgets/pointer_event.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

// A viewport over a content rectangle that one finger pans and two fingers scale. After a pan or a
// zoom the content covers the viewport (or, when smaller, sits in its middle). It opens with the
// content at its start position, which is not corrected, so a chosen point can open centred.
class ZoomView : public Behaviour, public PointerHandler {
  public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: the zoom view's own rectangle
    float minScale = 0.25f;
    float maxScale = 1;

    // The content's local position when the view opens. Set after the view has opened, it moves the
    // content there at once.
    Vec3 GetStartPosition() const { return startPosition_; }
    void SetStartPosition(Vec3 position);

    void Pan(Vec2 screenDelta);
    // Scales the content (within minScale..maxScale) about a screen point, which stays where it is.
    void ZoomTo(float scale, Vec2 screenFocus);
    float GetScale() const;

    void OnStart() override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void VisitReferences(ReferenceVisitor& visitor) override {
        visitor(content);
        visitor(viewport);
    }

  private:
    const RectTransform* View() const;
    // The content's parent space from the screen, where the content's local position lives.
    Affine2D ScreenToContentParent() const;
    void KeepCovering();

    Vec3 startPosition_;
    bool opened_ = false;
    float pinchDistance_ = 0;  // 0: no pinch under way
};

}  // namespace engine
