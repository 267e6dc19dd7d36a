#include "production/mine.h"

#include <cmath>

#include "boosters/global_timer.h"
#include "core/storage.h"
#include "format/digit_utils.h"
#include "format/rounding.h"

namespace game {

void Mine::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(progressBar);
    visitor(hoursTxt);
    visitor(minutesTxt);
    visitor(secondsTxt);
    visitor(entity);
}

void Mine::ChekTimeParam() {
    timeKoef = GlobalTimer::ostalosVremeni > 0 ? TIME_BOOST_KOEF : TIME_NO_KOEF;
}

void Mine::OnStart() {
    // A missing live entity is logged by the store; the mine then stays idle.
    Storage& storage = Storage::Instance();
    entity = storage.GetEntity(entityType);
    if (entity == nullptr) {
        return;
    }
    onePercent = entity->timePerCycle / 100;
    remainingTime = storage.GetRemainingTimeByType(entityType);
    // A damaged save must not stall the mine forever: a time that is no number starts a fresh cycle.
    if (!std::isfinite(remainingTime)) {
        remainingTime = NOT_STARTED;
    }
}

void Mine::OnUpdate() {
    if (entity == nullptr || !entity->isOpen) {
        return;
    }
    if (remainingTime == NOT_STARTED) {
        remainingTime = entity->timePerCycle;
    }
    // What the countdown ran past zero is dropped: a cycle yields once, however long the frame.
    if (remainingTime <= 0) {
        ResetToZero();
        Storage::Instance().AddMinedResource(entityType, entity->minedCountPerCycle);
        return;
    }
    ChekTimeParam();
    remainingTime -= DeltaTime() * timeKoef;
    ShowClock(remainingTime);
    ShowProgress();
}

void Mine::ResetToZero() {
    remainingTime = entity->timePerCycle;
    onePercent = entity->timePerCycle / 100;
    if (progressBar != nullptr) {
        progressBar->SetFillAmount(0);
    }
    ShowClock(entity->timePerCycle);
}

void Mine::ShowClock(float seconds) {
    const ClockFields& fields = clock_.Of(RoundHalfToEven(seconds), DigitUtils::ConvertCleanSeconds);
    engine::TextLabel* const labels[] = {hoursTxt, minutesTxt, secondsTxt};
    const std::string* const texts[] = {&fields.hours, &fields.minutes, &fields.seconds};
    for (int i = 0; i < 3; ++i) {
        if (labels[i] != nullptr) {
            labels[i]->text = *texts[i];
        }
    }
}

void Mine::ShowProgress() {
    if (progressBar != nullptr) {
        progressBar->SetFillAmount((entity->timePerCycle - remainingTime) / onePercent / 100);
    }
}

}  // namespace game
