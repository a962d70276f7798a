/*
 * Draws a particle system onto a canvas as one textured, tinted quad a particle. Each paint asks
 * the system for its quads anew, so no particle state is kept here.
 */
#include "engine/ui/ParticleGraphic.h"

#include <array>
#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasPainter.h"

namespace gb {

ParticleGraphic::ParticleGraphic(const ParticleSystem* system) : system(system) {}

void ParticleGraphic::Paint(CanvasPainter& painter) {
    const Sprite& sprite = *system->sprite;
    // The quads are worked out from the object's world matrix already, so a transform here would
    // come on top of it.
    painter.SetTransform(Mat4(1));
    for (const ParticleQuad& quad : system->Quads(Object()->WorldMatrix())) {
        float angle = glm::radians(quad.degrees);
        // A quad turned by 10 degrees with velocity (0, 1) ends up at 100 degrees.
        if (system->facing == ParticleFacing::Velocity) angle += std::atan2(quad.velocity.y, quad.velocity.x);
        const Vec2 across(std::cos(angle), std::sin(angle));
        const auto corner = [&](float u, float v) {
            const Vec2 offset =
                across * quad.size.x * (u - 0.5f) + Vec2(-across.y, across.x) * quad.size.y * (0.5f - v);
            return CanvasPainter::Corner{Vec2(quad.position) + offset, sprite.uv.min + sprite.uv.size * Vec2(u, v)};
        };
        painter.Polygon(std::array{corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)}, quad.color * color,
                        sprite.texture.get(), system->additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace gb
