#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/base_entity.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"
#include "persistence/user_data.h"
#include "tutorial/watched_button.h"

namespace game {

// The tutorial: a fader with a tip that dims the interface, one watched button lifted above it and
// blinking, and the step script that decides on each click which tip comes next.
class Training : public engine::Behaviour {
  public:
    static constexpr float kOpeningDelay = 1.0f;
    static constexpr float kTipSeconds = 4.0f;
    static constexpr float kClosingTipSeconds = 3.0f;
    static constexpr float kBlinkStepSeconds = 0.03f;
    static constexpr int kCoverLookFrames = 10;

    // The state of one blinking run; each run keeps its own.
    struct BlinkRun {
        engine::Image* sprite = nullptr;
        engine::TextLabel* text = nullptr;
        float runeGlowMin = 35;
        float runeGlowMax = 100;
        engine::Color color;
        float i = 35;
        bool increase = true;
    };

    engine::SceneObject* imageFader = nullptr;
    // Drawn on the fader beneath a lifted button, at its rectangle, so that nothing behind the button
    // shows through it while it blinks; optional.
    engine::SceneObject* liftBacking = nullptr;
    bool blink = false;
    engine::TextLabel* faderText = nullptr;
    std::vector<engine::Button*> btns;  // the watched buttons, at the positions `WatchedButton` gives
    std::vector<engine::SceneObject*> parents;
    // The map nodes of kLeadingPurchases, in its order: what the tutorial points at after Steel.
    std::vector<engine::Button*> purchaseNodes;

    // The entities whose open state and price steer the script; looked up before the first frame.
    BaseEntity* iron = nullptr;
    BaseEntity* steel = nullptr;
    BaseEntity* carbon = nullptr;
    BaseEntity* fLawTermodynemics = nullptr;
    BaseEntity* cutter = nullptr;
    BaseEntity* stanokII = nullptr;
    UserData* userData = nullptr;  // the store's record itself, so saving it carries the flags

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    void ShowFader(const std::string& tip, engine::Button* button, bool isChangeParent, bool startBlink);
    void ResetImageFader(engine::Button* button);
    void BlinkBtn(engine::Button* button);
    void StartBlink(engine::Image* sprite, engine::TextLabel* text);
    void RestoreTransparency(engine::Image* sprite, engine::TextLabel* text);
    void StartWait(float waitTime);
    void ChangeParentKeepingScreenPosition(engine::Button* button, engine::SceneObject* newParent);
    void ChangeParentWithoutMoving(engine::RectTransform* button, engine::SceneObject* newParent);
    void StartTraining();
    // Shown, interactable, its centre on screen and nothing but the fader above it there: a lifted
    // button that is not would take the fader's every press with it.
    bool CanTakePress(const engine::Button& button) const;

    void buttonCallBack(engine::Button* buttonPressed);
    void ShowUpdateAndSellCopper(engine::Button* buttonPressed);
    void ShowOpenIron(engine::Button* buttonPressed);
    void ShowSetupAlloy(engine::Button* buttonPressed);
    // After Steel and until the Machine's stage ends: a sale that brings the money for the next
    // purchase on the way to the Machine points at the map, and the map then at that purchase.
    void ShowNextPurchase(engine::Button* buttonPressed);

  private:
    struct WatchedListener {
        engine::WeakRef<engine::Button> button;
        engine::UiEvent<>::ListenerId id;
    };
    // Where a lifted button came from, to put it back exactly: its place among its siblings and its
    // rectangle, whose anchors may stretch it over its parent.
    struct LiftedButton {
        engine::WeakRef<engine::Button> button;
        std::size_t siblingIndex;
        engine::Vec2 anchorMin;
        engine::Vec2 anchorMax;
        engine::Vec2 sizeDelta;
        engine::Vec2 anchoredPosition;
        float z;
    };

    // The watched button, or null when the scene has fewer.
    engine::Button* Btn(WatchedButton watched) const {
        const std::size_t position = Position(watched);
        return position < btns.size() ? btns[position] : nullptr;
    }

    // A script row that always takes the same step: reset on one button, show a tip on the next.
    struct ScriptStep {
        WatchedButton pressed;
        WatchedButton resetOn;
        const char* tip;
        WatchedButton next;
        bool lift;
        bool blinks;
    };

    bool IsWithinReach(const engine::Button& button) const;  // shown, interactable, its centre on screen
    bool IsUncovered(const engine::Button& button) const;    // the topmost hit at its centre
    bool Is(const engine::Button* buttonPressed, WatchedButton watched) const;
    void StepOn(WatchedButton resetOn, const std::string& tip, WatchedButton next, bool lift, bool blinks);
    void RunSteps(const engine::Button* buttonPressed, std::span<const ScriptStep> steps);
    void FinishStage(WatchedButton watched, bool& flag);
    void SetUsable(WatchedButton watched, bool usable);
    void SaveFlags();
    void ShowTip(const std::string& tip);
    void CaptureParents();
    void Lift(engine::Button& button);
    void HoldPlace(const engine::SceneObject& button);
    void PlaceBacking(const engine::RectTransform& rect);
    void ReturnWatchedButtons();
    void ReturnButton(engine::Button* button, engine::SceneObject* parent);
    void RestoreBlinkingGraphics();
    engine::Routine Highlight(std::string tip, engine::Button* button, bool startBlink);
    engine::Routine Blink(BlinkRun run);
    engine::Routine ResetAfter(float waitTime);
    engine::Routine Opening();

    std::vector<WatchedListener> listeners_;
    std::vector<LiftedButton> lifted_;
    std::vector<engine::SceneObject*> purchaseParents_;  // captured as `parents` is
    std::vector<engine::WeakRef<engine::Graphic>> blinking_;
    // Stands in a lifted button's place among its siblings, so that a list it is laid out in does not
    // close up beneath the fader; made on first use.
    engine::SceneObject* placeholder_ = nullptr;
};

// The entities whose open state and price steer the script, and the fields it keeps them in.
// What the tutorial leads the player to buy on the map after Steel, in order, each with the tip that
// points at it once the money covers it: the Steam Engine's stage, then everything the Machine needs.
struct LeadingPurchase {
    EntityType type;
    const char* tip;
};
inline constexpr std::array kLeadingPurchases{
    LeadingPurchase{EntityType::FirstLawThermodynamics, "the Steam Engine needs this technology: buy it"},
    LeadingPurchase{EntityType::SteamEngine, "buy the Steam Engine, the first part"},
    LeadingPurchase{EntityType::Metrology, "the Cutter and the Gear need this technology: buy it"},
    LeadingPurchase{EntityType::Cutter, "the Machine is made of the Cutter: buy it"},
    LeadingPurchase{EntityType::Gear, "the Machine is made of the Gear too: buy it"},
    LeadingPurchase{EntityType::StanokI, "buy the Machine, the first product"},
};

struct ScriptEntity {
    EntityType type;
    BaseEntity* Training::*field;
};
inline constexpr std::array kScriptEntities{
    ScriptEntity{EntityType::Iron, &Training::iron},
    ScriptEntity{EntityType::Steel, &Training::steel},
    ScriptEntity{EntityType::Carbon, &Training::carbon},
    ScriptEntity{EntityType::FirstLawThermodynamics, &Training::fLawTermodynemics},
    ScriptEntity{EntityType::Cutter, &Training::cutter},
    ScriptEntity{EntityType::StanokII, &Training::stanokII},
};

}  // namespace game
