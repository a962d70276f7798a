#pragma once

#include "engine/scene/Component.h"

namespace gb {

/// What is below its object shows, and takes the pointer, only inside the upright bounds of its rectangle.
class Mask : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
};

}  // namespace gb
