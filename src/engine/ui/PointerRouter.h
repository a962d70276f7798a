#pragma once

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

class SceneObject;

/// Turns the frame's touches into calls on pointer handlers. A handler may destroy or deactivate anything.
class PointerRouter {
public:
    void Run();

private:
    struct Finger {
        PointerEvent event;
        Handle<SceneObject> pressed;
        Handle<SceneObject> draggable;
        /// The objects with handlers that it is over, innermost first.
        std::vector<Handle<SceneObject>> hovered;
        bool isDragging = false;
    };

    static void Begin(Finger& finger);
    static void Move(Finger& finger);
    static void End(Finger& finger, bool mayClick);
    static void Hover(Finger& finger, SceneObject* hit);

    std::map<int, Finger> fingers;
};

}  // namespace gb
