#include "analytics/analitics.h"
#include "core/storage.h"
#include "engine/log.h"
#include "persistence/save_serial.h"
#include "tutorial/training.h"

// The step script of the tutorial: which click shows which tip, and which stage flag it stores.
// The stage is not stored as such; it follows from the flags and from what is open.

namespace game {

namespace {

bool IsOpen(const BaseEntity* entity) {
    return entity != nullptr && entity->IsOpen();
}

// Still closed, and the money covers its opening price.
bool CanOpen(const BaseEntity* entity) {
    return entity != nullptr && !entity->IsOpen() && Storage::Instance().GetMoney() >= entity->GetOpenPrice();
}

}  // namespace

void Training::OnStart() {
    Storage& storage = Storage::Instance();
    iron = storage.GetEntity(EntityType::Iron);
    steel = storage.GetEntity(EntityType::Steel);
    carbon = storage.GetEntity(EntityType::Carbon);
    cutter = storage.GetEntity(EntityType::Cutter);
    fLawTermodynemics = storage.GetEntity(EntityType::FirstLawThermodynamics);
    stanokII = storage.GetEntity(EntityType::StanokII);
    userData = &storage.GetUserData();
    if (!userData->learnStage0Finished) {
        SetUsable(1, false);
        SetUsable(5, false);
    }
    CaptureParents();
    if (!userData->learnStage0Finished) {
        StartTraining();
    }
}

void Training::buttonCallBack(engine::Button* buttonPressed) {
    // A click before the first frame has no record to read yet.
    if (userData == nullptr || buttonPressed == nullptr) {
        return;
    }
    ShowUpdateAndSellCopper(buttonPressed);
    ShowOpenIron(buttonPressed);
    ShowSetupAlloy(buttonPressed);
    if (!userData->learnStage4Finished && IsOpen(fLawTermodynemics) && IsOpen(steel)) {
        static constexpr ScriptStep kSteamEngineSteps[] = {
            {17, 17, "go to the Components section", 16, true, true},
            {16, 16, "click to open the list of available components", 18, true, true},
            {18, 18, "select the Steam Engine item to proceed to manufacturing", 19, true, true},
        };
        RunSteps(buttonPressed, kSteamEngineSteps);
        if (Is(buttonPressed, 19)) {
            FinishStage(19, userData->learnStage4Finished);
        }
    } else if (!userData->learnStage5Finished && IsOpen(cutter) && IsOpen(steel) && !IsOpen(stanokII)) {
        static constexpr ScriptStep kMachineSteps[] = {
            {12, 12, "go to the Products section", 13, true, true},
            {13, 13, "click to open the list of available products", 14, true, true},
            {14, 14, "click on an item to proceed to the production of the Machine", 15, true, true},
        };
        RunSteps(buttonPressed, kMachineSteps);
        if (Is(buttonPressed, 15)) {
            FinishStage(15, userData->learnStage5Finished);
        }
    }
}

void Training::ShowUpdateAndSellCopper(engine::Button* buttonPressed) {
    if (userData == nullptr || userData->learnStage1Finished || IsOpen(iron)) {
        return;
    }
    if (Is(buttonPressed, 0)) {
        userData->learnStage0Finished = true;
        SaveFlags();
        SetUsable(1, true);
        SetUsable(5, true);
        StepOn(0, "click to see the amount of resources mined", 1, true, true);
        Analitics::Instance().LevelUp(0);
    }
    static constexpr ScriptStep kSellingSteps[] = {
        {1, 1, "this panel displays the amount of available resources and their price", 2, false, true},
        {2, 2,
         "use the slider to select the required amount of ore, then click the Sell button to sell the ore", 3,
         true, true},
        {4, 3, "now you can go back to continue increasing your mining speed", 5, true, true},
    };
    RunSteps(buttonPressed, kSellingSteps);
    if (Is(buttonPressed, 5)) {
        userData->learnStage0Finished = true;
        FinishStage(5, userData->learnStage1Finished);
    }
}

void Training::ShowOpenIron(engine::Button* buttonPressed) {
    if (userData == nullptr || userData->learnStage2Finished || IsOpen(carbon)) {
        return;
    }
    if (Is(buttonPressed, 5) && CanOpen(iron)) {
        StepOn(5, "discover more valuable ore to earn more money", 6, true, true);
        return;
    }
    // The stage ends with the press, whether or not the money sufficed to open the ore.
    if (Is(buttonPressed, 6)) {
        FinishStage(6, userData->learnStage2Finished);
        engine::Log::Info("buttonPressed 6 finish");
    }
}

void Training::ShowSetupAlloy(engine::Button* buttonPressed) {
    if (userData == nullptr || userData->learnStage3Finished || !IsOpen(carbon)) {
        return;
    }
    if (Is(buttonPressed, 4) && CanOpen(steel)) {
        StepOn(4, "discover new technologies", 7, true, true);
    }
    if (Is(buttonPressed, 7) && CanOpen(steel)) {
        StepOn(7, "click the button to buy Steel smelting technology", 8, true, false);
    }
    if (Is(buttonPressed, 8) && imageFader != nullptr && imageFader->IsActiveSelf()) {
        engine::Log::Info("Нажата 8");
        StepOn(8, "go to the Alloys Section", 9, true, true);
    }
    static constexpr ScriptStep kAlloySteps[] = {
        {9, 9, "open the list of available alloys", 10, true, true},
        {10, 10, "select an item to proceed to Steel smelting", 11, true, false},
    };
    RunSteps(buttonPressed, kAlloySteps);
    if (Is(buttonPressed, 11)) {
        ResetImageFader(Btn(11));
        ShowTip("when there are enough Iron and Carbon, steel production will begin automatically");
        userData->learnStage3Finished = true;
        SaveFlags();
        StartWait(kClosingTipSeconds);
    }
}

bool Training::Is(const engine::Button* buttonPressed, std::size_t position) const {
    return buttonPressed != nullptr && buttonPressed == Btn(position);
}

void Training::StepOn(std::size_t resetOn, const std::string& tip, std::size_t next, bool lift, bool blinks) {
    ResetImageFader(Btn(resetOn));
    ShowFader(tip, Btn(next), lift, blinks);
}

void Training::RunSteps(const engine::Button* buttonPressed, std::span<const ScriptStep> steps) {
    for (const ScriptStep& step : steps) {
        if (Is(buttonPressed, step.pressed)) {
            StepOn(step.resetOn, step.tip, step.next, step.lift, step.blinks);
        }
    }
}

void Training::FinishStage(std::size_t position, bool& flag) {
    ResetImageFader(Btn(position));
    flag = true;
    SaveFlags();
}

void Training::SetUsable(std::size_t position, bool usable) {
    if (engine::Button* button = Btn(position)) {
        button->SetInteractable(usable);
    }
}

void Training::SaveFlags() {
    SaveSerial::Instance().SaveUserData(*userData);
}

}  // namespace game
