#include <algorithm>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "tutorial/training.h"

// The overlay half of the tutorial: fader, lifting, blinking, timed hiding and click routing.

namespace game {

void Training::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(imageFader);
    visitor(faderText);
    visitor(btns);
    visitor(parents);
    visitor(iron);
    visitor(steel);
    visitor(carbon);
    visitor(fLawTermodynemics);
    visitor(cutter);
    visitor(stanokII);
}

void Training::OnEnable() {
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
        if (engine::Button* button = listener.button.Get()) {
            button->onClick.RemoveListener(listener.id);
        }
    }
    listeners_.clear();
}

void Training::CaptureParents() {
    parents.clear();
    for (engine::Button* button : btns) {
        parents.push_back(button != nullptr ? button->GetSceneObject().GetParent() : nullptr);
    }
}

void Training::ShowTip(const std::string& tip) {
    if (imageFader == nullptr || faderText == nullptr) {
        engine::Log::Error("Training: the fader or its tip label is not set");
        return;
    }
    imageFader->SetActive(true);
    faderText->text = tip;
}

void Training::ShowFader(const std::string& tip, engine::Button* button, bool isChangeParent,
                         bool startBlink) {
    ShowTip(tip);
    if (startBlink) {
        BlinkBtn(button);
    }
    if (!isChangeParent) {
        StartWait(kTipSeconds);
        return;
    }
    if (button == nullptr || imageFader == nullptr) {
        return;
    }
    engine::SceneObject& object = button->GetSceneObject();
    if (object.GetParent() != imageFader) {
        lifted_.push_back({engine::MakeHandle(button), object.GetSiblingIndex()});
        object.SetParent(imageFader, true);
    }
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
    blink = false;
    StopAllRoutines();
    ReturnWatchedButtons();
}

void Training::ReturnWatchedButtons() {
    const std::size_t count = std::min(parents.size(), btns.size());
    for (std::size_t k = 0; k < count; ++k) {
        engine::Button* button = btns[k];
        if (button == nullptr || button->GetSceneObject().GetParent() == parents[k]) {
            continue;
        }
        engine::SceneObject& object = button->GetSceneObject();
        object.SetParent(parents[k], true);
        // Back in its old place among its siblings, so a list it sits in keeps its order.
        const auto lifted = std::find_if(lifted_.begin(), lifted_.end(), [button](const LiftedButton& entry) {
            return entry.button.Get() == button;
        });
        if (lifted != lifted_.end()) {
            object.SetSiblingIndex(lifted->siblingIndex);
        }
    }
    lifted_.clear();
}

void Training::BlinkBtn(engine::Button* button) {
    if (button == nullptr) {
        return;
    }
    if (auto* own = button->GetComponent<engine::Image>()) {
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
    blink = true;
    run.runeGlowMin = 35;
    run.runeGlowMax = 100;
    engine::Graphic* graphic = run.sprite != nullptr ? static_cast<engine::Graphic*>(run.sprite) : run.text;
    if (graphic == nullptr) {
        co_return;
    }
    const auto alive = engine::MakeHandle(graphic);
    run.color = graphic->color;
    run.i = run.runeGlowMin;
    run.increase = true;
    while (blink && alive) {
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
    ResetImageFader(nullptr);
}

void Training::ChangeParentKeepingScreenPosition(engine::Button* button, engine::SceneObject* newParent) {
    engine::RectTransform* rect = button != nullptr ? button->GetSceneObject().GetRectTransform() : nullptr;
    engine::RectTransform* parentRect = newParent != nullptr ? newParent->GetRectTransform() : nullptr;
    if (rect == nullptr || parentRect == nullptr) {
        engine::Log::Error("Training: moving a button needs its rectangle and its new parent's");
        return;
    }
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
    const engine::Vec3 worldPosition = object.GetWorldPosition();
    const engine::Vec3 rotation = object.GetLocalEulerAngles();
    const float worldRotation = object.GetWorldRotation();
    object.SetParent(newParent, false);
    if (parentRect != nullptr) {
        const engine::Vec2 screenPoint = engine::RectUtility::WorldToScreenPoint(worldPosition);
        button->SetAnchoredPosition(
            engine::RectUtility::ScreenPointToLocalPointInRectangle(*parentRect, screenPoint));
        return;
    }
    object.SetWorldPosition(worldPosition);
    const float parentRotation = newParent != nullptr ? newParent->GetWorldRotation() : 0.0f;
    object.SetLocalEulerAngles({rotation.x, rotation.y, worldRotation - parentRotation});
}

void Training::StartTraining() {
    StartRoutine(Opening());
}

engine::Routine Training::Opening() {
    co_await engine::WaitSeconds(kOpeningDelay);
    ShowFader("click to increase mining speed", Btn(0), true, true);
}

}  // namespace game
