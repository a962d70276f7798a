#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ParticleLook.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace gb {

/// Emits sprites, in the world or, under a canvas, in the interface (docs/animation.md). Play and Stop reach the
/// systems below it too. Whether it plays follows from time alone, and particles are born only when somebody draws
/// them, so it costs nothing and reads the same undrawn.
class ParticleSystem : public Component, public ParticleLook {
public:
    GB_DERIVED_FIELDS(ParticleLook, burst, rate, ratePerDistance, duration, loop, delay, playOnEnable, unscaled);

    /// From the start; particles in flight fly on.
    void Play();
    /// Stops emitting; with `clear` the particles go too.
    void Stop(bool clear = false);
    /// Until the last particle, its own or of a system below, would have died.
    bool IsPlaying() const;

    /// Seconds of emission.
    float Duration() const { return duration; }
    void SetDuration(float seconds);
    void SetLifetime(float seconds);

    /// For drawing: its own particles as of now, given its placement in the view.
    std::vector<ParticleQuad> Quads(const Mat4& placement) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopOwn(true); }

private:
    /// What has been drawn so far.
    struct Flight {
        std::vector<Particle> particles;
        RandomStream random{0};
        double emittedUntil = 0;
        std::optional<Vec3> lastPlace;
        float distanceOwed = 0;
    };

    double Now() const;
    void PlayOwn();
    void StopOwn(bool clear);
    void EmitByTime(const Mat4& placement) const;
    void EmitByDistance(const Mat4& placement) const;
    void Emit(double birth, const Mat4& placement) const;

    int burst = 0;
    float rate = 0;
    float ratePerDistance = 0;
    float duration = 1;
    bool loop = false;
    float delay = 0;
    bool playOnEnable = true;
    bool unscaled = false;

    bool isOnCanvas = false;
    /// When emission begins and ends; none while cleared.
    std::optional<double> start;
    double end = 0;
    mutable Flight flight;
};

}  // namespace gb
