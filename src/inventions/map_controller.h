#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_event.h"
#include "engine/widgets/rect_transform.h"

namespace game {

// Pans the invention map with one finger and scales it with two or with the zoom buttons, never past
// its natural size and never opening a gap at the edge of its area. Sits on the map picture's object,
// whose rectangles take their pivots at their centres. Opens the map framed on what the player can buy:
// the cheapest ready node, with as many of the other ready ones as the view holds whole.
class MapController : public engine::Behaviour, public engine::PointerHandler {
  public:
    static constexpr float kButtonScaleStep = 0.05f;

    engine::Vec2 lastMousePosition;
    engine::Vec2 currentMousePosition;
    engine::RectTransform* canvasRect = nullptr;
    engine::RectTransform* imageRect = nullptr;
    engine::Image* image = nullptr;
    engine::SceneObject* zoom = nullptr;  // carries the zoom view
    float zoomSpeed = 0.1f;
    engine::Vec2 initialTouch1;
    engine::Vec2 initialTouch2;
    bool isZooming = false;
    // The grid the nodes sit in, each in a cell of this size from the top-left corner (map-local); the
    // opening view's edges go on the cells' edges, so no node there is cut. A zero size: no grid.
    engine::Vec2 cellSize;
    engine::Vec2 gridCorner;

    void OnStart() override { CenterStart(); }
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(canvasRect);
        visitor(imageRect);
        visitor(image);
        visitor(zoom);
    }

    void CenterStart();
    // Brings the node that holds this object (a node's button, say) whole into the view, framed as on
    // opening, unless it is whole in view already.
    void ShowWhole(const engine::SceneObject& below);
    bool OnBeginDrag(const engine::PointerEvent& eventData) override;
    bool OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnDrag(const engine::PointerEvent& eventData) override;
    void UpScale() { ScaleImage(kButtonScaleStep); }
    void DownScale() { ScaleImage(-kButtonScaleStep); }
    void ScaleImage(float scaleDelta);
    // Whether ScaleImage would scale a map that covers its area: not past its natural size, and not
    // smaller than the area around it.
    bool CanScaleBy(float scaleDelta) const;
    engine::Vec3 ClampPositionToCanvas(engine::Vec3 targetPosition) const;

  private:
    struct Frame {
        engine::Vec2 min;
        engine::Vec2 max;
    };
    // The map-local area the view opens on: the target node's cell, widened by the cells of the other
    // ready, unbought nodes, cheapest first, while it still fits the view.
    Frame FrameOn(const engine::SceneObject& target) const;
    Frame CellOf(const engine::SceneObject& node) const;
    // The map's local position that shows the frame in the middle of the view, its edges moved onto
    // the grid's and kept covering the view.
    engine::Vec2 StartShowing(const Frame& frame) const;
    void Move(engine::Vec2 position);
    void Pinch(engine::Vec2 p0, engine::Vec2 p1);

    int panFinger_ = 0;  // the pointer whose last step lastMousePosition holds
};

}  // namespace game
