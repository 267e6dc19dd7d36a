/*
 * Shows a tip on a dimming fader and, when asked, lifts one button above it and blinks it until a
 * reset. ShowFader either shows the tip at once or starts Highlight, which waits until the button
 * can be pressed, lifts it and watches it from then on. ResetImageFader undoes all of this: it
 * hides the fader, stops the routines, makes blinking graphics opaque and sends buttons home. The
 * way home needs two records: the parents from CaptureParents, taken while the buttons are still
 * in place, and the rectangles Lift keeps in lifted_. Buttons and graphics may be destroyed
 * between frames, so the routines hold weak handles.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/zoom_view.h"
#include "inventions/map_controller.h"
#include "tutorial/training.h"

// The overlay half of the tutorial: fader, lifting, blinking, timed hiding and click routing.

namespace game {

namespace {

// Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre wherever the pivot is:
// (100, 40) and (300, 100) give (200, 70).
engine::Vec2 Centre(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[0].xy() + corners[2].xy()) * 0.5f;
}

}  // namespace

void Training::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(imageFader);
    visitor(liftBacking);
    visitor(faderText);
    visitor(btns);
    visitor(parents);
    visitor(purchaseNodes);
    // The script's entities are reached through the member pointers of kScriptEntities, so an
    // entity added to that table is visited without a change here.
    for (const ScriptEntity& entity : kScriptEntities) {
        visitor(this->*entity.field);
    }
    visitor(placeholder_);
    visitor(purchaseParents_);
}

void Training::OnEnable() {
    // A null entry is skipped but keeps its position, since Btn finds a button by its index. The
    // nodes in purchaseNodes get no listener here.
    for (engine::Button* button : btns) {
        if (button != nullptr) {
            const auto id = button->onClick.AddListener([this, button] { buttonCallBack(button); });
            listeners_.push_back({engine::MakeHandle(button), id});
        }
    }
}

void Training::OnDisable() {
    // Only our own listeners go: other behaviours may have added theirs to the same buttons.
    for (const WatchedListener& listener : listeners_) {
        // The handle gives null for a button destroyed since OnEnable, and then there is no
        // listener left to remove.
        if (engine::Button* button = listener.button.Get()) {
            button->onClick.RemoveListener(listener.id);
        }
    }
    listeners_.clear();
}

void Training::CaptureParents() {
    // Each button gets one entry, null ones included, because ReturnWatchedButtons pairs the two
    // lists by index. Capture while no button is lifted: otherwise the fader would be noted as its
    // home, and ReturnButton would leave it there.
    parents.clear();
    for (engine::Button* button : btns) {
        parents.push_back(button != nullptr ? button->GetSceneObject().GetParent() : nullptr);
    }
    purchaseParents_.clear();
    for (engine::Button* button : purchaseNodes) {
        purchaseParents_.push_back(button != nullptr ? button->GetSceneObject().GetParent() : nullptr);
    }
}

void Training::ShowTip(const std::string& tip) {
    if (imageFader == nullptr || faderText == nullptr) {
        engine::Log::Error("Training: the fader or its tip label is not set");
        return;
    }
    imageFader->SetActive(true);
    faderText->text = tip;
    GetEngine().Reach(engine::StartUpMilestone::Playable);  // a new game's first tip: it can be played
}

void Training::ShowFader(const std::string& tip, engine::Button* button, bool isChangeParent,
                         bool startBlink) {
    // Without a lift the tip appears at once. When a lift is asked for but the button or the fader
    // is null, the tip still appears, without a timer.
    if (!isChangeParent || button == nullptr || imageFader == nullptr) {
        ShowTip(tip);
        if (startBlink) {
            BlinkBtn(button);
        }
        // A tip that lifts nothing hides itself after four seconds; a lifted one stays until its
        // button is pressed or can no longer be.
        if (!isChangeParent) {
            StartWait(kTipSeconds);
        }
        return;
    }
    StartRoutine(Highlight(tip, button, startBlink));
}

// A lifted tip covers everything but its button, so it waits until that button can take the press it
// asks for, and gives the screen back as soon as the button no longer can. The first frame lets a
// panel the click has just shown lay out its rows and open its map.
engine::Routine Training::Highlight(std::string tip, engine::Button* button, bool startBlink) {
    // The button may be destroyed during any wait, so this handle is checked after each one before
    // the button is used again.
    const auto alive = engine::MakeHandle(button);
    // Looking for what covers a button walks the whole interface, so it is done only every few frames
    // once the first look has failed.
    int frame = 0;
    // The loop condition counts only the frames in which the button is within reach. The first of
    // them runs the hit test at once (0 % 10 is 0); if the button is covered, the next test comes
    // ten such frames later.
    do {
        co_await engine::NextFrame();
        if (!alive) {
            co_return;
        }
        // A node on a map the player has panned away is brought back first: whole and framed as the
        // map opens, or in the middle of a plain zoom view.
        if (auto* map = button->GetSceneObject().GetComponentInParent<MapController>();
            map != nullptr && map->IsActiveAndEnabled()) {
            map->ShowWhole(button->GetSceneObject());
        } else if (auto* view = button->GetSceneObject().GetComponentInParent<engine::ZoomView>();
                   view != nullptr && view->IsActiveAndEnabled()) {
            const auto* rect = view->GetSceneObject().GetRectTransform();
            // The shift is the view's centre less the button's: with the view at (400, 300) and
            // the button at (700, 300) it is (-300, 0). Once the button is centred the shift is
            // zero, so repeating it each frame does no harm.
            view->Pan(Centre(*rect) - Centre(*button->GetSceneObject().GetRectTransform()));
        }
    } while (!IsWithinReach(*button) || frame++ % kCoverLookFrames != 0 || !IsUncovered(*button));
    ShowTip(tip);
    if (startBlink) {
        BlinkBtn(button);
    }
    Lift(*button);
    // Starting at 1 puts off the next hit test, which has only just succeeded, to the tenth pass
    // of the loop below; reach is still checked on every pass.
    frame = 1;
    while (alive && IsWithinReach(*button) && (frame++ % kCoverLookFrames != 0 || IsUncovered(*button))) {
        co_await engine::NextFrame();
    }
    // The reset stops all routines of this behaviour, this one included, so it has to be the last
    // step.
    ResetImageFader(alive ? button : nullptr);
}

// The order matters: IsWithinReach also makes sure the button has a rectangle, which IsUncovered
// uses without checking.
bool Training::CanTakePress(const engine::Button& button) const {
    return IsWithinReach(button) && IsUncovered(button);
}

bool Training::IsWithinReach(const engine::Button& button) const {
    const engine::SceneObject& object = button.GetSceneObject();
    const engine::RectTransform* rect = object.GetRectTransform();
    if (!object.IsActiveInHierarchy() || !button.IsInteractableInHierarchy() || rect == nullptr) {
        return false;
    }
    const engine::Vec2 centre = Centre(*rect);
    const engine::Vec2 screen = GetEngine().ScreenSize();
    // Only the centre counts, borders included, so a button partly off the screen still passes.
    return centre.x >= 0 && centre.y >= 0 && centre.x <= screen.x && centre.y <= screen.y;
}

bool Training::IsUncovered(const engine::Button& button) const {
    const engine::SceneObject& object = button.GetSceneObject();
    const engine::SceneObject* hit =
        GetEngine().GetPointerRouter().HitTest(Centre(*object.GetRectTransform()));
    if (hit == nullptr) {
        return false;
    }
    // Not lifted yet, it will be drawn above a fader that is already shown.
    const bool underFader = imageFader != nullptr && object.GetParent() != imageFader &&
                            imageFader->IsActiveSelf() && hit->IsDescendantOf(*imageFader);
    // A hit on something inside the button, such as its label, counts as the button. Once the
    // button sits on the fader the second case no longer applies, and a hit on the fader itself
    // means covered.
    return hit->IsDescendantOf(object) || underFader;
}

void Training::Lift(engine::Button& button) {
    engine::SceneObject& object = button.GetSceneObject();
    engine::RectTransform* rect = object.GetRectTransform();
    // A button already on the fader is left alone; a second lift would record its place there as
    // if it were its home and move the placeholder there too.
    if (object.GetParent() == imageFader || rect == nullptr) {
        return;
    }
    // Recorded before anything moves: HoldPlace shifts the sibling index, and the new parent and
    // anchors change the rest.
    lifted_.push_back({engine::MakeHandle(&button), object.GetSiblingIndex(), rect->anchorMin,
                       rect->anchorMax, rect->sizeDelta, rect->GetAnchoredPosition(), rect->GetPositionZ()});
    PlaceBacking(*rect);
    HoldPlace(object);
    // Anchored at a point rather than stretched, it keeps its size over the whole-screen fader.
    const engine::Vec2 size = rect->GetSize();
    object.SetParent(imageFader, true);
    // Changing the anchors and size shifts the rectangle, so the position is read after the move
    // to the fader and put back last. The size was read earlier because sizeDelta is relative to
    // the anchors: a button stretched over a 300 wide parent with -20 is 280 wide, and at a point
    // anchor it needs 280.
    const engine::Vec3 local = object.GetLocalPosition();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = size;
    object.SetLocalPosition(local);
}

void Training::HoldPlace(const engine::SceneObject& button) {
    const engine::RectTransform* rect = button.GetRectTransform();
    engine::SceneObject* parent = button.GetParent();
    if (rect == nullptr || parent == nullptr) {
        return;
    }
    if (placeholder_ == nullptr) {
        placeholder_ = &GetSceneObject().GetScene().CreateObject("LiftedButtonPlace", &GetSceneObject());
        placeholder_->AddComponent<engine::RectTransform>();
    }
    engine::RectTransform& place = *placeholder_->GetRectTransform();
    // The same anchors, pivot and size let a layout give the placeholder the room the button had.
    place.anchorMin = rect->anchorMin;
    place.anchorMax = rect->anchorMax;
    place.pivot = rect->pivot;
    place.sizeDelta = rect->sizeDelta;
    placeholder_->SetParent(parent, false);
    place.SetAnchoredPosition(rect->GetAnchoredPosition());
    // The button is still in the list at this point. If it is at index 2, the placeholder takes 2
    // and pushes it to 3; when the button leaves, the placeholder stays at 2.
    placeholder_->SetSiblingIndex(button.GetSiblingIndex());
    placeholder_->SetActive(true);
}

void Training::PlaceBacking(const engine::RectTransform& rect) {
    engine::RectTransform* backing = liftBacking != nullptr ? liftBacking->GetRectTransform() : nullptr;
    if (backing == nullptr) {
        return;
    }
    const auto corners = rect.GetWorldCorners();
    const engine::Vec2 lo = corners[0].xy();
    const engine::Vec2 hi = corners[2].xy();
    liftBacking->SetParent(imageFader, false);
    // With all anchors at one point sizeDelta is the plain size. Corners (100, 40) and (300, 100)
    // give a 200 by 60 backing centred on (200, 70).
    backing->anchorMin = backing->anchorMax = backing->pivot = {0.5f, 0.5f};
    backing->sizeDelta = hi - lo;
    liftBacking->SetWorldPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0});
    liftBacking->SetActive(true);
}

void Training::ResetImageFader(engine::Button* button) {
    // Restored while a lifted button is still shown, so the images among its children are found.
    if (button != nullptr) {
        if (auto* own = button->GetComponent<engine::Image>()) {
            RestoreTransparency(own, nullptr);
        } else {
            for (engine::Image* image : button->GetSceneObject().GetComponentsInChildren<engine::Image>()) {
                RestoreTransparency(image, nullptr);
            }
        }
    }
    if (imageFader != nullptr) {
        imageFader->SetActive(false);
    }
    if (liftBacking != nullptr) {
        liftBacking->SetActive(false);
    }
    blink = false;
    // This ends pending timers, a Highlight still waiting for its button, and the blinking runs.
    // The stopped runs do not reach their own restoring step, so RestoreBlinkingGraphics has to
    // come after it.
    StopAllRoutines();
    RestoreBlinkingGraphics();
    ReturnWatchedButtons();
}

// A blinking run stopped half way would leave its graphic see-through until some later reset named
// its button; every reset makes them opaque again.
void Training::RestoreBlinkingGraphics() {
    for (const auto& graphic : blinking_) {
        if (engine::Graphic* shown = graphic.Get()) {
            shown->color.a = 1;
        }
    }
    blinking_.clear();
}

void Training::ReturnWatchedButtons() {
    // The placeholder leaves first, because the recorded sibling indices count the list without
    // it.
    if (placeholder_ != nullptr) {
        placeholder_->SetActive(false);
        placeholder_->SetParent(&GetSceneObject(), false);
    }
    // Until CaptureParents has run, parents is empty and no button is moved.
    const std::size_t count = std::min(parents.size(), btns.size());
    for (std::size_t k = 0; k < count; ++k) {
        ReturnButton(btns[k], parents[k]);
    }
    for (std::size_t k = 0; k < std::min(purchaseParents_.size(), purchaseNodes.size()); ++k) {
        ReturnButton(purchaseNodes[k], purchaseParents_[k]);
    }
    // Cleared only after both loops, since ReturnButton looks up each button's old rectangle here.
    lifted_.clear();
}

void Training::ReturnButton(engine::Button* button, engine::SceneObject* parent) {
    // Buttons that were not moved stop here, so a reset leaves their layout untouched.
    if (button == nullptr || button->GetSceneObject().GetParent() == parent) {
        return;
    }
    engine::SceneObject& object = button->GetSceneObject();
    object.SetParent(parent, true);
    // Back in its old place among its siblings, so a list it sits in keeps its order, and with the
    // rectangle it had there.
    const auto lifted = std::find_if(lifted_.begin(), lifted_.end(), [button](const LiftedButton& entry) {
        return entry.button.Get() == button;
    });
    engine::RectTransform* rect = object.GetRectTransform();
    // A button moved without Lift has no record; it gets its parent back and keeps its world
    // position.
    if (lifted != lifted_.end() && rect != nullptr) {
        object.SetSiblingIndex(lifted->siblingIndex);
        // Anchors go first, because the size and anchored position are measured from them.
        rect->anchorMin = lifted->anchorMin;
        rect->anchorMax = lifted->anchorMax;
        rect->sizeDelta = lifted->sizeDelta;
        rect->SetAnchoredPosition(lifted->anchoredPosition);
        rect->SetPositionZ(lifted->z);
    }
}

void Training::BlinkBtn(engine::Button* button) {
    if (button == nullptr) {
        return;
    }
    if (auto* own = button->GetComponent<engine::Image>()) {
        // Blink copies the colour when it starts, so a button's own image blinks from plain white,
        // while child images below keep their own tints.
        own->color = engine::Color::White();
        StartBlink(own, nullptr);
        return;
    }
    for (engine::Image* image : button->GetSceneObject().GetComponentsInChildren<engine::Image>()) {
        StartBlink(image, nullptr);
    }
}

void Training::StartBlink(engine::Image* sprite, engine::TextLabel* text) {
    BlinkRun run;
    run.sprite = sprite;
    run.text = text;
    StartRoutine(Blink(run));
}

engine::Routine Training::Blink(BlinkRun run) {
    // All runs share this one flag, so clearing it ends them all.
    blink = true;
    run.runeGlowMin = 35;
    run.runeGlowMax = 100;
    engine::Graphic* graphic = run.sprite != nullptr ? static_cast<engine::Graphic*>(run.sprite) : run.text;
    if (graphic == nullptr) {
        co_return;
    }
    const auto alive = engine::MakeHandle(graphic);
    // Noted so that a reset can make the graphic opaque again even if this run is stopped midway.
    blinking_.push_back(alive);
    run.color = graphic->color;
    run.i = run.runeGlowMin;
    run.increase = true;
    while (blink && alive) {
        // The value climbs from 35 to 100 in 26 steps of 2.5, turns, and falls back in another 26,
        // so alpha stays between 0.35 and 1. At 0.03 seconds a step, a full cycle takes about 1.56
        // seconds.
        if (run.i >= run.runeGlowMax) {
            run.increase = false;
        }
        float step = 2.5f;
        if (run.i <= run.runeGlowMin) {
            run.increase = true;
        } else if (!run.increase) {
            step = -2.5f;
        }
        run.i += step;
        run.color.a = run.i / 100;
        // The whole colour is written from the copy taken at the start, so a colour set elsewhere
        // during the run is replaced at the next step.
        graphic->color = run.color;
        co_await engine::WaitSeconds(kBlinkStepSeconds);
    }
    if (alive) {
        RestoreTransparency(run.sprite, run.text);
    }
}

void Training::RestoreTransparency(engine::Image* sprite, engine::TextLabel* text) {
    engine::Graphic* graphic = sprite != nullptr ? static_cast<engine::Graphic*>(sprite) : text;
    if (graphic == nullptr) {
        return;
    }
    engine::Log::Info("RESTORE Transparency");
    graphic->color.a = 1;
}

void Training::StartWait(float waitTime) {
    StartRoutine(ResetAfter(waitTime));
}

engine::Routine Training::ResetAfter(float waitTime) {
    co_await engine::WaitSeconds(waitTime);
    // No button is named, yet blinking graphics still become opaque, as the reset finds them in
    // blinking_. An earlier reset stops this timer.
    ResetImageFader(nullptr);
}

void Training::ChangeParentKeepingScreenPosition(engine::Button* button, engine::SceneObject* newParent) {
    engine::RectTransform* rect = button != nullptr ? button->GetSceneObject().GetRectTransform() : nullptr;
    engine::RectTransform* parentRect = newParent != nullptr ? newParent->GetRectTransform() : nullptr;
    if (rect == nullptr || parentRect == nullptr) {
        engine::Log::Error("Training: moving a button needs its rectangle and its new parent's");
        return;
    }
    // The screen point has to be taken before the parent changes; it is then turned into the new
    // parent's own coordinates.
    const engine::Vec2 screenPoint =
        engine::RectUtility::WorldToScreenPoint(button->GetSceneObject().GetWorldPosition());
    button->GetSceneObject().SetParent(newParent, true);
    rect->SetAnchoredPosition(
        engine::RectUtility::ScreenPointToLocalPointInRectangle(*parentRect, screenPoint));
}

void Training::ChangeParentWithoutMoving(engine::RectTransform* button, engine::SceneObject* newParent) {
    if (button == nullptr) {
        return;
    }
    engine::SceneObject& object = button->GetSceneObject();
    engine::RectTransform* parentRect = newParent != nullptr ? newParent->GetRectTransform() : nullptr;
    // Position and rotation are read first, because SetParent with false keeps the local values
    // and so moves the button in the world.
    const engine::Vec3 worldPosition = object.GetWorldPosition();
    const engine::Vec3 rotation = object.GetLocalEulerAngles();
    const float worldRotation = object.GetWorldRotation();
    object.SetParent(newParent, false);
    // Under a parent with a rectangle only the position is corrected; the local rotation stays as
    // it was.
    if (parentRect != nullptr) {
        const engine::Vec2 screenPoint = engine::RectUtility::WorldToScreenPoint(worldPosition);
        button->SetAnchoredPosition(
            engine::RectUtility::ScreenPointToLocalPointInRectangle(*parentRect, screenPoint));
        return;
    }
    object.SetWorldPosition(worldPosition);
    // Taking off the parent's turn keeps the world angle: a button at 30 degrees under a parent at
    // 10 gets a local 20. With no parent the world angle is used as it is.
    const float parentRotation = newParent != nullptr ? newParent->GetWorldRotation() : 0.0f;
    object.SetLocalEulerAngles({rotation.x, rotation.y, worldRotation - parentRotation});
}

void Training::StartTraining() {
    StartRoutine(Opening());
}

engine::Routine Training::Opening() {
    // A reset during this second stops the routine, and the opening tip does not appear.
    co_await engine::WaitSeconds(kOpeningDelay);
    ShowFader("click to increase mining speed", Btn(WatchedButton::FirstOreUpgrade), true, true);
}

}  // namespace game
