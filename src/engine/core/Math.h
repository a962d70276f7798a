#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace gb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

/// Applied z, then x, then y. A positive yaw turns +z towards +x; a positive pitch looks down.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// Turns +z to `forward`. The identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Zero stays zero.
Vec3 Normalized(Vec3 vector);

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// An upright rectangle.
struct Area {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Area& other) const;
    /// Has size zero where they do not overlap.
    Area Intersection(const Area& other) const;
    /// The largest area of that shape inside it, centred.
    Area Fitted(Vec2 shape) const;
    bool operator==(const Area&) const = default;
};

}  // namespace gb
