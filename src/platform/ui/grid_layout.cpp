/*
 * Places the active children of an object in rows of equal cells, from the top left corner
 * rightwards and down. Layout counts the active children, gets the number of columns from
 * ColumnCount and then writes each cell's anchors, size and position.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

int GridLayout::ColumnCount(int cellCount) const {
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return std::max(1, constraintCount);
        case Constraint::FixedRowCount:
            // Rounds up: 7 cells in 3 rows give (7 + 2) / 3 = 3 columns.
            return std::max(1, (cellCount + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
        case Constraint::Flexible:
            break;
    }
    const RectTransform* rect = GetSceneObject().GetRectTransform();
    const float width = rect != nullptr ? rect->GetSize().x : 0.0f;
    // The last column needs no spacing after it, so one is added back. Width 320, paddings 10 and
    // 10, spacing 10 and cells of 90 give 310 / 100, so 3 columns.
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
    const int columns = ColumnCount(shown);
    const Vec2 topLeft{rect->GetRectMin().x, rect->GetRectMax().y};
    int index = 0;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        RectTransform* cell = child.GetRectTransform();
        if (!child.IsActiveSelf() || cell == nullptr) {
            continue;
        }
        const int column = index % columns;
        const int row = index / columns;
        // Advances only for placed cells, so skipped children leave no gap.
        ++index;
        cell->anchorMin = cell->anchorMax = {0.5f, 0.5f};
        cell->sizeDelta = cellSize;
        const float left = topLeft.x + static_cast<float>(paddingLeft) +
                           static_cast<float>(column) * (cellSize.x + spacing.x);
        const float top =
            topLeft.y - static_cast<float>(paddingTop) - static_cast<float>(row) * (cellSize.y + spacing.y);
        const Vec2 pivotOffset = cellSize * cell->pivot;
        // Y grows upwards. A top of 100, height 90 and pivot 0.5 give 100 - 90 + 45 = 55.
        child.SetLocalPosition({left + pivotOffset.x, top - cellSize.y + pivotOffset.y, 0});
    }
}

}  // namespace engine
