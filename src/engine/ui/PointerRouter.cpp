/*
 * Follows each finger from press to release and tells the scene objects under it what happens. Run
 * hands a new touch to Begin, which picks the pressed and the draggable object; later events
 * refresh the hovered objects, then go through Move and, at the last, End, after which the finger
 * is forgotten. Between frames the objects are held by handles, since a handler may destroy them.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/ui/Handlers.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"

namespace gb {
namespace {

/// Screen pixels that a press may wander and still be a click.
constexpr float DRAG_THRESHOLD = 18;

template <class Argument>
void Tell(SceneObject* object, void (PointerHandler::*call)(Argument), std::type_identity_t<Argument> argument) {
    // The size is read again on each pass, as a handler may change the list of components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        if (PointerHandler* handler = AsHandler(*object->Components()[i])) Guarded([&] { (handler->*call)(argument); });
    }
}

}  // namespace

void PointerRouter::Run() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Stationary) continue;
        Finger& finger = fingers[touch.finger];
        const bool isNew = touch.phase == TouchPhase::Began;
        // The new event is built in full before it replaces the old one, so the delta is measured
        // from the previous position: 110 after 100 gives 10.
        finger.event = {touch.finger, touch.position, isNew ? touch.position : finger.event.pressPosition,
                        isNew ? Vec2() : touch.position - finger.event.position};
        if (isNew) {
            Begin(finger);
            continue;
        }
        // A key's finger stays on what it landed on, so it needs no search.
        if (!touch.isVirtual) Hover(finger, HitTest::At(touch.position));
        Move(finger);
        // Even a touch that ends has gone through Move first, so a last jump of 18 pixels or more
        // over something draggable becomes a drag and not a click.
        if (touch.phase == TouchPhase::Moved) continue;
        End(finger, touch.phase == TouchPhase::Ended);
        fingers.erase(touch.finger);
    }
    if (Input::Wheel() != 0) {
        Tell(NearestWithHandler(HitTest::At(Input::PointerPosition()), true), &PointerHandler::OnWheel, Input::Wheel());
    }
}

void PointerRouter::Begin(Finger& finger) {
    // Before the press is handled, since that may hide the field or give it the keyboard again.
    InputField* field = Interface::Instance().focused;
    if (field && !HitTest::Reaches(field->Object(), finger.event.position)) field->EndEdit();

    SceneObject* hit = HitTest::At(finger.event.position);
    finger.pressed = NearestWithHandler(hit);
    finger.draggable = NearestWithHandler(hit, true);
    Hover(finger, hit);
    Tell(finger.pressed, &PointerHandler::OnPointerDown, finger.event);
}

void PointerRouter::Move(Finger& finger) {
    if (!finger.draggable || finger.event.delta == Vec2()) return;
    if (!finger.isDragging) {
        if (glm::distance(finger.event.position, finger.event.pressPosition) < DRAG_THRESHOLD) return;
        finger.isDragging = true;
        Tell(finger.draggable, &PointerHandler::OnBeginDrag, finger.event);
        // Clearing the pressed handle keeps End from telling that object a second up.
        if (finger.pressed != finger.draggable) {
            Tell(std::exchange(finger.pressed, nullptr), &PointerHandler::OnPointerUp, finger.event);
        }
    }
    Tell(finger.draggable, &PointerHandler::OnDrag, finger.event);
}

void PointerRouter::End(Finger& finger, bool mayClick) {
    // A click needs the innermost hovered handler to be the pressed one, so a release over a child
    // with a handler of its own makes none.
    const bool isOnPressed = !finger.hovered.empty() && finger.hovered[0] == finger.pressed;
    Tell(finger.pressed, &PointerHandler::OnPointerUp, finger.event);
    if (finger.isDragging) {
        Tell(finger.draggable, &PointerHandler::OnEndDrag, finger.event);
    } else if (mayClick && isOnPressed) {
        Tell(finger.pressed, &PointerHandler::OnPointerClick, finger.event);
    }
    Hover(finger, nullptr);
}

void PointerRouter::Hover(Finger& finger, SceneObject* hit) {
    std::vector<Handle<SceneObject>> now;
    for (SceneObject* object = hit; (object = NearestWithHandler(object)); object = object->Parent())
        now.emplace_back(object);
    // The new list is stored before a handler runs. Going from a button to the bare panel around
    // it tells the button to exit and the panel nothing.
    const std::vector<Handle<SceneObject>> before = std::exchange(finger.hovered, now);
    for (const Handle<SceneObject>& object : before) {
        if (std::count(now.begin(), now.end(), object) == 0) Tell(object, &PointerHandler::OnPointerExit, finger.event);
    }
    for (const Handle<SceneObject>& object : now) {
        if (std::count(before.begin(), before.end(), object) == 0)
            Tell(object, &PointerHandler::OnPointerEnter, finger.event);
    }
}

}  // namespace gb
