#pragma once

#include "engine/behaviour.h"
#include "engine/widgets/button.h"
#include "inventions/map_controller.h"

namespace game {

// Keeps the map's zoom buttons interactable only while their step would change the map, so that "+" at
// full size and "-" at the smallest size read as unavailable.
class ZoomButtons : public engine::Behaviour {
  public:
    MapController* controller = nullptr;
    engine::Button* zoomIn = nullptr;
    engine::Button* zoomOut = nullptr;

    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(controller);
        visitor(zoomIn);
        visitor(zoomOut);
    }
};

}  // namespace game
