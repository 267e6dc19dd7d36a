/*
 * Plays the game by buying whatever pays back soonest while saving for the next thing to open.
 * Step and SecondsToNextPurchase first call Review when the plan or the offers are stale; it
 * refreshes the ore rates, plans and fills the factory slots, and prices the goal and the offers.
 * Choose then picks one against the player's wealth, and Buy sells spare stock to pay for it and
 * marks the offers stale again. The income model does the reckoning, while GameControls makes the
 * changes in the game. The reserves set by the plan decide how much stock counts as spare, both in
 * the wealth and when selling.
 */
#include "simulation/greedy_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log.h"

namespace game {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// A player taps a few times a frame at most.
constexpr int kMaxPurchasesPerStep = 4;
// Upgrades change what the slots are best filled with, so the slots are looked at again now and then.
constexpr double kReplanSeconds = 300;
// Rows and nodes come onto the screen a frame after what opens them, so the offers are looked at again
// now and then even when nothing was bought.
constexpr double kReviewSeconds = 10;
// Each consumer of an ingredient keeps two batches of it in stock, so a sale never starves a slot.
constexpr double kBatchesKeptBack = 2;

// This clock stands still while the game is in the background, so the replan and review intervals
// do not count time away.
double Now(const Storage& storage) {
    return storage.GetSceneObject().GetScene().GetClock().PreciseTime();
}

}  // namespace

GreedyPlayer::GreedyPlayer(const GameScene& game, const GameContent& content)
    : game_(game),
      catalogue_(content.catalogue),
      controls_(game, content.catalogue),
      model_(content.catalogue),
      reserve_(content.catalogue.entities.size(), 0) {
    // live_ follows the catalogue's order, as reserve_ does, so one index serves all three.
    // Inventions get a null entry, which Sellable counts as no stock.
    for (const EntityTemplateData& entity : catalogue_.entities) {
        live_.push_back(entity.kind != EntityKind::Invention ? game.storage->GetEntity(entity.entityType)
                                                             : nullptr);
    }
}

int GreedyPlayer::Step() {
    controls_.DismissInfoPanel();
    const double now = Now(*game_.storage);
    planStale_ = planStale_ || now - plannedAt_ >= kReplanSeconds;
    // A purchase marks the offers stale for the rest of its own step, and lookAgain_ carries that
    // into the next one, when new rows and nodes have had a frame to appear.
    reviewStale_ = reviewStale_ || lookAgain_ || now - reviewedAt_ >= kReviewSeconds;
    lookAgain_ = false;
    int purchases = 0;
    while (purchases < kMaxPurchasesPerStep) {
        if (reviewStale_ || planStale_) {
            Review();
        }
        const Offer* offer = Choose(Wealth());
        if (offer == nullptr) {
            break;
        }
        // Buying reviews the offers, so the chosen one is kept by value.
        const Offer chosen = *offer;
        // Giving up here keeps a refused offer from being tried again and again within one step.
        if (!Buy(chosen)) {
            break;
        }
        ++purchases;
    }
    return purchases;
}

// Estimates the wait from the cheapest thing worth buying, the goal included. With an income of
// 10, a wealth of 100 and a goal at 1000, an offer of 300 that adds 5 pays back in 60 s, within
// the (1000 - 300) / 10 = 70 s left after it becomes affordable. It therefore counts, and the wait
// is (300 - 100) / 10 = 20 s.
double GreedyPlayer::SecondsToNextPurchase() {
    if (reviewStale_ || planStale_) {
        Review();
    }
    const double wealth = Wealth();
    if (Choose(wealth) != nullptr) {
        return 0;
    }
    double next = hasGoal_ ? goal_.price : kNever;
    for (const Offer& offer : offers_) {
        // Whether the offer will still pay by the time the money is there.
        const double horizon = hasGoal_ ? (goal_.price - offer.price) / income_ : kNever;
        if (offer.gain > 0 && offer.price / offer.gain < horizon) {
            next = std::min(next, offer.price);
        }
    }
    // With no income the money never comes, so the wait is endless and the caller has to bound it.
    return income_ > 0 ? std::max(0.0, next - wealth) / income_ : kNever;
}

