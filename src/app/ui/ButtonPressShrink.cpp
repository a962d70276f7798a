/*
 * Answers pointer events by tweening the rectangle's scale, down to scalePercentage on enter and
 * press and back to 1 on exit and release. All four handlers go through Respond, which starts a
 * tween only while the button is interactable.
 */
#include "app/ui/ButtonPressShrink.h"

#include "engine/flow/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"

namespace gb {

GB_COMPONENT(OrvelAssetSerializer_ButtonPressShrink);

void OrvelAssetSerializer_ButtonPressShrink::AnimateScale(Vec3 scaleTarget) {
    Tween::Scale(rectTransform->Object(), scaleTarget, speed);
}

void OrvelAssetSerializer_ButtonPressShrink::OnPointerEnter(const PointerEvent&) {
    Respond(scalePercentage);
}

void OrvelAssetSerializer_ButtonPressShrink::OnPointerDown(const PointerEvent&) {
    Respond(scalePercentage);
    // Set outside Respond, so the flag is recorded even when the button is not interactable.
    isPressed = true;
}

void OrvelAssetSerializer_ButtonPressShrink::OnPointerExit(const PointerEvent&) {
    Respond(1);
    isPressed = false;
}

void OrvelAssetSerializer_ButtonPressShrink::OnPointerUp(const PointerEvent&) {
    Respond(1);
}

void OrvelAssetSerializer_ButtonPressShrink::OnDisable() {
    if (!autoResetOnDisable || !rectTransform) return;
    // Tweens stop first, or a running one would overwrite the scale set next.
    Tween::KillAll(rectTransform->Object());
    rectTransform->Object()->SetLocalScale(Vec3(1));
}

void OrvelAssetSerializer_ButtonPressShrink::Respond(float scale) {
    if (button->interactable) AnimateScale({scale, scale, 1});
}

}  // namespace gb
