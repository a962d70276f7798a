#pragma once

#include "engine/scene/Component.h"

namespace gb {

class ParticleSystem;

/// The look of a base, with the lamp that burns while it is being loaded.
class BaseView : public Component {
public:
    GB_FIELDS(baseLamp);

    void ShowBaseLamp(bool isOn);

private:
    Handle<ParticleSystem> baseLamp;
};

}  // namespace gb
