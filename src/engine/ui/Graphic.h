#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace gb {

class CanvasPainter;

/// Whatever a canvas draws in a rectangle: parents under children, earlier siblings under later ones.
class Graphic : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(color, catchesPointer);

    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Paint(CanvasPainter& painter) = 0;

    Color color;
    /// Whether a pointer stops here, hiding what lies under. An object with a PointerHandler always
    /// catches; so a dim layer or a panel sets this, and decoration never gets in the way.
    bool catchesPointer = false;
};

}  // namespace gb
