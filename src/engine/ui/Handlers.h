#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

/// The component as a handler, when it is live and takes the pointer.
inline PointerHandler* AsHandler(Component& component) {
    auto* handler = component.IsLive() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
    return handler && handler->TakesPointer() ? handler : nullptr;
}

inline bool HasHandler(const SceneObject& object, bool forDrags = false) {
    for (const auto& component : object.Components()) {
        const PointerHandler* handler = AsHandler(*component);
        if (handler && (!forDrags || handler->TakesDrags())) return true;
    }
    return false;
}

/// At or above `object`, which may be null.
inline SceneObject* NearestWithHandler(SceneObject* object, bool forDrags = false) {
    while (object && !HasHandler(*object, forDrags)) object = object->Parent();
    return object;
}

}  // namespace gb
