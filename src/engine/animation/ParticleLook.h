#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/render/Sprite.h"

namespace gb {

class RandomStream;

GB_ENUM(EmitterShape, Point, Sphere, Circle, Cone, Box);
GB_ENUM(ParticleSpace, Local, World);
GB_ENUM(ParticleFacing, Camera, Ground, Velocity);

/// One particle as it is to be drawn, in the space of its view.
struct ParticleQuad {
    Vec3 position;
    Vec3 velocity;
    Vec2 size;
    float degrees;
    Color color;
};

/// A particle's whole flight follows from how it was born.
struct Particle {
    /// On the system's clock.
    double birth;
    float lifetime, size, degrees, spin;
    Vec3 position, velocity;
    Color color;
    /// The system's, at the birth.
    Mat4 placement;
};

/// How a system's particles are born, fly and look (docs/animation.md). A Vec2 is a range.
struct ParticleLook {
    GB_FIELDS(sprite, lifetime, speed, startSize, angle, spin, shape, radius, onEdge, spread, box, gravity, drag,
              colors, sizeOverLife, colorOverLife, space, facing, additive);

    /// `isFlat` keeps it in the x-y plane.
    Particle Bear(RandomStream& random, bool isFlat) const;
    ParticleQuad QuadOf(const Particle& particle, float age, const Mat4& placement) const;

    SpriteRef sprite;
    Vec2 lifetime{1}, speed, startSize{1}, angle, spin;
    EmitterShape shape = EmitterShape::Point;
    float radius = 0;
    bool onEdge = false;
    float spread = 25;
    Vec3 box{1};
    float gravity = 0;
    float drag = 0;
    std::vector<Color> colors;
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    ParticleSpace space = ParticleSpace::Local;
    ParticleFacing facing = ParticleFacing::Camera;
    bool additive = false;
};

}  // namespace gb
