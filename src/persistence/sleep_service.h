#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/date_time.h"
#include "persistence/away_credit.h"

namespace game {

class FactoryItem;
class Mine;

// Leaving the foreground or quitting stamps the save with the wall-clock time and saves; coming back
// credits the time since the stamp, at most DigitUtils' cap, to the shown ore mines and factory items,
// then clears the stamp and saves, and shows the player what it brought. The start-up catch-up clears the
// stamp it credited, so a return to the foreground reported as part of starting finds nothing to credit.
class SleepService : public engine::Behaviour {
  public:
    engine::SceneObject* oreMiningContainer = nullptr;
    engine::SceneObject* alloyMiningContainer = nullptr;
    engine::SceneObject* simpleMiningContainer = nullptr;
    engine::SceneObject* smartMiningContainer = nullptr;
    engine::DateTime dateTimeOfPause;
    AwayCreditView* awaySummary = nullptr;  // told what each return brought
    // Per open slot of each line, the progress in seconds during a catch-up.
    std::vector<float> alloysTime;
    std::vector<float> simpleTime;
    std::vector<float> smartTime;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // A stall no frame played is credited as time away, within the same cap.
    void OnTimeSkipped(float seconds) override;
    // Credits time seconds of production to the live mines and items.
    void process(float time);

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(oreMiningContainer);
        visitor(alloyMiningContainer);
        visitor(simpleMiningContainer);
        visitor(smartMiningContainer);
        visitor(awaySummary);
    }

  private:
    static std::vector<Mine*> ExcludeInactiveIds(const std::vector<Mine*>& mines);
    static void EmulateMining(float time, Mine& ore);
    static float UpdateTime(float time, float timePerCycle, const Mine& ore);
    static std::vector<FactoryItem*> FindFactories(const engine::SceneObject* container);
    static std::vector<float> FindEntityWithTime(const std::vector<FactoryItem*>& factories, float time);
    // Credits each running item every whole cycle in its progress at once: items share nothing while
    // time is credited, so one pass gives what pass after pass of one batch each would.
    static void TryMine(std::vector<float>& factoriesTime, const std::vector<FactoryItem*>& factories);
    void StampAndSave();
};

}  // namespace game
