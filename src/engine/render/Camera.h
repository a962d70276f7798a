#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gb {

/// Looks along its object's +z. Below a ModelView it draws what is in that view; otherwise it fills the screen with
/// every model that is in no view, behind the interface.
class Camera : public Component {
public:
    GB_FIELDS(orthographic, orthographicSize, fieldOfView, aspect, outlineWidth);

    /// The live camera that is in no ModelView (the newest, if there are several), or null.
    static Camera* Main();

    /// From (0, 0) at the bottom left to (1, 1); z is the distance ahead.
    Vec3 WorldToViewport(Vec3 point) const;
    /// In screen pixels, also for the camera of a ModelView.
    Vec2 WorldToScreen(Vec3 point) const;

    bool orthographic = false;
    /// Half the height seen, in units.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Width over height; 0 follows what it draws into.
    float aspect = 0;
    /// In screen pixels.
    float outlineWidth = 4;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gb
