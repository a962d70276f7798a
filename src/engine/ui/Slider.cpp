/*
 * Maps the pointer's place on a track to a value, and the value to anchors. Pointer input goes
 * through SetValue, which stores and announces it; Apply reads the value back to place handle and
 * fill, so a direct write shows once Apply runs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"

namespace gb {
namespace {

void SetAnchorsAlong(RectTransform& rect, int axis, float low, float high) {
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = low;
    max[axis] = high;
    rect.SetAnchors(min, max);
}

}  // namespace

GB_COMPONENT(Slider);

void Slider::SetValue(float newValue) {
    // If the limits are reversed, minValue wins.
    newValue = std::max(minValue, std::min(newValue, maxValue));
    if (std::exchange(value, newValue) != newValue) onValueChanged.Emit(newValue);
}

void Slider::OnDrag(const PointerEvent& event) {
    const int along = static_cast<int>(axis);
    const Area track = (handle ? handle->Object()->Parent()->Rect() : Rect()).WorldArea();
    // On a track from 100 to 300 with values from 0 to 10, a pointer at 150 gives 2.5.
    const float share = InverseLerp(track.min[along], track.Max()[along], event.position[along]);
    SetValue(Lerp(minValue, maxValue, share));
}

void Slider::Apply() {
    const int along = static_cast<int>(axis);
    const float share = NormalizedValue();
    if (handle) SetAnchorsAlong(*handle, along, share, share);
    if (!fill) return;
    if (Image* image = fill->Object()->Get<Image>(); image && image->fill != Fill::None) {
        image->fillAmount = share;
    } else {
        SetAnchorsAlong(*fill, along, 0, share);
    }
}

}  // namespace gb
