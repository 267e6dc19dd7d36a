/*
 * Credits ore mines and factory slots with the production of time that passed while the game was
 * paused or skipped. Pausing or quitting stamps the date through Storage; resuming turns that date
 * into creditable seconds and hands them to process, which handles the ore mines first and then
 * the three factory lines. For each line, one pass lists the progress of the open slots and a
 * second pays out whole cycles, so both must visit the same slots in the same order. Processing
 * ends by storing the zero date in place of the stamp.
 */
#include "persistence/sleep_service.h"

#include "core/storage.h"
#include "engine/log.h"
#include "persistence/away_credit.h"
#include "persistence/cycle_credit.h"
#include "persistence/production_lookup.h"
#include "persistence/time_away.h"
#include "production/factory_item.h"

namespace game {

void SleepService::OnApplicationPause(bool paused) {
    if (paused) {
        StampAndSave();
        return;
    }
    Storage& storage = Storage::Instance();
    dateTimeOfPause = storage.LoadDateTimeOfPause();
    const engine::DateTime now = engine::DateTime::Now();
    const double away = ResumeSecondsAwaySince(dateTimeOfPause, now);
    const float time = CreditableSeconds(away);
    if (time <= 0) {
        return;
    }
    // Counted before process changes the stock, because the summary is worked out from the
    // difference. Without a summary object the credit is still given.
    const StockCounts before = CountStock(storage);
    process(time);
    if (awaySummary != nullptr) {
        awaySummary->Show(CreditSince(before, storage, away, time));
    }
}

void SleepService::OnApplicationQuit() {
    StampAndSave();
}

// Takes the seconds directly instead of a stored date and shows no summary, but process still
// resets the stored date.
void SleepService::OnTimeSkipped(float seconds) {
    const float time = CreditableSeconds(seconds);
    if (time > 0) {
        process(time);
    }
}

void SleepService::StampAndSave() {
    dateTimeOfPause = engine::DateTime::Now();
    Storage::Instance().SaveDateTimeOfPause(dateTimeOfPause);
}

void SleepService::process(float time) {
    // Hidden mines are left out by the default argument. With no shown mine the method returns
    // early: the factories are not credited either, and the stored date stays as it is.
    const std::vector<Mine*> mines = FindOreMines(oreMiningContainer);
    if (mines.empty()) {
        return;
    }
    for (Mine* mine : ExcludeInactiveIds(mines)) {
        EmulateMining(time, *mine);
    }
    // Pairs each container with the member list that receives its progress; TryMine then changes
    // that same list in place.
    const std::pair<engine::SceneObject*, std::vector<float>*> lines[] = {
        {alloyMiningContainer, &alloysTime},
        {simpleMiningContainer, &simpleTime},
        {smartMiningContainer, &smartTime}};
    for (const auto& [container, progress] : lines) {
        const std::vector<FactoryItem*> factories = FindFactories(container);
        *progress = FindEntityWithTime(factories, time);
        TryMine(*progress, factories);
    }
    // The zero date marks the time away as credited.
    Storage::Instance().SaveDateTimeOfPause(engine::DateTime());
}

// Keeps the mines whose entity type Storage reports as open; being shown in the scene is not
// enough to earn credit.
std::vector<Mine*> SleepService::ExcludeInactiveIds(const std::vector<Mine*>& mines) {
    const Storage& storage = Storage::Instance();
    std::vector<Mine*> open;
    for (Mine* mine : mines) {
        if (storage.IsOpen(mine->GetEntityType())) {
            open.push_back(mine);
        }
    }
    return open;
}

void SleepService::EmulateMining(float time, Mine& ore) {
    BaseEntity* entity = Storage::Instance().GetEntity(ore.GetEntityType());
    if (entity == nullptr || !IsCreditableCycle(entity->timePerCycle)) {
        return;
    }
    const float timePerCycle = entity->timePerCycle;
    // The part of the current cycle already done is added to the time away before splitting, so a
    // half-finished cycle is not lost.
    const CycleCredit credit = SplitProgress(UpdateTime(time, timePerCycle, ore), timePerCycle);
    AddCycles(*entity, credit.cycles);
    // Mines store the time left, not the time done: a leftover of 1 s in a 10 s cycle is stored as
    // 9 s.
    ore.SetRemainingTime(timePerCycle - credit.leftover);
}

float SleepService::UpdateTime(float time, float timePerCycle, const Mine& ore) {
    const float done = DoneOfCycle(timePerCycle, ore.GetRemainingTime());
    if (done < 0) {
        engine::Log::Error("Ошибка в расчетах остака времени майнинга");
    }
    return done + time;
}

std::vector<FactoryItem*> SleepService::FindFactories(const engine::SceneObject* container) {
    return container != nullptr ? container->GetComponentsInChildren<FactoryItem>()
                                : std::vector<FactoryItem*>{};
}

// Closed slots add no entry, while an open but empty one adds a placeholder, which keeps the later
// entries lined up with their slots in TryMine.
std::vector<float> SleepService::FindEntityWithTime(const std::vector<FactoryItem*>& factories, float time) {
    std::vector<float> progress;
    for (const FactoryItem* factory : factories) {
        if (!factory->IsOpenFactory()) {
            continue;
        }
        SmartMine* item = FindShownItem(factory->GetSceneObject());
        if (item == nullptr) {
            progress.push_back(Mine::NOT_STARTED);
            continue;
        }
        item->Init();
        progress.push_back(DoneOfCycle(item->GetTimePerCycle(), item->GetRemainingTime()) + time);
    }
    return progress;
}

void SleepService::TryMine(std::vector<float>& factoriesTime, const std::vector<FactoryItem*>& factories) {
    // The progress list holds one entry per open slot, in the same order.
    std::size_t entry = 0;
    for (const FactoryItem* factory : factories) {
        if (!factory->IsOpenFactory() || entry >= factoriesTime.size()) {
            continue;
        }
        // The index advances before the checks below, so an empty or waiting slot still uses up
        // its own entry and the next slot does not read it.
        float& progress = factoriesTime[entry++];
        SmartMine* item = FindShownItem(factory->GetSceneObject());
        // Only a running cycle is credited: a waiting item has taken no ingredients.
        if (item == nullptr || !item->IsMining()) {
            continue;
        }
        BaseEntity* entity = Storage::Instance().GetEntity(item->GetEntityType());
        if (entity == nullptr || !IsCreditableCycle(entity->timePerCycle)) {
            continue;
        }
        const CycleCredit credit = SplitProgress(progress, entity->timePerCycle);
        AddCycles(*entity, credit.cycles);
        // The reference writes into the line's member list, leaving there only the unfinished part
        // of the cycle.
        progress = credit.leftover;
        item->SetRemainingTime(entity->timePerCycle - credit.leftover);
    }
}

}  // namespace game
