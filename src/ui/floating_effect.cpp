/*
 * Records the element's resting place, rotation and scale at start, then computes each frame's
 * position and size from those values and the time. Nothing is added to the previous frame's
 * result, so errors do not build up.
 */
#include "ui/floating_effect.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_object.h"

namespace game {

void FloatingEffect::OnStart() {
    engine::SceneObject& object = GetSceneObject();
    rectTransform = object.GetRectTransform();
    if (rectTransform == nullptr) {
        engine::Log::Error("FloatingEffect needs a RectTransform on " + object.GetName());
        return;
    }
    initialPosition = rectTransform->GetAnchoredPosition();
    initialRotation = object.GetLocalEulerAngles();
    initialScale = object.GetLocalScale();
    // Each element gets its own phase, so elements sharing the settings do not move in step.
    timeOffset = GetEngine().GetRandom().Range(0.0f, kFullTurn);
}

void FloatingEffect::OnUpdate() {
    if (rectTransform == nullptr) {
        return;
    }
    const float time = TimeSinceStart() + timeOffset;
    const float phase = time * movementFrequency;
    // The vertical wave runs 1.2 times as fast as the horizontal one, so the path is no plain
    // ellipse and repeats only after five horizontal turns.
    rectTransform->SetAnchoredPosition({initialPosition.x + std::sin(phase) * horizontalAmplitude,
                                        initialPosition.y + std::cos(1.2f * phase) * verticalAmplitude});
    if (enableScaling) {
        // An amplitude of 0.1 keeps the size between 0.9 and 1.1 of the initial scale.
        const float factor = 1 + scaleAmplitude * std::sin(time * scaleFrequency);
        GetSceneObject().SetLocalScale(
            {initialScale.x * factor, initialScale.y * factor, initialScale.z * factor});
    }
}

// Lasts only until the next OnUpdate, which moves the element again.
void FloatingEffect::ResetToInitial() {
    if (rectTransform == nullptr) {
        return;
    }
    rectTransform->SetAnchoredPosition(initialPosition);
    GetSceneObject().SetLocalEulerAngles(initialRotation);
    GetSceneObject().SetLocalScale(initialScale);
}

}  // namespace game
