#include "engine/widgets/grid_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/scene_object.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

namespace {

// Bitwise, so that a value is left alone only when writing it again would change nothing at all.
bool SameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

int GridLayout::ColumnCount(int cellCount) const {
    const RectTransform* rect = GetSceneObject().GetRectTransform();
    return ColumnCount(cellCount, rect != nullptr ? rect->GetSize().x : 0.0f);
}

int GridLayout::ColumnCount(int cellCount, float width) const {
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return std::max(1, constraintCount);
        case Constraint::FixedRowCount:
            return std::max(1, (cellCount + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
        case Constraint::Flexible:
            break;
    }
    const float usable = width - static_cast<float>(paddingLeft + paddingRight) + spacing.x;
    return std::max(1, static_cast<int>(std::floor(usable / (cellSize.x + spacing.x))));
}

void GridLayout::Layout() const {
    const SceneObject& object = GetSceneObject();
    const RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    int shown = 0;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        shown += object.GetChild(i).IsActiveSelf() ? 1 : 0;
    }
    // The rectangle's size walks up its parents, so it is found once, not once per cell.
    const Vec2 size = rect->GetSize();
    const Vec2 rectMin = (Vec2{0, 0} - rect->pivot) * size;
    const Vec2 rectMax = (Vec2{1, 1} - rect->pivot) * size;
    const int columns = ColumnCount(shown, size.x);
    const Vec2 topLeft{rectMin.x, rectMax.y};
    const Vec2 anchor{0.5f, 0.5f};
    int index = 0;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        RectTransform* cell = child.GetRectTransform();
        if (!child.IsActiveSelf() || cell == nullptr) {
            continue;
        }
        const int column = index % columns;
        const int row = index / columns;
        ++index;
        const float left = topLeft.x + static_cast<float>(paddingLeft) +
                           static_cast<float>(column) * (cellSize.x + spacing.x);
        const float top =
            topLeft.y - static_cast<float>(paddingTop) - static_cast<float>(row) * (cellSize.y + spacing.y);
        const Vec2 pivotOffset = cellSize * cell->pivot;
        const Vec2 local{left + pivotOffset.x, top - cellSize.y + pivotOffset.y};
        // The anchored position the cell's rectangle derives from that local position.
        const Vec2 reference = anchor + (anchor - anchor) * cell->pivot;
        const Vec2 anchored = local - rectMin - size * reference;
        // Cells already in place are not written, so a layout that has not changed costs only this check.
        if (SameBits(cell->anchorMin, anchor) && SameBits(cell->anchorMax, anchor) &&
            SameBits(cell->sizeDelta, cellSize) && SameBits(cell->GetAnchoredPosition(), anchored) &&
            std::bit_cast<std::uint32_t>(cell->GetPositionZ()) == 0) {
            continue;
        }
        cell->anchorMin = cell->anchorMax = anchor;
        cell->sizeDelta = cellSize;
        cell->SetAnchoredPosition(anchored);
        cell->SetPositionZ(0);
    }
}

}  // namespace engine
