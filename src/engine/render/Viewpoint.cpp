/*
 * Turns a camera and its placement into the matrix, eye, pixel measures and side planes that one
 * picture needs. The constructor works everything out once, and Sees, TowardsEye, GrainAt and
 * DistanceAhead then only read the results. The grain holds at one unit of distance for a
 * perspective camera, and everywhere for an orthographic one.
 */
#include "engine/render/Viewpoint.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"

namespace gb {
namespace {

constexpr float NEAREST = 0.3f;
constexpr float FARTHEST = 600;
/// An orthographic camera also sees what is behind it, so that nothing tall is cut off.
constexpr float BEHIND = 100;

}  // namespace

Viewpoint::Viewpoint(const Camera& camera, const Mat4& placement, Vec2 pixels, float pixelScale)
    : position(placement[3]),
      right(Normalized(placement[0])),
      up(Normalized(placement[1])),
      forward(Normalized(placement[2])),
      pixels(pixels),
      pixelScale(pixelScale),
      outlineWidth(camera.outlineWidth * pixelScale) {
    const float aspect = camera.aspect > 0 ? camera.aspect : pixels.x / pixels.y;
    const Vec2 half = Vec2(aspect, 1) * camera.orthographicSize;
    const Mat4 lens = camera.orthographic
                          ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -BEHIND, FARTHEST)
                          : glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, NEAREST, FARTHEST);
    // The three axes are unit vectors at right angles, so the transpose is the inverse and nothing
    // needs inverting.
    const glm::mat3 turn = glm::transpose(glm::mat3(right, up, forward));
    Mat4 view(turn);
    view[3] = Vec4(turn * -position, 1);

    toClip = lens * view;
    eye = camera.orthographic ? Vec4(-forward, 0) : Vec4(position, 1);
    grain = 2 / (lens[1][1] * pixels.y);
    // In perspective a pixel widens with distance just as clip space scales with w, so the two
    // cancel and one number serves every distance.
    depthPerPixel = grain * (camera.orthographic ? lens[2][2] : -lens[3][2]);

    const Mat4 rows = glm::transpose(toClip);
    const Vec2 reach = 1.0f + 4 * outlineWidth / pixels;
    for (int i = 0; i < 4; ++i) {
        // Dividing by the length of the normal makes the dot product in Sees a distance in units,
        // which it can hold against a radius.
        const Vec4 side = rows[3] * reach[i / 2] + rows[i / 2] * (i % 2 ? 1.0f : -1.0f);
        sides[i] = side / glm::length(Vec3(side));
    }
}

float Viewpoint::GrainAt(Vec3 point) const {
    return eye.w == 0 ? grain : grain * std::max(DistanceAhead(point), NEAREST);
}

}  // namespace gb
