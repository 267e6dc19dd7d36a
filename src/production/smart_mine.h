#pragma once

#include "production/mine.h"

namespace game {

// The production cycle of an item placed in a factory slot. A cycle starts by taking one batch of the
// recipe from the stock and ends by adding one batch of the product; while the stock is short the item
// waits, asking again every frame. Only a shown item runs: parked items neither take nor make anything.
//
// States: waiting (not mining; the clock shows the full cycle, faded), running (mining, counting down)
// and complete (mining at or below zero, delivers on its next frame).
class SmartMine : public Mine {
  public:
    static constexpr float WAITING_ALPHA = 0.4f;

    bool isMining = false;  // from the moment the ingredients were taken until delivery or refund

    // Binds the item to its product's live entity, once; refreshes onePercent every time.
    void Init();
    // Ends any cycle without refund and shows the item waiting.
    void ResetToZero();
    // Cancels a running cycle and gives its ingredients back; a waiting item is left alone.
    void ResetFromOutside();
    // Cancels like ResetFromOutside and hides the item.
    void FullReset();
    void StartAbort() { isAborted = true; }
    void StopAbort() { isAborted = false; }
    void SetMining(bool mining) { isMining = mining; }
    bool IsMining() const { return isMining; }
    float GetTimePerCycle() const;

    void OnStart() override { Init(); }
    void OnUpdate() override;

  private:
    bool TryMinusIngredients();
    void PlusIngredients();
    void LoadTimeText() { ShowClock(entity->timePerCycle); }
    void SetTransparentTime(bool state);
    void Deliver();

    bool isAborted = false;
};

}  // namespace game
