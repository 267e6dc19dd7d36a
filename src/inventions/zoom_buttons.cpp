/*
 * Each frame asks the map controller whether one button step up or down would fit, and enables
 * each button accordingly.
 */
#include "inventions/zoom_buttons.h"

namespace game {

void ZoomButtons::OnUpdate() {
    if (controller == nullptr) {
        return;
    }
    if (zoomIn != nullptr) {
        zoomIn->SetInteractable(controller->CanScaleBy(MapController::kButtonScaleStep));
    }
    if (zoomOut != nullptr) {
        zoomOut->SetInteractable(controller->CanScaleBy(-MapController::kButtonScaleStep));
    }
}

}  // namespace game
