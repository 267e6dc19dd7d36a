#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/widgets/graphic.h"

namespace game {

// A free-standing countdown display: counts timeStart down to zero in frame time, no booster, and
// then leaves its last text and fill as they are.
class Timer : public engine::Behaviour {
  public:
    engine::Image* progressBar = nullptr;
    engine::TextLabel* timeText = nullptr;
    float timeStart = 0;
    float onePercent = 0;
    float passedTime = 0;

    void OnStart() override;
    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(progressBar);
        visitor(timeText);
    }

  private:
    // Every unit below the largest one is shown, zeros included: "2h 0m 5s".
    static std::string ConvertSeconds(float totalSeconds);
};

}  // namespace game
