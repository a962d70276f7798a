#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

class Image;

/// Takes the presses in its rectangle, and on graphics below it that catch the pointer. One that is not
/// interactable still stops them.
class Button : public Component, public PointerHandler {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(interactable, plate, pressedSprite, disabledSprite, face, pressDepth);

    /// Held down, with the pointer still on it.
    bool IsPressed() const { return interactable && fingersDown > 0 && fingersOver > 0; }

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    bool interactable = true;
    Signal<> onClick;

    /// The image that shows the sprites below in place of its own; the object's own unless another is named.
    OptionalHandle<Image> plate;
    SpriteRef pressedSprite;
    SpriteRef disabledSprite;
    /// What is written on the button: it drops by `pressDepth` while pressed.
    OptionalHandle<SceneObject> face;
    float pressDepth = 12;

protected:
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    void DropFace(float depth);

    int fingersDown = 0;
    int fingersOver = 0;
    bool looksPressed = false;
    float secondsSinceChange = 1;
    float dropAtChange = 0;
    float drop = 0;
};

}  // namespace gb
