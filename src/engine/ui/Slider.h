#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

/// A bar that shows a value, growing rightwards or upwards. When interactable, the pointer sets the value.
class Slider : public Layout, public PointerHandler {
public:
    GB_FIELDS(minValue, maxValue, value, axis, interactable, fill, handle);

    /// Keeps it in range and tells the listeners when it changes. Writing to `value` does neither.
    void SetValue(float newValue);
    /// From 0 to 1; 0 when the range is empty.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    bool TakesPointer() const override { return interactable; }
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    Axis axis = Axis::Horizontal;
    bool interactable = false;
    Signal<float> onValueChanged;

    /// Stretched over that share of its parent. An Image with a `fill` is cut off there instead.
    OptionalHandle<RectTransform> fill;
    /// Anchored at that point of its parent.
    OptionalHandle<RectTransform> handle;

protected:
    void Apply() override;
};

}  // namespace gb
