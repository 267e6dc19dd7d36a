#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/game_content.h"
#include "screens/game_scene.h"
#include "simulation/game_controls.h"
#include "simulation/production_model.h"
#include "simulation/sales_by_kind.h"

namespace game {

// A plain greedy player that plays the whole game through its buttons. It saves up for the cheapest
// thing not yet open (the next ore or a ready node on the map); meanwhile it buys an ore upgrade or a
// factory slot whenever that pays for itself sooner than the saving would take, since that brings the
// goal nearer. It keeps the open slots filled with the items that add the most to its income, sells
// what the slots do not need when it wants money, and closes the booster notice. Call Step once a
// frame, after the engine's; it never waits on its own.
class GreedyPlayer {
  public:
    GreedyPlayer(const GameScene& game, const GameContent& content);

    // One look at the game: everything the player does now. Returns the number of purchases.
    int Step();

    // Seconds until the next thing the player means to buy is affordable at the present income; 0 when
    // something can be bought now.
    double SecondsToNextPurchase();
    // The money per second the player reckons its production brings (boosters left out).
    double Income() const { return income_; }
    // The money its sales brought in, all told, and by the kind of what was sold.
    double Earned() const;
    const SalesByKind& EarnedByKind() const { return earnedByKind_; }
    // The money on hand and what the stock the slots can spare would fetch.
    double Wealth() const;
    // Actions the game did not take; each is logged. A sound game and player keep this at 0.
    int Refusals() const { return refusals_; }

  private:
    enum class Kind { OpenOre, BuyOnMap, UpgradeOre, OpenSlot };
    struct Offer {
        Kind kind = Kind::UpgradeOre;
        EntityType type = EntityType::None;  // the ore or node
        std::size_t line = 0;                // the slot's line and place in it
        std::size_t slot = 0;
        double price = 0;
        double gain = 0;  // money per second it adds
    };

    void Review();
    void UpdateOreRates();
    void PlanSlots();
    void FillSlots();
    // The factory line making the kind, or the line count for ores and technologies.
    std::size_t LineOf(EntityKind kind) const;
    // The item, and the made ingredients neither placed nor in the chain yet, as far as free slots allow.
    void AddChain(EntityType item, const std::vector<EntityType>& placed, std::vector<EntityType>& chain,
                  std::array<std::size_t, 3>& free) const;
    void FindGoal();
    void PriceOffers();
    std::vector<EntityType> Plan() const;
    double SlotGain(std::size_t line) const;
    const Offer* Choose(double wealth) const;

    bool Buy(const Offer& offer);
    bool RaiseMoney(double price);
    // Units of the catalogue's entity i that the slots can spare.
    std::int32_t Sellable(std::size_t i) const;
    void Refused(const char* what, EntityType type);

    const GameScene& game_;
    const Catalogue& catalogue_;
    GameControls controls_;
    ProductionModel model_;
    std::vector<BaseEntity*> live_;                // by catalogue index; null for technologies
    std::array<std::vector<EntityType>, 3> plan_;  // the items each line's open slots should hold
    std::vector<double> reserve_;                  // units kept back, by catalogue index
    bool planStale_ = true;
    bool reviewStale_ = true;
    bool lookAgain_ = false;
    double plannedAt_ = 0;
    double reviewedAt_ = 0;
    bool hasGoal_ = false;
    Offer goal_;
    std::vector<Offer> offers_;
    double income_ = 0;
    SalesByKind earnedByKind_{};
    int refusals_ = 0;
};

}  // namespace game
