#pragma once

#include "engine/widgets/rect_transform.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/ui_event.h"

namespace engine {

// A horizontal slider from left (minimum) to right (maximum). The value is clamped into the range and,
// with wholeNumbers, rounded; listeners hear only real changes.
class Slider : public Selectable {
  public:
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UiEvent<float> onValueChanged;

    float GetMinValue() const { return minValue_; }
    float GetMaxValue() const { return maxValue_; }
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    bool GetWholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);

    float GetValue() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // Where the value sits in the range, 0..1 (0 for an empty range).
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);

    bool OnPointerDown(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void VisitReferences(ReferenceVisitor& visitor) override {
        Selectable::VisitReferences(visitor);
        visitor(fillRect);
        visitor(handleRect);
        onValueChanged.VisitReferences(visitor);
    }

  private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void SetFromPointer(Vec2 screenPoint);
    void UpdateVisuals();

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace engine
