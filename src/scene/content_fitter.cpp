/*
 * Sets a list's height from its active children: their count becomes grid rows, to which gaps,
 * padding and the extra room are added; the width stays as it was.
 */
#include "scene/content_fitter.h"

#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace game {

void ContentFitter::Fit() {
    engine::RectTransform* rect = GetSceneObject().GetRectTransform();
    if (grid == nullptr || rect == nullptr) {
        return;
    }
    int shown = 0;
    for (std::size_t i = 0; i < GetSceneObject().GetChildCount(); ++i) {
        shown += GetSceneObject().GetChild(i).IsActiveSelf() ? 1 : 0;
    }
    const int columns = grid->ColumnCount(shown);
    // Rounded up: 7 shown in 3 columns gives (7 + 2) / 3 = 3 rows.
    const int rows = (shown + columns - 1) / columns;
    const float cells = static_cast<float>(rows) * grid->cellSize.y +
                        static_cast<float>(rows > 0 ? rows - 1 : 0) * grid->spacing.y;
    const float height = static_cast<float>(grid->paddingTop + grid->paddingBottom) + cells + extra;
    rect->SetSize({rect->GetSize().x, height});
}

}  // namespace game
