#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

/// Dragging the object puts it under the pointer, so that the panel's "Show" button can be moved off what it hides.
/// A drag is then no tap.
class DragToPointer : public Component, public PointerHandler {
public:
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override { Object()->SetPosition({event.position, Object()->Position().z}); }
};

}  // namespace gb
