/*
 * Turns button presses into tutorial progress. Each press enters through buttonCallBack, which
 * offers it to one stage after another; a stage checks the stored flags and what is open, and
 * passes over presses that are not its own. A matching step takes the highlight off one button and
 * puts the next tip on another, while a stage's last press sets its flag in the user data and
 * saves it at once. OnStart has to run first, since it fetches the user data and entity pointers
 * that the stages read.
 */
#include <algorithm>
#include <vector>

#include "analytics/analitics.h"
#include "core/storage.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "persistence/save_serial.h"
#include "tutorial/training.h"

// The step script of the tutorial: which click shows which tip, and which stage flag it stores.
// The stage is not stored as such; it follows from the flags and from what is open.

namespace game {

namespace {

using enum WatchedButton;

// A null entity counts as closed here and as not affordable in CanOpen, so a missing entity makes
// a stage condition fail instead of crashing.
bool IsOpen(const BaseEntity* entity) {
    return entity != nullptr && entity->IsOpen();
}

// Still closed, and the money covers its opening price.
bool CanOpen(const BaseEntity* entity) {
    // Money equal to the price is enough: with a price of 100, having 100 passes and 99 does not.
    return entity != nullptr && !entity->IsOpen() && Storage::Instance().GetMoney() >= entity->GetOpenPrice();
}

}  // namespace

void Training::OnStart() {
    Storage& storage = Storage::Instance();
    // Each table row pairs a member pointer with an entity type, so one loop fills all the entity
    // fields that the stage conditions test.
    for (const ScriptEntity& entity : kScriptEntities) {
        this->*entity.field = storage.GetEntity(entity.type);
    }
    userData = &storage.GetUserData();
    // The lock on the two tabs is derived from the flag at each start, so a game left before the
    // first upgrade comes back with them locked. ShowUpdateAndSellCopper unlocks them.
    if (!userData->learnStage0Finished) {
        SetUsable(MarketTab, false);
        SetUsable(OresTab, false);
    }
    CaptureParents();
    if (!userData->learnStage0Finished) {
        StartTraining();
    } else {
        GetEngine().Reach(engine::StartUpMilestone::Playable);  // no opening tip to wait for
    }
}

void Training::buttonCallBack(engine::Button* buttonPressed) {
    // A click before the first frame has no record to read yet.
    if (userData == nullptr || buttonPressed == nullptr) {
        return;
    }
    // One press can serve two stages, so the order counts. A press on OresTab ends the copper
    // stage and resets its fader, and then ShowOpenIron, seeing the same press, may already point
    // at the iron button.
    ShowUpdateAndSellCopper(buttonPressed);
    ShowOpenIron(buttonPressed);
    ShowSetupAlloy(buttonPressed);
    ShowNextPurchase(buttonPressed);
    // While this stage is pending with its conditions met, the Machine stage below waits, because
    // the two share one if-else chain.
    if (!userData->learnStage4Finished && IsOpen(fLawTermodynemics) && IsOpen(steel)) {
        static constexpr ScriptStep kSteamEngineSteps[] = {
            {SteamEngineNode, SteamEngineNode, "go to the Components section", PartsTab, true, true},
            {PartsTab, PartsTab, "click to open the list of available components", PartSlot, true, true},
            {PartSlot, PartSlot, "select the Steam Engine item to proceed to manufacturing", SteamEngineRow,
             true, true},
        };
        RunSteps(buttonPressed, kSteamEngineSteps);
        if (Is(buttonPressed, SteamEngineRow)) {
            FinishStage(SteamEngineRow, userData->learnStage4Finished);
        }
    } else if (!userData->learnStage5Finished && IsOpen(cutter) && IsOpen(steel) && !IsOpen(stanokII)) {
        static constexpr ScriptStep kMachineSteps[] = {
            {MachineNode, MachineNode, "go to the Products section", ProductsTab, true, true},
            {ProductsTab, ProductsTab, "click to open the list of available products", ProductSlot, true,
             true},
            {ProductSlot, ProductSlot, "click on an item to proceed to the production of the Machine",
             MachineRow, true, true},
        };
        RunSteps(buttonPressed, kMachineSteps);
        if (Is(buttonPressed, MachineRow)) {
            FinishStage(MachineRow, userData->learnStage5Finished);
            // The last tip says it is the last, so that nobody waits for another.
            ShowTip("that was the last tip: the tutorial is over, the factory is yours to grow");
            StartWait(kClosingTipSeconds);
        }
    }
}

void Training::ShowUpdateAndSellCopper(engine::Button* buttonPressed) {
    // With iron already open, the lesson on selling the first ore is skipped, whatever its flag
    // says.
    if (userData == nullptr || userData->learnStage1Finished || IsOpen(iron)) {
        return;
    }
    if (Is(buttonPressed, FirstOreUpgrade)) {
        // The flag is stored together with the unlocking, so the next start finds it set and
        // leaves both tabs usable.
        userData->learnStage0Finished = true;
        SaveFlags();
        SetUsable(MarketTab, true);
        SetUsable(OresTab, true);
        StepOn(FirstOreUpgrade, "click to see the amount of resources mined", MarketTab, true, true);
        Analitics::Instance().LevelUp(0);
    }
    // In the last step the pressed button and the one to reset differ: the step before put the
    // highlight on SellStrip, while the press that completes it comes from SellButton.
    static constexpr ScriptStep kSellingSteps[] = {
        {MarketTab, MarketTab, "this panel displays the amount of available resources and their price",
         FirstOreMarketRow, false, true},
        {FirstOreMarketRow, FirstOreMarketRow,
         "use the slider to select the required amount of ore, then click the Sell button to sell the ore",
         SellStrip, true, true},
        {SellButton, SellStrip, "now you can go back to continue increasing your mining speed", OresTab, true,
         true},
    };
    RunSteps(buttonPressed, kSellingSteps);
    if (Is(buttonPressed, OresTab)) {
        // Set before FinishStage, whose single save writes the whole record and so stores both
        // flags.
        userData->learnStage0Finished = true;
        FinishStage(OresTab, userData->learnStage1Finished);
    }
}

void Training::ShowOpenIron(engine::Button* buttonPressed) {
    // Carbon divides this stage from ShowSetupAlloy: this one works while carbon is closed, that
    // one once it is open.
    if (userData == nullptr || userData->learnStage2Finished || IsOpen(carbon)) {
        return;
    }
    // Without enough money no tip appears and the stage stays pending, so a later press on OresTab
    // tries again.
    if (Is(buttonPressed, OresTab) && CanOpen(iron)) {
        StepOn(OresTab, "discover more valuable ore to earn more money", OpenIron, true, true);
        return;
    }
    // The stage ends with the press, whether or not the money sufficed to open the ore.
    if (Is(buttonPressed, OpenIron)) {
        FinishStage(OpenIron, userData->learnStage2Finished);
        engine::Log::Info("buttonPressed 6 finish");
    }
}

void Training::ShowSetupAlloy(engine::Button* buttonPressed) {
    if (userData == nullptr || userData->learnStage3Finished || !IsOpen(carbon)) {
        return;
    }
    if (Is(buttonPressed, SellButton) && CanOpen(steel)) {
        StepOn(SellButton, "discover new technologies", MapTab, true, true);
    }
    // CanOpen turns false once steel is open, so the tip to buy it is not shown for something
    // already bought.
    if (Is(buttonPressed, MapTab) && CanOpen(steel)) {
        StepOn(MapTab, "click the button to buy Steel smelting technology", SteelNode, true, false);
    }
    // The press counts only while the fader object is active; otherwise the tip for the alloys
    // section is not given.
    if (Is(buttonPressed, SteelNode) && imageFader != nullptr && imageFader->IsActiveSelf()) {
        engine::Log::Info("Нажата 8");
        StepOn(SteelNode, "go to the Alloys Section", AlloysTab, true, true);
    }
    static constexpr ScriptStep kAlloySteps[] = {
        {AlloysTab, AlloysTab, "open the list of available alloys", AlloySlot, true, true},
        {AlloySlot, AlloySlot, "select an item to proceed to Steel smelting", SteelRow, true, false},
    };
    RunSteps(buttonPressed, kAlloySteps);
    if (Is(buttonPressed, SteelRow)) {
        ResetImageFader(Btn(SteelRow));
        ShowTip("when there are enough Iron and Carbon, steel production will begin automatically");
        // This flag is also what lets ShowNextPurchase begin. It runs later in this same press,
        // but reacts only to SellButton and MapTab, so the closing tip is not replaced there.
        userData->learnStage3Finished = true;
        SaveFlags();
        StartWait(kClosingTipSeconds);
    }
}

void Training::ShowNextPurchase(engine::Button* buttonPressed) {
    if (userData == nullptr || !userData->learnStage3Finished || userData->learnStage5Finished ||
        IsOpen(stanokII)) {
        return;
    }
    const Storage& storage = Storage::Instance();
    // The list is walked in order and the first closed entry decides alone. With entries 0 and 1
    // open and 2 closed, only entry 2 can be pointed at.
    for (std::size_t k = 0; k < kLeadingPurchases.size(); ++k) {
        const BaseEntity* next = storage.GetEntity(kLeadingPurchases[k].type);
        if (next == nullptr) {
            return;  // a store without it has nothing to lead to
        }
        if (IsOpen(next)) {
            continue;
        }
        // The first one not bought: pointed at only once it can be bought and the money covers it.
        const RecipeView recipe = RecipeOf(*next);
        // A null list means no requirement, and an empty one passes too, since all_of is true for
        // no elements.
        const auto open = [&storage](const std::vector<EntityType>* types) {
            return types == nullptr || std::all_of(types->begin(), types->end(), [&storage](EntityType type) {
                       return storage.IsOpen(type);
                   });
        };
        // Returning here instead of continuing keeps the order: a later purchase is not suggested
        // even if it could be bought now.
        if (!CanOpen(next) || !open(recipe.parents) || !open(recipe.ingredients)) {
            return;
        }
        if (Is(buttonPressed, SellButton)) {
            StepOn(SellButton, "discover new technologies", MapTab, true, true);
        } else if (Is(buttonPressed, MapTab) && k < purchaseNodes.size() && purchaseNodes[k] != nullptr) {
            // The target node comes from purchaseNodes, matched by index with kLeadingPurchases,
            // and not from the watched buttons, so StepOn cannot be used. A short list or a null
            // slot gives no tip.
            ResetImageFader(Btn(MapTab));
            ShowFader(kLeadingPurchases[k].tip, purchaseNodes[k], true, true);
        }
        return;
    }
}

bool Training::Is(const engine::Button* buttonPressed, WatchedButton watched) const {
    // The null check on the press keeps a watched button that is not assigned from matching a null
    // press.
    return buttonPressed != nullptr && buttonPressed == Btn(watched);
}

void Training::StepOn(WatchedButton resetOn, const std::string& tip, WatchedButton next, bool lift,
                      bool blinks) {
    ResetImageFader(Btn(resetOn));
    ShowFader(tip, Btn(next), lift, blinks);
}

// No position is remembered: the pressed button alone selects the step, so pressing an earlier
// button shows its tip again. The loop does not stop at a match, which is why a table should list
// each pressed button once.
void Training::RunSteps(const engine::Button* buttonPressed, std::span<const ScriptStep> steps) {
    for (const ScriptStep& step : steps) {
        if (Is(buttonPressed, step.pressed)) {
            StepOn(step.resetOn, step.tip, step.next, step.lift, step.blinks);
        }
    }
}

// The flag must be a field of *userData, because SaveFlags writes that record and nothing else.
void Training::FinishStage(WatchedButton watched, bool& flag) {
    ResetImageFader(Btn(watched));
    flag = true;
    SaveFlags();
}

void Training::SetUsable(WatchedButton watched, bool usable) {
    if (engine::Button* button = Btn(watched)) {
        button->SetInteractable(usable);
    }
}

void Training::SaveFlags() {
    SaveSerial::Instance().SaveUserData(*userData);
}

}  // namespace game
