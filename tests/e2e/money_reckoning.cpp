/*
 * Predicts the money and ore stock that a script's taps leave behind, using a small model of the
 * mines instead of the game. ReadMoneyTaps() turns commented script lines into taps. Reckon() sets
 * up one OreMine per ore row and walks the frames, applying clicks before it steps the mines. Both
 * kinds of step change the same per-ore state, and the delivery frames noted there are used
 * afterwards to report taps whose result hangs on a frame's timing.
 */
#include "money_reckoning.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace testing_support {

namespace {

using game::EntityType;

// A frame's doubt either way, and the frame a tap's press may land beside its click.
constexpr int kMarginFrames = 5;

std::optional<MoneyTap::Kind> KindNamed(const std::string& word) {
    if (word == "upgrade") {
        return MoneyTap::Kind::Upgrade;
    }
    if (word == "sell") {
        return MoneyTap::Kind::Sell;
    }
    if (word == "open") {
        return MoneyTap::Kind::Open;
    }
    return std::nullopt;
}

// An ore as the reckoning follows it: its row's settings, its saved state and its mine.
struct OreMine {
    const game::EntityTemplateData* data = nullptr;
    // Points into the GameContent passed to Reckon(), so it is valid only while that content
    // lives.
    const game::OreRowSettings* row = nullptr;
    OreOutcome state;
    float base = 0;  // the price's growth base, switched for good past the speed threshold
    bool started = false;
    float remaining = 0;
    std::vector<int> deliveries;  // the frames it delivered on
};

// The catalogue price times the base raised to the number of upgrades so far: a price of 10, a
// base of 1.5 and 2 upgrades give 22.5. This is more than a query: the speed is judged with the
// next upgrade's count but the current cycle time, and once it exceeds the threshold the base is
// replaced, even if the click is then refused.
double UpgradePrice(OreMine& ore) {
    const float speed =
        static_cast<float>(ore.state.minedCountPerCycle + ore.row->growthMultiplier) / ore.state.timePerCycle;
    if (speed > static_cast<float>(ore.row->minedCountFirstTreshold)) {
        ore.base = ore.row->firstTresholdMultiplier;
    }
    const float price =
        static_cast<float>(ore.data->price) * std::pow(ore.base, static_cast<float>(ore.state.times));
    // Rounds to tenths, with exact halves going to the even neighbour in the default rounding
    // mode: 10.25 becomes 102.5, then 102, then 10.2.
    return std::nearbyint(static_cast<double>(price) * 10) / 10;
}

void Upgrade(OreMine& ore) {
    ++ore.state.times;
    ore.state.minedCountPerCycle += ore.row->growthMultiplier;
    // Only a cycle longer than one second shrinks: with a step of 0.5, 1.5 becomes 1 and stays
    // there. The countdown already running is untouched; the new time applies from the next cycle.
    if (ore.state.timePerCycle > 1) {
        ore.state.timePerCycle -= ore.row->growthTimeMultiplier;
    }
}

// Each call does one thing: start, deliver or count down. With a 1 s cycle and dt 0.25, call 1
// sets the time, calls 2 to 5 bring it to zero and call 6 delivers, so later deliveries come every
// 5 calls, not 4.
void StepMine(OreMine& ore, float dt, int frame) {
    if (!ore.state.open) {
        return;
    }
    if (!ore.started) {
        ore.started = true;
        ore.remaining = ore.state.timePerCycle;
    } else if (ore.remaining <= 0) {
        ore.state.count += ore.state.minedCountPerCycle;
        ore.remaining = ore.state.timePerCycle;
        ore.deliveries.push_back(frame);
    } else {
        ore.remaining -= dt;
    }
}

// The window includes both ends: a delivery on frame 100 covers frames 95 to 105.
bool NearADelivery(const OreMine& ore, int frame) {
    for (int delivery : ore.deliveries) {
        if (std::abs(delivery - frame) <= kMarginFrames) {
            return true;
        }
    }
    return false;
}

std::string Named(const MoneyTap& tap) {
    return "the tap at " + std::to_string(tap.time) + " s on " + game::EntityTypeName(tap.ore);
}

// What one click does to the ore it names and to the money; false when the game would refuse it.
bool Click(const MoneyTap& tap, OreMine& ore, double& money) {
    switch (tap.kind) {
        case MoneyTap::Kind::Sell:
            money += static_cast<double>(ore.data->price) * ore.state.count;
            ore.state.count = 0;
            return true;
        case MoneyTap::Kind::Upgrade: {
            const double price = UpgradePrice(ore);
            if (!ore.state.open || money < price) {
                return false;
            }
            money -= price;
            Upgrade(ore);
            return true;
        }
        case MoneyTap::Kind::Open: {
            const auto price = static_cast<double>(ore.data->openPrice);
            if (ore.state.open || money < price) {
                return false;
            }
            money -= price;
            ore.state.open = true;
            return true;
        }
    }
    return false;
}

}  // namespace

