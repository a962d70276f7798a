#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace gb {

class Camera;

/// Fits an orthographic camera, set up for one resolution, to the screen's.
class CanvasCameraAdjust : public Component {
public:
    GB_NESTED_ENUM(RelativeTo, Width, Height, Aspect);
    GB_FIELDS(camera, referenceResoultion, relativeTo);

private:
    void OnStart() override;

    Handle<Camera> camera;
    Vec2 referenceResoultion{1125, 2001};
    RelativeTo relativeTo = RelativeTo::Width;
};

}  // namespace gb
