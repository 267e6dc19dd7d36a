#pragma once

#include "engine/behaviour.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"

namespace game {

// Fades a group together with an image, as a share of the image's alpha when the group started.
class GroupAlphaFollower : public engine::Behaviour {
  public:
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;

    void OnStart() override;
    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(image);
        visitor(group);
    }

  private:
    float startAlpha_ = 1;
};

}  // namespace game
