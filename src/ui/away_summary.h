#pragma once

#include <cstddef>
#include <string>

#include "engine/behaviour.h"
#include "engine/scene_object.h"
#include "engine/widgets/graphic.h"
#include "persistence/away_credit.h"

namespace game {

// The panel that greets a returning player with what the time away brought: how long they were away,
// what each mine and line made, and, when the cap cut it short, how much time away counts at most.
class AwaySummary : public AwayCreditView {
  public:
    static constexpr std::size_t kShownGains = 5;

    engine::SceneObject* panel = nullptr;
    engine::TextLabel* awayText = nullptr;
    engine::TextLabel* gainsText = nullptr;
    engine::TextLabel* capText = nullptr;

    // Shows what the start-up catch-up brought.
    void OnStart() override;
    // Shows the panel with the credit; a credit with nothing worth telling leaves the screen as it is.
    void Show(const AwayCredit& credit) override;
    void Close();

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(panel);
        visitor(awayText);
        visitor(gainsText);
        visitor(capText);
    }
};

}  // namespace game
