#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "engine/widgets/graphic.h"
#include "services/local_ad_service.h"

namespace game {

// Shows the stand-in advertising service's video while it plays: a screen over the game with the
// seconds left until the reward. The screen's close button ends the video early, forfeiting it, and
// the monitor says why no reward came.
class VideoScreen : public engine::Behaviour {
  public:
    static constexpr const char* kClosedEarly = "Only a finished video pays";

    std::shared_ptr<engine::LocalAdService> videos;
    engine::SceneObject* screen = nullptr;
    engine::TextLabel* countdown = nullptr;

    void OnUpdate() override;
    void CloseVideo();
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(screen);
        visitor(countdown);
    }
};

}  // namespace game
