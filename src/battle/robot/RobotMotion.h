#pragma once

#include "engine/scene/Component.h"

namespace gb {

/// The give in a robot, which no rule reads: its body leans into turns, and its stack of boxes sways behind.
class RobotMotion : public Component {
public:
    GB_FIELDS(body, stack, mostLean, mostSway);

    /// Stands it upright, where it is now.
    void Settle();

private:
    void OnEnable() override { Settle(); }
    void OnLateUpdate() override;

    Handle<SceneObject> body;
    Handle<SceneObject> stack;
    /// Degrees.
    float mostLean = 8;
    float mostSway = 14;

    Vec3 lastPosition{0};
    Vec3 lastFacing{0};
    float lean = 0;
    /// Where the top of the stack trails, in the world: 1 is `mostSway`.
    Vec3 sway{0};
    Vec3 swaySpeed{0};
};

}  // namespace gb