void GreedyPlayer::Review() {
    // The order matters: the plan is reckoned from the ore rates, the income from the plan, and
    // the gains in PriceOffers from that income.
    UpdateOreRates();
    if (planStale_) {
        PlanSlots();
        FillSlots();
        planStale_ = false;
        plannedAt_ = Now(*game_.storage);
    }
    income_ = model_.Income(Plan());
    // Cleared before PriceOffers, which sets it again when an ore's row is not there to be quoted
    // yet.
    reviewStale_ = false;
    reviewedAt_ = Now(*game_.storage);
    FindGoal();
    PriceOffers();
}

void GreedyPlayer::UpdateOreRates() {
    for (const EntityTemplateData& entity : catalogue_.entities) {
        if (entity.kind != EntityKind::Ore) {
            continue;
        }
        const BaseEntity* ore = game_.storage->GetEntity(entity.entityType);
        // A closed ore, or one without a cycle time, counts as 0, which also avoids dividing by
        // zero. Six units in a cycle of 2 s make a rate of 3.
        const bool mining = ore != nullptr && ore->IsOpen() && ore->timePerCycle > 0;
        model_.SetOreRate(entity.entityType, mining ? ore->minedCountPerCycle / ore->timePerCycle : 0.0);
    }
}

std::vector<EntityType> GreedyPlayer::Plan() const {
    std::vector<EntityType> placed;
    for (const auto& line : plan_) {
        placed.insert(placed.end(), line.begin(), line.end());
    }
    return placed;
}

void GreedyPlayer::PlanSlots() {
    std::array<std::size_t, 3> free{};
    std::array<std::vector<EntityType>, 3> open;
    for (std::size_t line = 0; line < plan_.size(); ++line) {
        plan_[line].clear();
        for (std::size_t slot = 0; slot < controls_.SlotCount(line); ++slot) {
            free[line] += controls_.IsSlotOpen(line, slot) ? 1 : 0;
        }
        for (const EntityTemplateData& entity : catalogue_.entities) {
            if (entity.kind == FactoryLineLooks()[line].makes && game_.storage->IsOpen(entity.entityType)) {
                open[line].push_back(entity.entityType);
            }
        }
    }
    // One step at a time, the item that adds the most to the income per slot as things stand, together with
    // the made ingredients no slot makes yet: a product pays only once its parts are made too.
    std::vector<EntityType> placed;
    // Each round fills at least one free slot, so the loop ends when the slots are full or nothing
    // adds to the income any more.
    for (;;) {
        const double base = model_.Income(placed);
        double bestGain = 0;
        std::vector<EntityType> best;
        std::array<std::size_t, 3> freeAfterBest{};
        for (std::size_t line = 0; line < plan_.size(); ++line) {
            for (EntityType item : open[line]) {
                std::array<std::size_t, 3> left = free;
                std::vector<EntityType> chain;
                AddChain(item, placed, chain, left);
                if (chain.empty()) {
                    continue;
                }
                std::vector<EntityType> trial = placed;
                trial.insert(trial.end(), chain.begin(), chain.end());
                // Dividing by the chain's length compares items by the slots they use up. A
                // product that adds 30 but needs two parts made as well scores 10, and loses to an
                // alloy that adds 12 in a single slot.
                const double gain = (model_.Income(trial) - base) / static_cast<double>(chain.size());
                // The small margin keeps rounding noise from replacing an equal choice, so on a
                // tie the first item found stands. A gain of zero or less is not taken.
                if (gain > bestGain * (1 + 1e-9)) {
                    bestGain = gain;
                    best = std::move(chain);
                    freeAfterBest = left;
                }
            }
        }
        if (best.empty()) {
            break;
        }
        for (EntityType item : best) {
            plan_[LineOf(catalogue_.Find(item)->kind)].push_back(item);
        }
        placed.insert(placed.end(), best.begin(), best.end());
        free = freeAfterBest;
    }

    std::fill(reserve_.begin(), reserve_.end(), 0);
    // An item placed in several slots adds its needs once for each. Two slots of a recipe that
    // takes 3 of an ingredient keep 2 x 2 x 3 = 12 of it from being sold.
    for (std::size_t i = 0; i < catalogue_.entities.size(); ++i) {
        for (EntityType item : placed) {
            const EntityTemplateData* recipe = catalogue_.Find(item);
            for (std::size_t k = 0;
                 recipe != nullptr && k < recipe->ingredients.size() && k < recipe->ingredientCount.size();
                 ++k) {
                if (recipe->ingredients[k] == catalogue_.entities[i].entityType) {
                    reserve_[i] += kBatchesKeptBack * recipe->ingredientCount[k];
                }
            }
        }
    }
}

