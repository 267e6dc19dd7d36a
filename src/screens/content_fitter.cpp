/*
 * Sizes a list from its active children and its grid's measurements, recounting only when the
 * object or its children's version has changed.
 */
#include "screens/content_fitter.h"

#include "engine/scene_object.h"
#include "engine/widgets/rect_transform.h"

namespace game {

int ContentFitter::ShownChildCount() {
    const engine::SceneObject& object = GetSceneObject();
    if (count_.object == &object && count_.version == object.GetChildrenVersion()) {
        return count_.shown;
    }
    count_.shown = 0;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        count_.shown += object.GetChild(i).IsActiveSelf() ? 1 : 0;
    }
    count_.object = &object;
    count_.version = object.GetChildrenVersion();
    return count_.shown;
}

void ContentFitter::Fit() {
    engine::RectTransform* rect = GetSceneObject().GetRectTransform();
    if (grid == nullptr || rect == nullptr) {
        return;
    }
    const int shown = ShownChildCount();
    const int columns = grid->ColumnCount(shown);
    // Rounds up: 7 shown in 3 columns gives (7 + 2) / 3 = 3 rows, and none shown gives 0. The
    // column count must be at least 1.
    const int rows = (shown + columns - 1) / columns;
    // Rows have one gap fewer than their number; with no rows the gap count stays 0 and not -1.
    const float cells = static_cast<float>(rows) * grid->cellSize.y +
                        static_cast<float>(rows > 0 ? rows - 1 : 0) * grid->spacing.y;
    const float height = static_cast<float>(grid->paddingTop + grid->paddingBottom) + cells + extra;
    rect->SetSize({rect->GetSize().x, height});
}

}  // namespace game