// A line like "12.5 tap 100 200 # sell Copper: all of it" yields a Sell of Copper at 12.5. Lines
// without a comment, a leading time, a known word or a known entity name are skipped silently. A
// line that is all comment drops out because nothing before the '#' can be read as a time.
std::vector<MoneyTap> ReadMoneyTaps(std::string_view script) {
    std::vector<MoneyTap> taps;
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        const auto hash = line.find('#');
        if (hash == std::string::npos) {
            continue;
        }
        std::istringstream gesture(line.substr(0, hash));
        std::istringstream comment(line.substr(hash + 1));
        float time = 0;
        std::string word;
        std::string name;
        if (!(gesture >> time) || !(comment >> word >> name)) {
            continue;
        }
        // The name may be followed by explanatory text, so "Copper:" has to be cut to "Copper"
        // before the lookup.
        while (!name.empty() && (name.back() == ':' || name.back() == ',')) {
            name.pop_back();
        }
        const auto kind = KindNamed(word);
        const auto ore = game::EntityTypeFromName(name);
        if (kind && ore) {
            taps.push_back({time, *kind, *ore});
        }
    }
    return taps;
}

Reckoning Reckon(const std::vector<MoneyTap>& taps, const game::GameContent& content, float dt, int frames) {
    Reckoning reckoning;
    reckoning.money = content.catalogue.startingMoney;
    std::map<EntityType, OreMine> ores;
    for (const game::OreRowSettings& row : content.settings.oreRows) {
        const game::EntityTemplateData* data = content.catalogue.Find(row.ore);
        OreMine& ore = ores[row.ore];
        ore.data = data;
        ore.row = &row;
        ore.state = {data->isOpen, data->currentCount, data->times, data->minedCountPerCycle,
                     data->timePerCycle};
        ore.base = row.multiplier;
    }
    for (const MoneyTap& tap : taps) {
        if (!ores.contains(tap.ore)) {
            reckoning.doubts.push_back(Named(tap) + ", which is no ore");
        }
    }
    // Both lists run parallel to taps and hold frame numbers; -1 means it has not happened yet.
    std::vector<int> presses(taps.size(), -1);
    std::vector<int> clicks(taps.size(), -1);
    // Repeated float addition drifts, so frame * dt could reach a tap's time on a different frame.
    float now = 0;  // the run's clock, summed frame by frame as the game sums it
    for (int frame = 0; frame < frames; ++frame) {
        for (std::size_t i = 0; i < taps.size(); ++i) {
            // With dt 0.05, a tap at 0.1 is pressed on frame 2 and clicked on frame 3.
            if (presses[i] >= 0 && presses[i] == frame - 1 && ores.contains(taps[i].ore)) {
                clicks[i] = frame;
                if (!Click(taps[i], ores.at(taps[i].ore), reckoning.money)) {
                    reckoning.doubts.push_back(Named(taps[i]) + " would be refused");
                }
            }
            if (presses[i] < 0 && now >= taps[i].time) {
                presses[i] = frame;
            }
        }
        // Mines step after the clicks, so a sale on a delivery frame does not include that
        // delivery.
        for (auto& [type, ore] : ores) {
            StepMine(ore, dt, frame);
        }
        now += dt;
    }
    // Done after the run because a delivery shortly after a click is recorded only in later
    // frames. The ores.at() call cannot throw, since a click frame is set only for ores in the
    // map. Open is exempt from the delivery check: its price and effect do not depend on the
    // stock.
    for (std::size_t i = 0; i < taps.size(); ++i) {
        if (clicks[i] < 0) {
            reckoning.doubts.push_back(Named(taps[i]) + " is not clicked within the frames");
        } else if (taps[i].kind != MoneyTap::Kind::Open && NearADelivery(ores.at(taps[i].ore), clicks[i])) {
            reckoning.doubts.push_back(Named(taps[i]) + " is within a few frames of a delivery");
        }
    }
    for (auto& [type, ore] : ores) {
        if (NearADelivery(ore, frames)) {
            reckoning.doubts.push_back("the last frame is within a few frames of a delivery of " +
                                       game::EntityTypeName(type));
        }
        if (ore.state.open) {
            reckoning.ores[type] = ore.state;
        }
    }
    return reckoning;
}

}  // namespace testing_support
