#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/TextSources.h"

namespace gb {

class Canvas;
class InputField;
class Layout;

/// What the interface's components share for the life of an engine.
struct Interface : Singleton<Interface> {
    /// The live ones, in the order they came alive.
    std::vector<Canvas*> canvases;
    TextSources text;
    std::vector<Layout*> layouts;
    bool hasResized = false;

    PointerRouter pointers;
    Handle<InputField> focused;
    int64_t lastEditFrame = -1;
};

}  // namespace gb
