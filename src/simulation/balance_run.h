#pragma once

#include <string>
#include <vector>

#include "content/game_content.h"
#include "simulation/sales_by_kind.h"

namespace game {

// How a run steps the game. While the player waits for money, frames are longer, each ending at most
// when the next purchase is due. A mine that has run out delivers on its next frame without counting
// that frame down, so each long frame is followed by a frame of a millisecond in which the mines deliver:
// a long frame then costs a mine only what its countdown ran past zero, half a long frame on average.
// With waiting frames of a second the game keeps nearly the pace it has with frames of 0.25 s throughout.
//
// A player who looks in rarely plays for a few minutes each visit and leaves the game in the background
// between visits, so it earns only the credit for time away; visits of 0 seconds mean one who never leaves.
struct BalanceSettings {
    float frameSeconds = 0.25f;       // while the player can buy something within a frame
    float waitFrameSeconds = 1.0f;    // the longest frame while it waits
    double maxSeconds = 48 * 3600.0;  // gives up on a game that has not ended by then
    double sampleSeconds = 60;
    double visitEverySeconds = 0;  // from the start of one visit to the start of the next
    double visitSeconds = 0;       // how long each visit plays
};

struct BalanceUnlock {
    double seconds = 0;
    EntityType type = EntityType::None;
    std::string name;
    double price = 0;
};

struct BalanceLevel {
    double seconds = 0;
    int level = 1;
    double income = 0;  // what the player reckoned a second brought when the level was reached
};

struct BalanceSample {
    double seconds = 0;
    double money = 0;            // as the store holds it
    SalesByKind earnedByKind{};  // all that sales have brought in so far
    double made = 0;             // that and what the spare stock on hand would fetch
    double income = 0;           // what the player reckons a second brings now
    int opened = 0;
    int level = 1;
};

// What a simulated game went through, in time since the start, time away included.
struct BalanceRecord {
    std::vector<BalanceUnlock> unlocks;  // in the order they opened; what is open at the start at 0
    std::vector<BalanceLevel> levels;    // each level when first reached; level 1 at 0
    std::vector<BalanceSample> samples;  // every sampleSeconds, and the last moment
    double firstUpgradeSeconds = -1;
    int entityCount = 0;
    double seconds = 0;
    long long frames = 0;
    int purchases = 0;
    int refusals = 0;

    bool AllOpen() const { return static_cast<int>(unlocks.size()) == entityCount; }
    // When the entity opened, or a negative number when it never did.
    double OpenedAt(EntityType type) const;
};

// Plays a new game of the content with the greedy player, headless, on a data folder of its own that is
// removed afterwards, until everything is open or maxSeconds have passed.
BalanceRecord RunBalance(const GameContent& content, const BalanceSettings& settings);

}  // namespace game
