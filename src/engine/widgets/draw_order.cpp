/*
 * Answers in which order roots are drawn, and whether and how opaquely an object is, reading
 * canvases and groups afresh on each call. Sorting concerns roots alone; the other two questions
 * are settled by walking from the object up to its root.
 */
#include "engine/widgets/draw_order.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/widgets/canvas.h"

namespace engine {

std::vector<SceneObject*> RootsInDrawOrder(const Scene& scene) {
    std::vector<SceneObject*> roots;
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) {
        roots.push_back(&scene.GetRoot(i));
    }
    auto order = [](const SceneObject* root) {
        const Canvas* canvas = root->GetComponent<Canvas>();
        return canvas != nullptr ? canvas->sortingOrder : 0;
    };
    // Has to be stable to keep scene order among equals: orders 1, 0, 0 give second, third, first.
    std::stable_sort(roots.begin(), roots.end(),
                     [&](const SceneObject* a, const SceneObject* b) { return order(a) < order(b); });
    return roots;
}

bool IsCanvasDrawn(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->GetParent()) {
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas != nullptr && !canvas->IsEnabled()) {
            return false;
        }
    }
    return true;
}

float GroupAlpha(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* o = &object; o != nullptr; o = o->GetParent()) {
        if (const CanvasGroup* group = o->GetComponent<CanvasGroup>();
            group != nullptr && group->IsEnabled()) {
            alpha *= group->alpha;
            // The group's own alpha is already in: 0.5 below an ignoring group of 0.8 gives 0.4,
            // whatever is higher up.
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return alpha;
}

}  // namespace engine
