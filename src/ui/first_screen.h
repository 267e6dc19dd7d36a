#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/widgets/graphic.h"

namespace game {

// The splash: shown at start, faded out after a pause, then removed.
class FirstScreen : public engine::Behaviour {
  public:
    float delayBeforeFade = 2.0f;
    float fadeDuration = 0.5f;
    bool destroyAfterFade = true;
    bool useFadeEffect = true;
    engine::Image* targetImage = nullptr;
    engine::Color originalColor;

    void OnStart() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(targetImage); }

  private:
    engine::Routine FadeOut();
    void DestroyIfAsked();
};

}  // namespace game
