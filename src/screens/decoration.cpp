/*
 * Adds a floating effect with the caller's drift amplitudes and one fixed set of frequencies and
 * size change, returned for further tuning.
 */
#include "screens/decoration.h"

namespace game {

FloatingEffect& Float(engine::SceneObject& element, float horizontal, float vertical) {
    auto& effect = element.AddComponent<FloatingEffect>();
    effect.horizontalAmplitude = horizontal;
    effect.verticalAmplitude = vertical;
    effect.movementFrequency = 0.9f;
    effect.scaleAmplitude = 0.06f;
    effect.scaleFrequency = 1.1f;
    return effect;
}

}  // namespace game
