/*
 * Declares the behaviour that holds the two images, the line and its thickness, and redraws the
 * line at start and through its setters.
 */
#pragma once

#include "engine/behaviour.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"

namespace game {

// Stretches a line image between the centres of two images.
class ImageConnector : public engine::Behaviour {
  public:
    // Writing these fields directly does not move the line; UpdateConnection has to be called
    // afterwards.
    engine::Image* imageA = nullptr;
    engine::Image* imageB = nullptr;
    engine::Image* connectionLine = nullptr;
    float lineThickness = 10;
    // The space the centres are measured in; when null, it is taken from the line's parent.
    engine::RectTransform* parentRect = nullptr;

    void OnStart() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(imageA);
        visitor(imageB);
        visitor(connectionLine);
        visitor(parentRect);
    }

    void UpdateConnection();
    void RefreshConnection() { UpdateConnection(); }
    void SetConnectedImages(engine::Image* newImageA, engine::Image* newImageB);
    void SetLineThickness(float thickness);

  private:
    void FindParentRect();
};

}  // namespace game
