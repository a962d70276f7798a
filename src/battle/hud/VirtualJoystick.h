#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

class GameManager;
class GameplayView;
class Image;

/// The stick that steers the player's robot. In the dynamic mode it jumps to where the thumb lands.
class VirtualJoystick : public Component, public PointerHandler {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(touchAreaTransform, joystickBackgroundTransform, joystickTransform, joystickBackgroundImage,
              joystickShadowImage, joystickImage, joystickVisualDistance, alpha, shadowDefaultAlpha);

    void DoInit(GameManager& gameManager, GameplayView& inGameplayView);

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// In the world: level, and of length one or zero.
    Vec3 direction{0};
    bool disableJoystick = false;
    /// Where the background rests, locally.
    Vec3 initialPosition{0};
    Handle<RectTransform> joystickBackgroundTransform;
    /// The knob.
    Handle<RectTransform> joystickTransform;

private:
    void OnDisable() override;
    /// A thumb that holds still sends no drag, and would steer on after the stick is disabled.
    void OnUpdate() override;
    void Release();
    void ChangeJoystickAlpha(bool isTransparent);

    Handle<RectTransform> touchAreaTransform;
    Handle<Image> joystickBackgroundImage;
    Handle<Image> joystickShadowImage;
    Handle<Image> joystickImage;
    /// How far the knob moves, in canvas units.
    float joystickVisualDistance = 200;
    /// Its opacity while idle, as a factor.
    float alpha = 0.3f;
    float shadowDefaultAlpha = 0.3f;

    Handle<GameplayView> gameplayView;
    float backgroundDefaultAlpha = 1;
    float joystickDefaultAlpha = 1;
    /// The last to land; it alone steers.
    int finger = 0;
};

}  // namespace gb