std::size_t GreedyPlayer::LineOf(EntityKind kind) const {
    for (std::size_t line = 0; line < plan_.size(); ++line) {
        if (FactoryLineLooks()[line].makes == kind) {
            return line;
        }
    }
    // One past the last line means that no factory line makes this kind, as with ores.
    return plan_.size();
}

void GreedyPlayer::AddChain(EntityType item, const std::vector<EntityType>& placed,
                            std::vector<EntityType>& chain, std::array<std::size_t, 3>& free) const {
    const EntityTemplateData* recipe = catalogue_.Find(item);
    const std::size_t line = recipe != nullptr ? LineOf(recipe->kind) : plan_.size();
    const auto made = [&](EntityType type) {
        return std::find(placed.begin(), placed.end(), type) != placed.end() ||
               std::find(chain.begin(), chain.end(), type) != chain.end();
    };
    // The first item may be one already placed, so that a second slot can make it too; ingredients
    // are added only when nothing makes them yet. Ores end the recursion because no line makes
    // them, and an ingredient whose line is full is left out while the item itself stays in the
    // chain.
    if (line == plan_.size() || free[line] == 0 || (!chain.empty() && made(item))) {
        return;
    }
    // The item joins the chain before its ingredients are looked at, so made() already finds it
    // further down.
    chain.push_back(item);
    --free[line];
    for (EntityType ingredient : recipe->ingredients) {
        if (!made(ingredient)) {
            AddChain(ingredient, placed, chain, free);
        }
    }
}

void GreedyPlayer::FillSlots() {
    for (std::size_t line = 0; line < plan_.size(); ++line) {
        std::vector<EntityType> wanted = plan_[line];
        std::vector<std::size_t> changing;
        for (std::size_t slot = 0; slot < controls_.SlotCount(line); ++slot) {
            if (!controls_.IsSlotOpen(line, slot)) {
                continue;
            }
            // Slots that already hold a wanted item are left alone, and each match uses up one
            // wish, so duplicates are counted properly. If the slots hold A, B and nothing and the
            // plan is B twice, the second slot stays, the first gets the other B and the third
            // stays empty.
            auto kept = std::find(wanted.begin(), wanted.end(), controls_.PlacedIn(line, slot));
            if (kept != wanted.end()) {
                wanted.erase(kept);
            } else {
                changing.push_back(slot);
            }
        }
        for (std::size_t slot : changing) {
            if (!wanted.empty()) {
                if (!controls_.Place(line, slot, wanted.back())) {
                    Refused("placing", wanted.back());
                }
                // The wish is dropped even when the placing was refused; it is not tried again
                // before the next plan.
                wanted.pop_back();
            } else if (controls_.PlacedIn(line, slot) != EntityType::None && !controls_.Empty(line, slot)) {
                Refused("emptying a slot of", controls_.PlacedIn(line, slot));
            }
        }
    }
}

