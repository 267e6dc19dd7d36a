#pragma once

#include "core/base_entity.h"
#include "engine/widgets/graphic.h"
#include "format/digit_utils.h"
#include "format/shown_text.h"

namespace game {

// The production cycle of one ore: counts the ore's time per cycle down, faster while the time booster
// runs, and adds the ore's yield to the store when a cycle has run out. Base of the factory item's cycle.
//
// States, read from the ore's open flag and remainingTime: locked (ore closed, nothing changes), not
// started (-1), counting (> 0) and due (<= 0, delivers on its next frame).
class Mine : public engine::Behaviour {
  public:
    static constexpr float TIME_BOOST_KOEF = 1.5f;
    static constexpr float TIME_NO_KOEF = 1.0f;
    static constexpr float NOT_STARTED = -1.0f;

    EntityType entityType = EntityType::Copper;
    engine::Image* progressBar = nullptr;
    engine::TextLabel* hoursTxt = nullptr;
    engine::TextLabel* minutesTxt = nullptr;
    engine::TextLabel* secondsTxt = nullptr;
    float remainingTime = NOT_STARTED;
    float onePercent = 0;
    float timeKoef = TIME_NO_KOEF;
    BaseEntity* entity = nullptr;  // the live entity, owned by the store

    float GetRemainingTime() const { return remainingTime; }
    void SetRemainingTime(float time) { remainingTime = time; }
    EntityType GetEntityType() const { return entityType; }
    // The speed factor of this frame; a booster countdown of exactly 0 gives none.
    void ChekTimeParam();

    void OnStart() override;
    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

  protected:
    // The three clock labels, from seconds rounded as every countdown on screen is.
    void ShowClock(float seconds);
    // The elapsed part of the cycle. onePercent is kept from the cycle's start, so an upgrade in the
    // middle of a cycle only shows its new time per cycle at the next one.
    void ShowProgress();

  private:
    void ResetToZero();

    ShownText<float, ClockFields> clock_;
};

}  // namespace game
