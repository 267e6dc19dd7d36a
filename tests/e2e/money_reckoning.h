#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/game_content.h"

namespace testing_support {

// A tap of an input script that changes money or stock, named by its comment: "upgrade Copper",
// "sell Copper" (the whole stock, as the slider stands at its end) or "open Iron".
struct MoneyTap {
    enum class Kind { Upgrade, Sell, Open };
    float time = 0;
    Kind kind = Kind::Upgrade;
    game::EntityType ore = game::EntityType::None;
};

// The script's lines whose comment starts with one of those words, in file order.
std::vector<MoneyTap> ReadMoneyTaps(std::string_view script);

struct OreOutcome {
    bool open = false;
    int count = 0;
    int times = 0;
    int minedCountPerCycle = 0;
    float timePerCycle = 0;
};

struct Reckoning {
    double money = 0;
    std::map<game::EntityType, OreOutcome> ores;
    // Taps the game would refuse, and taps or the last frame so near a delivery that a frame either
    // way would change what they find: the script, not the game, needs mending then.
    std::vector<std::string> doubts;
};

// What the taps leave after `frames` frames of `dt` seconds in a new game, worked out from the
// catalogue's prices and the ore rows' upgrade settings. The windowed game takes a scripted tap's press
// on the first frame at or after its time and clicks on the next frame, before that frame's step; a
// mine sets its cycle on its first step, counts down on the following ones and delivers on the step
// after it reached zero.
Reckoning Reckon(const std::vector<MoneyTap>& taps, const game::GameContent& content, float dt, int frames);

}  // namespace testing_support
