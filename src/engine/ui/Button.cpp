/*
 * Keeps two counts of fingers, over the button and down on it, and turns them into a sprite and a
 * short movement of the face. The pointer handlers only change the counts or emit onClick.
 * OnLateUpdate compares IsPressed with what was last shown, and eases the face from wherever it
 * stood at the change.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/flow/Ease.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"

namespace gb {

GB_COMPONENT(Button);

constexpr float DOWN_SECONDS = 0.06f;
constexpr float UP_SECONDS = 0.16f;

void Button::OnPointerEnter(const PointerEvent&) {
    ++fingersOver;
}

void Button::OnPointerExit(const PointerEvent&) {
    fingersOver = std::max(fingersOver - 1, 0);
}

void Button::OnPointerDown(const PointerEvent&) {
    ++fingersDown;
}

void Button::OnPointerUp(const PointerEvent&) {
    fingersDown = std::max(fingersDown - 1, 0);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Emit();
}

// Forgets the fingers and lifts the face at once, since the easing in OnLateUpdate may not get to
// finish it.
void Button::OnDisable() {
    fingersDown = fingersOver = 0;
    looksPressed = false;
    dropAtChange = 0;
    DropFace(0);
}

void Button::OnLateUpdate() {
    if (plate) plate->overrideSprite = !interactable ? disabledSprite : IsPressed() ? pressedSprite : nullptr;
    if (looksPressed != IsPressed()) {
        looksPressed = IsPressed();
        secondsSinceChange = 0;
        dropAtChange = drop;
    }
    if (secondsSinceChange >= UP_SECONDS) return;
    secondsSinceChange += Time::UnscaledDelta();
    const float progress = looksPressed ? Evaluate(Ease::OutQuad, Clamp01(secondsSinceChange / DOWN_SECONDS))
                                        : Evaluate(Ease::OutBack, Clamp01(secondsSinceChange / UP_SECONDS));
    DropFace(glm::mix(dropAtChange, looksPressed ? pressDepth : 0, progress));
}

void Button::DropFace(float depth) {
    // Moves by the difference only, so an offset given to the face elsewhere survives: from 0 to
    // 12 it goes 12 down, and back to 0 it goes 12 up.
    if (face && depth != drop) face->SetLocalPosition(face->LocalPosition() + UP * (drop - depth));
    drop = depth;
}

}  // namespace gb
