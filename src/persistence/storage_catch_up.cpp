#include <cmath>
#include <limits>

#include "core/storage.h"
#include "persistence/away_credit.h"
#include "persistence/cycle_credit.h"
#include "persistence/factory_line_records.h"
#include "persistence/time_away.h"
#include "production/mine.h"

namespace game {

namespace {

// The live entity of a type whose cycle can be credited; anything else is left out of the catch-up.
BaseEntity* CreditableEntity(const Storage& storage, EntityType type) {
    BaseEntity* entity = storage.GetEntity(type);
    return entity != nullptr && IsCreditableCycle(entity->timePerCycle) ? entity : nullptr;
}

}  // namespace

void Storage::InitTimeAfterPause() {
    const engine::DateTime now = engine::DateTime::Now();
    const double away = SecondsAwaySince(userData.dateTimeOfPause, now);
    const float time = CreditableSeconds(away);
    const StockCounts before = CountStock(*this);
    oreRemainingTimeEntities.clear();
    time2Mine(userData.oresFactoryTime, time);
    for (const FactoryLineRecord& line : FactoryLineRecords(*this, userData)) {
        auto progress = ConvertRemainingTime2Progress(line.remainingTimes, line.entityTypes, time);
        TryMine(line.remainingTimes, progress);
    }
    startUpCredit = CreditSince(before, *this, away, time);
    // The credited stock reaches the file with the next full save, and the cleared stamp with it: a
    // crash after start-up cannot credit the same time away twice, nor can a foreground report.
    userData.dateTimeOfPause = engine::DateTime();
}

void Storage::time2Mine(const std::map<EntityType, float>& oresFact, float time) {
    for (const auto& [type, remaining] : oresFact) {
        BaseEntity* ore = CreditableEntity(*this, type);
        if (ore == nullptr || !std::isfinite(remaining)) {
            oreRemainingTimeEntities.insert_or_assign(type, remaining);
            continue;
        }
        const float timePerCycle = ore->timePerCycle;
        const CycleCredit credit = SplitProgress(DoneOfCycle(timePerCycle, remaining) + time, timePerCycle);
        AddCycles(*ore, credit.cycles);
        oreRemainingTimeEntities.insert_or_assign(type, timePerCycle - credit.leftover);
    }
}

std::vector<std::pair<EntityType, float>> Storage::ConvertRemainingTime2Progress(
    const std::vector<float>& remainingTimeEntities, const std::vector<EntityType>& factoriesEntityType,
    float time) const {
    std::vector<std::pair<EntityType, float>> progress;
    progress.reserve(factoriesEntityType.size());
    for (std::size_t i = 0; i < factoriesEntityType.size(); ++i) {
        const EntityType type = factoriesEntityType[i];
        const float remaining = i < remainingTimeEntities.size() ? remainingTimeEntities[i]
                                                                 : std::numeric_limits<float>::quiet_NaN();
        const BaseEntity* item = type != EntityType::None ? CreditableEntity(*this, type) : nullptr;
        // An empty slot, and an entry the catch-up leaves out, make nothing and keep their time.
        if (item == nullptr || !std::isfinite(remaining)) {
            progress.emplace_back(EntityType::None, 0.0f);
            continue;
        }
        progress.emplace_back(type, DoneOfCycle(item->timePerCycle, remaining) + time);
    }
    return progress;
}

void Storage::TryMine(std::vector<float>& factoriesRemainingTime,
                      std::vector<std::pair<EntityType, float>>& totalProgressTime) const {
    for (std::size_t i = 0; i < totalProgressTime.size() && i < factoriesRemainingTime.size(); ++i) {
        auto& [type, progress] = totalProgressTime[i];
        BaseEntity* item = type != EntityType::None ? CreditableEntity(*this, type) : nullptr;
        if (item == nullptr) {
            continue;
        }
        const float timePerCycle = item->timePerCycle;
        float& remaining = factoriesRemainingTime[i];
        if (progress < timePerCycle) {
            // A slot that was not producing counts too: its next cycle, if it can start one, is shorter.
            remaining = timePerCycle - progress;
        } else if (remaining != Mine::NOT_STARTED) {
            const CycleCredit credit = SplitProgress(progress, timePerCycle);
            AddCycles(*item, credit.cycles);
            progress = credit.leftover;
            remaining = timePerCycle - progress;
        }
    }
}

}  // namespace game
