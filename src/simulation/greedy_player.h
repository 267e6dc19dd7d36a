#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/button.h"
#include "simulation/headless_game.h"

namespace game {

// A player for long unattended runs: the soak test's, and one the balance simulator may share. It taps
// the buttons of the game's scene as a finger would (opening the button's panel first), one tap a
// frame. While the tutorial shows it does as the tutorial says; after that it plays greedily: it sells
// what the factories do not need, buys the cheapest thing it can afford, and keeps every open factory
// slot busy with the dearest product it may make.
class GreedyPlayer {
  public:
    explicit GreedyPlayer(HeadlessGame& game) : game_(game) {}

    // The tutorial's next step, or sales, at most one purchase and the empty slots filled. It reads the
    // scene afresh each round, so it plays on after a restart.
    void PlayRound();

    std::int64_t Purchases() const { return purchases_; }
    std::int64_t Sales() const { return sales_; }

  private:
    struct Offer {
        engine::Button* button = nullptr;
        int tab = 0;
        double price = 0;
    };

    // Presses the button the tutorial lifts, if any can be pressed; false once the tutorial is over.
    bool FollowTutorial();
    void SellSurplus();
    bool Sell(EntityType type, engine::Button& row, std::int32_t count);
    std::optional<Offer> CheapestOffer() const;
    void FillEmptySlots();
    // Shows the tab's panel, then presses the button, each followed by a frame; false when the button is
    // hidden or not usable, as it would be for a finger.
    bool Tap(engine::Button* button, int tab);
    bool Press(engine::Button* button);
    // Whether a finger at the button's centre would touch it, and not something drawn over it.
    bool Reachable(const engine::Button* button) const;

    HeadlessGame& game_;
    std::int64_t purchases_ = 0;
    std::int64_t sales_ = 0;
};

}  // namespace game
