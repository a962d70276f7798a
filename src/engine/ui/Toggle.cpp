/*
 * Flips a flag on a click and emits its new value, but only when it changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) != on) onValueChanged.Emit(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable) SetOn(!isOn);
}

void Toggle::OnLateUpdate() {
    // Polled, so direct writes show too.
    if (whenOn) whenOn->SetActive(isOn);
}

}  // namespace gb
