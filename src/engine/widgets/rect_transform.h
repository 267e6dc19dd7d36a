#pragma once

#include <array>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// The rectangle of an interface object inside its parent's rectangle. Anchors are fractions of the
// parent's rectangle; the anchored position places the pivot relative to the anchors' reference point.
// A root rectangle (no parent rectangle) sits in the screen rectangle with its origin at the bottom left.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 GetAnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    float GetPositionZ() const { return z_; }
    void SetPositionZ(float z) { z_ = z; }

    // Size of the rectangle in its own units, and its corners relative to its pivot.
    Vec2 GetSize() const;
    void SetSize(Vec2 size);  // changes sizeDelta so that the size becomes size
    Vec2 GetRectMin() const;  // bottom left, relative to the pivot
    Vec2 GetRectMax() const;

    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> GetWorldCorners() const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // The pivot's position in the parent's space, as the scene object reports it.
    Vec3 ComputeLocalPosition() const;
    void SetFromLocalPosition(Vec3 localPosition);

  private:
    Vec2 ParentSize() const;
    Vec2 ParentRectMin() const;

    Vec2 anchoredPosition_;
    float z_ = 0;
};

// Conversions between world, screen and local points. The interface is an overlay: world is screen.
struct RectUtility {
    static Vec2 WorldToScreenPoint(Vec3 world) { return world.xy(); }
    // The screen point as a point of rect's own space (relative to its pivot).
    static Vec2 ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
        return rect.ContainsScreenPoint(screenPoint);
    }
};

}  // namespace engine
