#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace gb {

/// Shadows fall on the level plane through its object. A model uses the nearest one on or above its own object, or
/// else the first in its view.
class ShadowCatcher : public Component {
public:
    GB_FIELDS(color, radius);

    Color color{0.227f, 0.118f, 0.361f, 0.3f};
    /// Shadows end this far from its object: the edge of a round stage. 0 is no limit.
    float radius = 0;
};

/// Fills the picture behind the models of its view.
class Sky : public Component {
public:
    GB_FIELDS(top, bottom);

    Color top;
    Color bottom;
};

}  // namespace gb