// The goal is the cheapest entity that could be opened next, on the ore list or on the map. It
// carries no gain, since Choose takes it on price alone; on equal prices the ore wins, being
// considered first.
void GreedyPlayer::FindGoal() {
    hasGoal_ = false;
    const auto consider = [this](Kind kind, EntityType type) {
        const BaseEntity* entity = game_.storage->GetEntity(type);
        if (entity != nullptr && (!hasGoal_ || entity->GetOpenPrice() < goal_.price)) {
            goal_ = Offer{.kind = kind, .type = type, .price = entity->GetOpenPrice()};
            hasGoal_ = true;
        }
    };
    if (const EntityType ore = controls_.NextOre(); ore != EntityType::None) {
        consider(Kind::OpenOre, ore);
    }
    for (EntityType node : controls_.ReadyNodes()) {
        consider(Kind::BuyOnMap, node);
    }
}

// Values one more slot by the best single open item it could make on top of the current plan.
// Unlike PlanSlots it adds no missing ingredients. The result is 0 when nothing would raise the
// income.
double GreedyPlayer::SlotGain(std::size_t line) const {
    std::vector<EntityType> placed = Plan();
    double best = 0;
    for (const EntityTemplateData& entity : catalogue_.entities) {
        if (entity.kind == FactoryLineLooks()[line].makes && game_.storage->IsOpen(entity.entityType)) {
            placed.push_back(entity.entityType);
            best = std::max(best, model_.Income(placed) - income_);
            placed.pop_back();
        }
    }
    return best;
}

void GreedyPlayer::PriceOffers() {
    offers_.clear();
    const std::vector<EntityType> placed = Plan();
    for (const EntityTemplateData& entity : catalogue_.entities) {
        if (entity.kind != EntityKind::Ore || !game_.storage->IsOpen(entity.entityType)) {
            continue;
        }
        const auto quote = controls_.QuoteUpgrade(entity.entityType);
        if (!quote) {
            // Its row is not on the screen yet.
            reviewStale_ = true;
            continue;
        }
        const double now = model_.OreRate(entity.entityType);
        // The model is lent the upgraded rate just long enough to reckon the income, then gets the
        // present one back. Without that, later offers would be priced as if this upgrade had been
        // bought.
        model_.SetOreRate(entity.entityType, quote->speedAfter);
        const double gain = model_.Income(placed) - income_;
        model_.SetOreRate(entity.entityType, now);
        offers_.push_back(
            {.kind = Kind::UpgradeOre, .type = entity.entityType, .price = quote->price, .gain = gain});
    }
    for (std::size_t line = 0; line < plan_.size(); ++line) {
        const std::size_t slot = controls_.NextClosedSlot(line);
        if (slot < controls_.SlotCount(line)) {
            offers_.push_back({.kind = Kind::OpenSlot,
                               .line = line,
                               .slot = slot,
                               .price = controls_.SlotOpenPrice(line, slot),
                               .gain = SlotGain(line)});
        }
    }
}

// The goal comes first as soon as the wealth covers it. Otherwise the quickest payback wins: with
// a goal of 800, a wealth of 400 and an income of 10, the horizon is 40 s, so an offer of 200 that
// adds 4 (50 s) is passed over and one of 90 that adds 3 (30 s) is taken. The pointer leads into
// goal_ or offers_, so it holds only until the next review.
const GreedyPlayer::Offer* GreedyPlayer::Choose(double wealth) const {
    if (hasGoal_ && wealth >= goal_.price) {
        return &goal_;
    }
    // Spending on an offer brings the goal nearer when it pays for itself before the goal is reached.
    const double horizon = hasGoal_ ? (goal_.price - wealth) / income_ : kNever;
    const Offer* best = nullptr;
    for (const Offer& offer : offers_) {
        if (offer.gain <= 0 || offer.price > wealth) {
            continue;
        }
        const double payback = offer.price / offer.gain;
        if (payback < horizon && (best == nullptr || payback < best->price / best->gain)) {
            best = &offer;
        }
    }
    return best;
}

