/*
 * Bear draws a particle's random properties once, at birth, and QuadOf computes from them how it
 * looks at any age. Motion is a formula of the age rather than a sum of steps, so the result does
 * not depend on the frame rate and nothing is stored between frames.
 */
#include "engine/animation/ParticleLook.h"

#include <cmath>

#include "engine/core/Random.h"

namespace gb {
namespace {

// The stops are spread evenly over t from 0 to 1. For stops 1, 3, 0 and t = 0.75 the place is 1.5,
// halfway from 3 to 0, which gives 1.5. At t = 1 the min keeps the index in range.
template <class T>
T Along(const std::vector<T>& stops, float t, T fallback) {
    if (stops.empty()) return fallback;
    const float place = t * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - std::floor(place));
}

/// Within `spread` degrees of up.
Vec3 Direction(RandomStream& random, float spread, bool isFlat) {
    if (isFlat) return FromEuler({0, 0, random.Range(-spread, spread)}) * UP;
    // Drawing the cosine evenly spreads directions evenly over the cap; drawing the angle itself
    // would crowd them around up.
    const float tilt = glm::degrees(std::acos(random.Range(std::cos(glm::radians(spread)), 1.0f)));
    return FromEuler({tilt, random.Range(0.0f, 360.0f), 0}) * UP;
}

}  // namespace

Particle ParticleLook::Bear(RandomStream& random, bool isFlat) const {
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const Vec3 level = isFlat ? Direction(random, 180, true) : FromEuler({0, within({0, 360}), 0}) * FORWARD;
    // The root spreads starts evenly over a disc: half the radius holds a quarter of the area, so
    // a draw of 0.25 gives 0.5.
    const float reach = onEdge ? radius : radius * std::sqrt(within({0, 1}));

    Vec3 heading = shape == EmitterShape::Circle ? level : Direction(random, 180, isFlat);
    Vec3 start = heading * reach;
    if (shape == EmitterShape::Cone) {
        heading = Direction(random, spread, isFlat);
        start = Vec3(level.x, 0, level.z) * reach;
    } else if (shape == EmitterShape::Box) {
        heading = UP;
        for (int axis = 0; axis < 3; ++axis) start[axis] = box[axis] * within({-0.5f, 0.5f});
    }
    // The fields are drawn in this order, so reordering them, or the draws above, changes what a
    // given seed produces.
    return {.lifetime = within(lifetime),
            .size = within(startSize),
            .degrees = within(angle),
            .spin = within(spin),
            .position = start,
            .velocity = heading * within(speed),
            .color = colors.empty() ? WHITE : colors[random.Range(0, static_cast<int>(colors.size()))]};
}

ParticleQuad ParticleLook::QuadOf(const Particle& particle, float age, const Mat4& placement) const {
    // In world space a particle keeps the placement stored in it, so moving the emitter does not
    // carry it along.
    const Mat4& frame = space == ParticleSpace::World ? particle.placement : placement;
    const float scale = glm::length(Vec3(frame[0]));
    // With drag, speed dies away exponentially, and a fall levels off.
    const float kept = std::exp(-drag * age);
    // The time integral of kept, as fallen is of coasted. At drag 2 and age 1 they are about 0.43
    // and 0.28, against 1 and 0.5 without drag, which needs its own case to avoid dividing by
    // zero.
    const float coasted = drag > 0 ? (1 - kept) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    // Added outside the frame's matrix, so a turned emitter still lets particles fall straight
    // down.
    const Vec3 pull = -UP * gravity * scale;
    const float t = Clamp01(age / particle.lifetime);
    const float width = particle.size * Along(sizeOverLife, t, 1.0f) * scale;
    return {.position = Vec3(frame * Vec4(particle.position + particle.velocity * coasted, 1)) + pull * fallen,
            .velocity = Vec3(frame * Vec4(particle.velocity * kept, 0)) + pull * coasted,
            .size = sprite->size * (width / sprite->size.x),
            .degrees = particle.degrees + particle.spin * age,
            .color = particle.color * Along(colorOverLife, t, WHITE)};
}

}  // namespace gb
