/*
 * Turns one finger's position over the background into a level steering direction and a knob
 * position. A press records the finger and then takes the same path as a drag; lifting that
 * finger, or disabling the stick or its object, ends in Release, which resets direction, knob,
 * background and opacity. DoInit must run first, because Release returns to the position it
 * recorded.
 */
#include "battle/hud/VirtualJoystick.h"

#include "app/GameManager.h"
#include "app/save/UserData.h"
#include "battle/hud/GameplayView.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"

namespace gb {

GB_COMPONENT(VirtualJoystick);

/// The knob is at its limit when the thumb is this fraction of the background's width from the middle.
constexpr float FULL_PUSH = 1 / 3.5f;

void VirtualJoystick::DoInit(GameManager& gameManager, GameplayView& inGameplayView) {
    gameplayView = &inGameplayView;
    touchAreaTransform->Object()->SetActive(gameManager.userData->userSetting.joystickMode == JoystickMode::Dynamic);
    initialPosition = joystickBackgroundTransform->Object()->LocalPosition();
    backgroundDefaultAlpha = joystickBackgroundImage->color.a;
    joystickDefaultAlpha = joystickImage->color.a;
    // Comes after the opacities are read, as the fade multiplies them.
    ChangeJoystickAlpha(true);
}

void VirtualJoystick::OnPointerDown(const PointerEvent& event) {
    finger = event.finger;
    gameplayView->ShowPlayerPointer(false);
    // DoInit made the touch area active only in the dynamic mode. The background moves before
    // OnDrag measures the thumb against it.
    if (touchAreaTransform->Object()->IsActive())
        joystickBackgroundTransform->Object()->SetPosition(Vec3(event.position, 0));
    OnDrag(event);
}

void VirtualJoystick::OnDrag(const PointerEvent& event) {
    if (event.finger != finger) return;
    if (disableJoystick) return Release();
    ChangeJoystickAlpha(false);

    const Area area = joystickBackgroundTransform->LocalArea();
    // Whole units, so that a thumb in the very middle is not pushed off it by rounding.
    const Vec2 offset = glm::round(Vec2(joystickBackgroundTransform->Object()->WorldToLocal(Vec3(event.position, 0))));
    const Vec2 push = (offset - area.Center()) / area.size;
    const Vec2 limited = glm::clamp(push, -1.0f, 1.0f);
    direction = Normalized({limited.x, 0, limited.y});
    // A thumb 1/7 of the width to the right gives push 0.143 and direction 1, so the knob is at
    // 0.143 * 3.5 = 0.5, or 100 of 200 units. The direction itself has full length even for a
    // slight push.
    const Vec2 knob = Vec2(direction.x, direction.z) * glm::abs(push) / FULL_PUSH;
    joystickTransform->SetAnchoredPosition(glm::clamp(knob, -1.0f, 1.0f) * joystickVisualDistance);
}

void VirtualJoystick::OnPointerUp(const PointerEvent& event) {
    if (event.finger == finger) Release();
}

void VirtualJoystick::OnDisable() {
    // Before DoInit there is no recorded position to return to.
    if (gameplayView && !Object()->IsBeingDestroyed()) Release();
}

void VirtualJoystick::OnUpdate() {
    // Release zeroes the direction, so this does not repeat in every frame.
    if (disableJoystick && direction != Vec3(0)) Release();
}

void VirtualJoystick::Release() {
    ChangeJoystickAlpha(true);
    direction = Vec3(0);
    joystickTransform->SetAnchoredPosition(Vec2(0));
    joystickBackgroundTransform->Object()->SetLocalPosition(initialPosition);
}

void VirtualJoystick::ChangeJoystickAlpha(bool isTransparent) {
    const float factor = isTransparent ? alpha : 1;
    joystickBackgroundImage->SetAlpha(backgroundDefaultAlpha * factor);
    joystickShadowImage->SetAlpha(shadowDefaultAlpha * factor);
    joystickImage->SetAlpha(joystickDefaultAlpha * factor);
}

}  // namespace gb
