/*
 * Drives a factory slot's production as a loop of paying, counting and delivering. OnUpdate pays
 * through TryMinusIngredients, which sets isMining, then counts remainingTime down frame by frame
 * and calls Deliver, whose reset clears the flag so that the next frame pays again. While isMining
 * is set the stock has already been charged, which is why ResetFromOutside and FullReset refund
 * before the flag is cleared. Init has to bind the entity first; until then OnUpdate does nothing.
 */
#include "production/smart_mine.h"

#include "core/storage.h"
#include "engine/log.h"
#include "monitor/monitor_controller.h"

namespace game {

namespace {

// A recipe whose two lists differ in length is broken template data: it is never taken.
bool IsWellFormed(const RecipeView& recipe) {
    // A missing count list has length 0: a recipe without ingredients passes and is free, one with
    // ingredients fails.
    return recipe.Size() == (recipe.ingredientCount != nullptr ? recipe.ingredientCount->size() : 0);
}

}  // namespace

void SmartMine::Init() {
    if (entity == nullptr) {
        entity = Storage::Instance().GetEntity(entityType);
        if (entity == nullptr) {
            return;
        }
        LoadTimeText();
        SetTransparentTime(true);
    }
    onePercent = entity->timePerCycle / 100;
}

void SmartMine::OnUpdate() {
    if (entity == nullptr) {
        return;
    }
    // The abort flag is tested first, so an aborted item that is waiting never takes ingredients.
    if (!isMining && (isAborted || !TryMinusIngredients())) {
        remainingTime = NOT_STARTED;
        return;
    }
    if (isAborted) {
        ResetFromOutside();
        return;
    }
    ChekTimeParam();
    // The marker is -1, so it must become a full cycle before the test below, or a batch just paid
    // for would be delivered at once.
    if (remainingTime == NOT_STARTED) {
        remainingTime = entity->timePerCycle;
    }
    if (remainingTime > 0) {
        SetTransparentTime(false);
        remainingTime -= DeltaTime() * timeKoef;
        ShowClock(remainingTime);
        ShowProgress();
        return;
    }
    Deliver();
}

void SmartMine::Deliver() {
    MonitorController::Instance().AddLines("the " + entity->labelName + " has been produced");
    ResetToZero();
    Storage::Instance().AddMinedResource(entityType, entity->minedCountPerCycle);
}

void SmartMine::ResetToZero() {
    isMining = false;
    if (entity == nullptr) {
        return;
    }
    remainingTime = entity->timePerCycle;
    onePercent = entity->timePerCycle / 100;
    if (progressBar != nullptr) {
        progressBar->SetFillAmount(0);
    }
    LoadTimeText();
    SetTransparentTime(true);
}

void SmartMine::ResetFromOutside() {
    if (!isMining) {
        return;
    }
    PlusIngredients();
    ResetToZero();
}

void SmartMine::FullReset() {
    if (isMining) {
        PlusIngredients();
    }
    ResetToZero();
    GetSceneObject().SetActive(false);
}

float SmartMine::GetTimePerCycle() const {
    if (entity == nullptr) {
        engine::Log::Info("ERROR" + EntityTypeName(entityType));
        return 0;
    }
    return entity->timePerCycle;
}

bool SmartMine::TryMinusIngredients() {
    const RecipeView recipe = RecipeOf(*entity);
    if (!IsWellFormed(recipe)) {
        return false;
    }
    const Storage& storage = Storage::Instance();
    // The whole recipe is checked before anything is taken: needing 2 and 3 with 5 and 1 in stock
    // fails at the second and leaves both counts alone.
    for (std::size_t i = 0; i < recipe.Size(); ++i) {
        const BaseEntity* ingredient = storage.GetEntity((*recipe.ingredients)[i]);
        if (ingredient == nullptr) {
            return false;
        }
        // An invention is a prerequisite, not a stock: it only has to be open.
        const bool available = dynamic_cast<const Invention*>(ingredient) != nullptr
                                   ? ingredient->isOpen
                                   : ingredient->currentCount >= (*recipe.ingredientCount)[i];
        if (!available) {
            return false;
        }
    }
    // Inventions are counted down too, so a refund is the exact inverse.
    for (std::size_t i = 0; i < recipe.Size(); ++i) {
        // Not tested for null, since the first loop has found each of these entities.
        BaseEntity* ingredient = storage.GetEntity((*recipe.ingredients)[i]);
        ingredient->currentCount =
            SaturatingSum(ingredient->currentCount, -static_cast<std::int64_t>((*recipe.ingredientCount)[i]));
    }
    isMining = true;
    return true;
}

void SmartMine::PlusIngredients() {
    const RecipeView recipe = RecipeOf(*entity);
    if (!IsWellFormed(recipe)) {
        return;
    }
    Storage& storage = Storage::Instance();
    for (std::size_t i = 0; i < recipe.Size(); ++i) {
        storage.AddMinedResource((*recipe.ingredients)[i], (*recipe.ingredientCount)[i]);
    }
}

void SmartMine::SetTransparentTime(bool state) {
    if (hoursTxt == nullptr) {
        return;
    }
    // All three labels take the hours label's colour, at alpha 0.4 while waiting and 1 while
    // running; without an hours label nothing changes.
    const engine::Color faded = hoursTxt->color.WithAlpha(state ? WAITING_ALPHA : 1.0f);
    for (engine::TextLabel* label : {hoursTxt, minutesTxt, secondsTxt}) {
        if (label != nullptr) {
            label->color = faded;
        }
    }
}

}  // namespace game
