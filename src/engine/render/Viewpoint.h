#pragma once

#include <array>

#include "engine/core/Math.h"

namespace gb {

class Camera;

/// A camera's view of its space for one picture.
class Viewpoint {
public:
    /// `placement` is the camera's, `pixels` the picture's size, and `pixelScale` its pixels to a screen pixel.
    Viewpoint(const Camera& camera, const Mat4& placement, Vec2 pixels, float pixelScale);

    /// Whether any of the ball, or of an outline round it, may show.
    bool Sees(Vec3 center, float radius) const {
        for (const Vec4& side : sides) {
            if (glm::dot(side, Vec4(center, 1)) < -radius) return false;
        }
        return true;
    }
    /// The width of a pixel there, in units.
    float GrainAt(Vec3 point) const;
    Vec3 TowardsEye(Vec3 point) const { return Normalized(Vec3(eye) - point * eye.w); }
    float DistanceAhead(Vec3 point) const { return glm::dot(point - position, forward); }

    Mat4 toClip;
    /// A point, or for an orthographic camera a direction, with w = 0.
    Vec4 eye;
    Vec3 position, right, up, forward;
    Vec2 pixels;
    float pixelScale;
    /// In the picture's pixels.
    float outlineWidth;
    /// What a step towards the eye as long as a pixel is wide takes off the depth in clip space.
    float depthPerPixel;

private:
    std::array<Vec4, 4> sides;
    /// At a distance of one unit.
    float grain;
};

}  // namespace gb
