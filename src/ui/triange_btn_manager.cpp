/*
 * Offers two ways of marking one index. Each call shows its own marker, hides the other kind and
 * sets the captions to match.
 */
#include "ui/triange_btn_manager.h"

#include "engine/scene_object.h"

namespace game {

namespace {

void Show(engine::Graphic* graphic, bool shown) {
    if (graphic != nullptr) {
        graphic->GetSceneObject().SetActive(shown);
    }
}

template <class T>
void ShowAll(const std::vector<T*>& graphics, bool shown) {
    for (T* graphic : graphics) {
        Show(graphic, shown);
    }
}

}  // namespace

void TriangeBtnManager::ShowTriangle(int triangleIdex) {
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const bool selected = static_cast<int>(i) == triangleIdex;
        Show(triangles[i], selected);
        // There may be fewer captions than triangles. With index 1 of three, captions 0 and 2
        // show.
        if (i < triangleText.size()) {
            Show(triangleText[i], !selected);
        }
    }
    ShowAll(glowBackgrounds, false);
}

void TriangeBtnManager::ShowGlowBackground(int index) {
    // An index outside the list, such as -1, hides every glow.
    for (std::size_t i = 0; i < glowBackgrounds.size(); ++i) {
        Show(glowBackgrounds[i], static_cast<int>(i) == index);
    }
    ShowAll(triangles, false);
    ShowAll(triangleText, true);
}

}  // namespace game
