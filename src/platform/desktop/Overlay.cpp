/*
 * Drives an overlay through its animator: the trigger in Open starts it, and Close starts a
 * routine that destroys the object once it has left the screen.
 */
#include "platform/desktop/Overlay.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace gb {

// Keeps the last match, so the canvas latest in the list wins.
Overlay* Overlay::Top() {
    Overlay* top = nullptr;
    for (const Canvas* canvas : Canvas::All()) {
        if (Overlay* overlay = canvas->Object()->Get<Overlay>()) top = overlay;
    }
    return top;
}

void Overlay::Open() {
    anim->SetTrigger("Show");
}

void Overlay::Close() {
    if (!IsClosing()) leaving = StartRoutine(Leave());
}

Routine Overlay::Leave() {
    // Closing during the opening animation waits for that to end first.
    co_await Until([this] { return anim->IsInState("Idle"); });
    anim->SetTrigger("Hide");
    co_await Until([this] { return anim->IsInState("Inactive"); });
    Object()->Destroy();
}

}  // namespace gb
