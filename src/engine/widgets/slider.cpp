/*
 * Turns pointer positions and direct assignments into one value and lays out the fill and handle
 * to match. A press or drag becomes a fraction of the slider's width, then a value in the range,
 * and ends in Set, which clamps, stores, redraws and notifies. Changes to the range or to rounding
 * send the current value through Set again.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_object.h"

namespace engine {

void Slider::SetMinValue(float minValue) {
    minValue_ = minValue;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction depends on the range: 5 in
    // 0..10 sits at 0.5, but at about 0.17 once the minimum is 4.
    UpdateVisuals();
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

float Slider::ClampValue(float value) const {
    // std::clamp requires ordered bounds, so a minimum above the maximum is swapped for the test.
    float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) {
        clamped = std::round(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    // Listeners run last, so one that reads the slider sees the new value, and one that sets the
    // same value again stops at the equality test.
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::GetNormalizedValue() const {
    if (maxValue_ == minValue_) {
        return 0;
    }
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + (maxValue_ - minValue_) * normalized);
}

void Slider::UpdateVisuals() {
    const float fraction = GetNormalizedValue();
    if (fillRect != nullptr) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {fraction, 1};
    }
    if (handleRect != nullptr) {
        // Both x anchors share the fraction, so the handle follows a point while the fill spans
        // from the left edge.
        handleRect->anchorMin = {fraction, 0};
        handleRect->anchorMax = {fraction, 1};
    }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    const RectTransform* rect = GetSceneObject().GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const Vec2 local = RectUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint);
    const Vec2 lo = rect->GetRectMin();
    const float width = rect->GetSize().x;
    if (width > 0) {
        SetNormalizedValue(std::clamp((local.x - lo.x) / width, 0.0f, 1.0f));
    }
}

bool Slider::OnPointerDown(const PointerEvent& event) {
    if (!Selectable::OnPointerDown(event)) {
        return false;
    }
    SetFromPointer(event.position);
    return true;
}

bool Slider::OnBeginDrag(const PointerEvent& event) {
    if (!IsInteractableInHierarchy()) {
        return false;
    }
    SetFromPointer(event.position);
    return true;
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractableInHierarchy()) {
        SetFromPointer(event.position);
    }
}

}  // namespace engine
