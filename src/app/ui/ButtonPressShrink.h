/*
 * Declares a component whose pointer handlers feed Respond, which in turn starts the tween in
 * AnimateScale.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

class Button;

/// Shrinks a rectangle while the button on the same object is under a finger.
class OrvelAssetSerializer_ButtonPressShrink : public Component, public PointerHandler {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(rectTransform, scalePercentage, speed, autoResetOnDisable, button);

    void AnimateScale(Vec3 scaleTarget);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    bool isPressed = false;

private:
    void OnDisable() override;
    void Respond(float scale);

    Handle<RectTransform> rectTransform;
    // Factor for x and y while pressed: 0.9 leaves 90 percent of the size.
    float scalePercentage = 0.9f;
    /// Seconds.
    float speed = 0.125f;
    // When false, disabling leaves the scale wherever the last tween brought it.
    bool autoResetOnDisable = false;
    // Must be set, since every pointer event reads its interactable flag.
    Handle<Button> button;
};

}  // namespace gb