bool GreedyPlayer::Buy(const Offer& offer) {
    // Wealth counts unsold stock, so an affordable offer may still need a sale first. When too
    // little comes in, the purchase is put off without counting as a refusal.
    if (!RaiseMoney(offer.price)) {
        return false;
    }
    bool done = false;
    switch (offer.kind) {
        case Kind::OpenOre:
            done = controls_.OpenOre(offer.type);
            break;
        case Kind::BuyOnMap:
            done = controls_.BuyOnMap(offer.type);
            controls_.DismissInfoPanel();
            break;
        case Kind::UpgradeOre:
            done = controls_.UpgradeOre(offer.type);
            break;
        case Kind::OpenSlot:
            done = controls_.OpenSlot(offer.line, offer.slot);
            break;
    }
    if (!done) {
        Refused("buying", offer.type);
    }
    // A newly opened entity or slot changes what can be produced, so the slots are planned again
    // at once. After an upgrade the plan stands until it is due by time.
    planStale_ = planStale_ || (done && offer.kind != Kind::UpgradeOre);
    // What a purchase opens comes onto the screen a frame later: the next step looks again.
    reviewStale_ = true;
    lookAgain_ = true;
    return done;
}

bool GreedyPlayer::RaiseMoney(double price) {
    const Storage& storage = *game_.storage;
    if (storage.GetMoney() >= price) {
        return true;
    }
    struct Lot {
        EntityType type;
        EntityKind kind;
        std::int32_t units;
        double value;
    };
    std::vector<Lot> lots;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (const std::int32_t units = Sellable(i); units > 0) {
            const EntityTemplateData& entity = catalogue_.entities[i];
            lots.push_back({entity.entityType, entity.kind, units, units * model_.Price(entity.entityType)});
        }
    }
    // Selling the most valuable lots first takes the fewest sales, and each lot is sold whole. For
    // a price of 1000 with 300 in hand and lots worth 500, 400 and 50, the first two are sold and
    // the third is kept.
    std::sort(lots.begin(), lots.end(), [](const Lot& a, const Lot& b) { return a.value > b.value; });
    for (const Lot& lot : lots) {
        if (storage.GetMoney() >= price) {
            break;
        }
        const std::optional<double> brought = controls_.Sell(lot.type, lot.units);
        // No answer means the market or the row cannot be reached yet, so the other lots are left
        // for a later attempt.
        if (!brought) {
            break;
        }
        if (*brought <= 0) {
            Refused("selling", lot.type);
        }
        // Adds what the sale really brought, not the lot's reckoned value, so Earned follows the
        // actual sales.
        earnedByKind_[SaleIndex(lot.kind)] += *brought;
    }
    return storage.GetMoney() >= price;
}

double GreedyPlayer::Earned() const {
    return TotalSales(earnedByKind_);
}

// Values only the stock that RaiseMoney would sell, at the model's prices, so what the slots need
// is not counted as money to spend.
double GreedyPlayer::Wealth() const {
    double wealth = game_.storage->GetMoney();
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (const std::int32_t units = Sellable(i); units > 0) {
            wealth += units * model_.Price(catalogue_.entities[i].entityType);
        }
    }
    return wealth;
}

std::int32_t GreedyPlayer::Sellable(std::size_t i) const {
    if (live_[i] == nullptr) {
        return 0;
    }
    // The reserve is rounded up, so a part of a unit is kept as a whole one. With a reserve of 12,
    // a stock of 20 leaves 8 to sell, and a stock of 9 leaves 0 instead of -3.
    return std::max<std::int32_t>(
        0, live_[i]->GetCurrentCount() - static_cast<std::int32_t>(std::ceil(reserve_[i])));
}

// A refusal is counted and logged but does not stop the game; RunBalance copies the total into the
// record at the end.
void GreedyPlayer::Refused(const char* what, EntityType type) {
    ++refusals_;
    engine::Log::Warning(std::string("GreedyPlayer: ") + what + " " + EntityTypeName(type) + " was refused");
}

}  // namespace game
