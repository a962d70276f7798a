#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

/// A switch that a click turns over.
class Toggle : public Component, public PointerHandler {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(isOn, interactable, whenOn);

    /// Tells the listeners when it changes, which writing to `isOn` does not.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent&) override;

    bool isOn = false;
    bool interactable = true;
    Signal<bool> onValueChanged;

    /// Active only while it is on.
    OptionalHandle<SceneObject> whenOn;

private:
    void OnLateUpdate() override;
};

}  // namespace gb
