#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace gb {

class Model;
class SceneObject;
class StageManager;

/// Fades what stands between the camera and the robot it follows, so that a tree in front of it or the rover it is
/// parked in never hides it.
class OccluderFade {
public:
    /// `towardsScene` is the way the camera looks; `seconds` the frame's time.
    void Update(Vec3 towardsScene, const SceneObject& robot, const StageManager& stage, float seconds);
    /// Makes all solid again.
    void Clear();

private:
    /// What hides the robot now.
    void Look(Vec3 towardsScene, const SceneObject& robot, const StageManager& stage);

    std::vector<Handle<Model>> hiding;
    std::vector<Handle<Model>> faded;
    /// Seconds to the next look.
    float untilLook = 0;
};

}  // namespace gb
