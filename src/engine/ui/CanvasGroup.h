#pragma once

#include "engine/scene/Component.h"

namespace gb {

/// Fades, or lets pointers through, everything on and below its object.
class CanvasGroup : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(alpha, blocksPointer);

    float alpha = 1;
    bool blocksPointer = true;
};

}  // namespace gb
