/*
 * Converts between quaternions and Euler angles, steers rotations and positions over time, and
 * clips rectangles. Normalized guards LookRotation against directions too short to divide by: it
 * returns exactly zero for them, which LookRotation tests for. The caller keeps the spring state
 * that SmoothDamp advances.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace gb {

constexpr float EPSILON = 1e-5f;

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UP) * glm::angleAxis(angles.x, RIGHT) * glm::angleAxis(angles.z, FORWARD);
}

// Column 2 of the matrix is the turned +z. Its y gives the pitch, within -90 to 90, and its x and
// z the yaw; `level` is the cosine of the pitch, and near zero it leaves yaw and roll nothing to
// be read from.
Vec3 ToEuler(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const float level = std::hypot(basis[2].x, basis[2].z);
    Vec3 angles(std::atan2(-basis[2].y, level), 0, 0);
    if (level > 1e-4f) {
        angles.y = std::atan2(basis[2].x, basis[2].z);
        angles.z = std::atan2(basis[0].y, basis[1].y);
    } else {
        // Straight up or down, yaw and roll are the same turn.
        angles.y = std::atan2(-basis[0].z, basis[0].x);
    }
    // Shifts negative angles into range: -90 becomes 270, and 360 wraps to 0.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to z the cross product vanishes, so another axis stands in, one that z
    // is not close to.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? UP : FORWARD, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negation are the same turn, hence the abs. At 90 degrees apart with a
    // limit of 30, the slerp goes a third of the way.
    const float degrees = glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))));
    return degrees <= maxDegrees || degrees < EPSILON ? to : glm::normalize(glm::slerp(from, to, maxDegrees / degrees));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > EPSILON ? vector / length : Vec3(0);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Solves the spring exactly over the step instead of adding up small forces, so a long `deltaTime`
// does not make it overshoot wildly. Pass the same `velocity` back at each step.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, EPSILON);
    const float decay = std::exp(-frequency * deltaTime);
    const Vec3 offset = current - target;
    const Vec3 travel = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * travel) * decay;
    return target + (offset + travel) * decay;
}

// The low edges belong to the area and the high ones do not, so a point on the border of two
// adjoining areas is in just one.
bool Area::Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

bool Area::Overlaps(const Area& other) const {
    return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y && other.min.y < Max().y;
}

// A 16 by 9 shape in a 100 by 100 area scales by min(6.25, 11.1) and becomes 100 by 56.25. Neither
// side of `shape` may be zero.
Area Area::Fitted(Vec2 shape) const {
    const Vec2 fitted = shape * std::min(size.x / shape.x, size.y / shape.y);
    return {Center() - fitted * 0.5f, fitted};
}

Area Area::Intersection(const Area& other) const {
    const Vec2 low = glm::max(min, other.min);
    return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
}

}  // namespace gb
