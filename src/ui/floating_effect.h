#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/widgets/rect_transform.h"

namespace game {

// Lets an interface element drift around its place and, if asked, breathe in size.
class FloatingEffect : public engine::Behaviour {
  public:
    float horizontalAmplitude = 10.0f;
    float verticalAmplitude = 15.0f;
    float movementFrequency = 0.5f;  // radians per second
    float scaleAmplitude = 0.1f;
    float scaleFrequency = 0.4f;  // radians per second
    bool enableScaling = true;

    engine::RectTransform* rectTransform = nullptr;
    engine::Vec2 initialPosition;
    engine::Vec3 initialRotation;
    engine::Vec3 initialScale{1, 1, 1};
    float timeOffset = 0;

    void OnStart() override;
    void OnUpdate() override;
    void ResetToInitial();
    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(rectTransform); }

    static constexpr float kFullTurn = 6.2831855f;
};

}  // namespace game
