#pragma once

#include "engine/ui/Graphic.h"

namespace gb {

class ParticleSystem;

/// Paints a particle system that finds itself under a canvas, which adds this to its object.
class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(const ParticleSystem* system);

    void Paint(CanvasPainter& painter) override;

private:
    Handle<const ParticleSystem> system;
};

}  // namespace gb
