/*
 * Emission here is lazy: playing a system only records when it starts and ends, and no particle is
 * made until Quads is called. Quads catches up on the births owed since the last call, by time and
 * by distance moved, then drops the dead and turns the rest into quads. That progress lives in the
 * mutable flight, and the emitting methods need start to be set.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/render/ModelView.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/ParticleGraphic.h"

namespace gb {
namespace {

constexpr size_t MOST_PARTICLES = 512;
/// A longer move in one frame is a jump, which leaves no trail.
constexpr float MOST_PARTICLES_A_MOVE = 24;

}  // namespace

GB_COMPONENT(ParticleSystem);

void ParticleSystem::OnCreate() {
    // The nearest object with a rect, this one included, decides: the system is on a canvas unless
    // that object has a ModelView.
    const SceneObject* frame = Object();
    while (frame && !frame->FindRect()) frame = frame->Parent();
    isOnCanvas = frame && !frame->Get<ModelView>();
    if (isOnCanvas && sprite) Object()->Add<ParticleGraphic>(this);
    flight.random = RandomStream(std::hash<std::string>()(Object()->name) + Time::Frame() + Object()->SiblingIndex());
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) PlayOwn();
}

double ParticleSystem::Now() const {
    return unscaled ? Time::UnscaledElapsed() : Time::Elapsed();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object()->GetAllInChildren<ParticleSystem>()) system->PlayOwn();
}

void ParticleSystem::Stop(bool clear) {
    for (ParticleSystem* system : Object()->GetAllInChildren<ParticleSystem>()) system->StopOwn(clear);
}

void ParticleSystem::SetDuration(float seconds) {
    for (ParticleSystem* system : Object()->GetAllInChildren<ParticleSystem>()) system->duration = seconds;
}

void ParticleSystem::SetLifetime(float seconds) {
    lifetime = Vec2(seconds);
}

void ParticleSystem::PlayOwn() {
    start = Now() + delay;
    end = loop ? std::numeric_limits<double>::infinity() : *start + duration;
    // Earlier than the start, because EmitByTime takes only births later than this; with *start
    // itself the birth at 0 would be skipped.
    flight.emittedUntil = *start - 1;
    flight.lastPlace.reset();
}

void ParticleSystem::StopOwn(bool clear) {
    end = std::min(end, Now());
    // What was stopped before it could be seen has never played.
    if (clear || (start && *start >= end)) start.reset();
    if (clear) flight.particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Object()->GetAllInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        if (!system->start) return false;
        // With no rate and no loop nothing is born after the start, so the last death is counted
        // from there and not from the end.
        const bool isOneBurst = system->rate <= 0 && system->ratePerDistance <= 0 && !system->loop;
        const double lastDeath =
            (isOneBurst ? *system->start : system->end) + (system->sprite ? system->lifetime.y : 0);
        return system->Now() < (system->sprite ? lastDeath : system->end);
    });
}

std::vector<ParticleQuad> ParticleSystem::Quads(const Mat4& placement) const {
    if (!sprite) return {};
    if (start) {
        EmitByTime(placement);
        EmitByDistance(placement);
    }
    const double now = Now();
    // Comes after emitting, since a particle born late with a short lifetime may be dead already;
    // EmitByTime rules out only those past the longest lifetime.
    std::erase_if(flight.particles,
                  [now](const Particle& particle) { return now >= particle.birth + particle.lifetime; });
    std::vector<ParticleQuad> quads;
    quads.reserve(flight.particles.size());
    for (const Particle& particle : flight.particles) {
        quads.push_back(QuadOf(particle, static_cast<float>(now - particle.birth), placement));
    }
    return quads;
}

void ParticleSystem::EmitByTime(const Mat4& placement) const {
    // Counted from the start; those that would have died by now are never born.
    const double after = std::max(std::exchange(flight.emittedUntil, Now()), Now() - lifetime.y) - *start;
    const double until = Now() - *start;
    const auto emitEvery = [&](double period, int count) {
        // Starts at the first multiple of the period after the last draw. At rate 10, last drawn
        // 0.25 s after the start and now at 0.45, i begins at floor(2.5) + 1 = 3, which gives
        // births at 0.3 and 0.4.
        for (double i = std::max(std::floor(after / period) + 1, 0.0); i * period <= until; ++i) {
            // The birth at 0 is exempt, so a burst comes even with a duration of 0. Without a loop
            // the second burst would fall on the end and is left out.
            if (i > 0 && *start + i * period >= end) return;
            for (int n = 0; n < count; ++n) Emit(*start + i * period, placement);
        }
    };
    if (burst > 0) emitEvery(std::max(duration, 0.01f), burst);
    if (rate > 0) emitEvery(1 / rate, 1);
}

void ParticleSystem::EmitByDistance(const Mat4& placement) const {
    const Vec3 place = placement[3];
    const Vec3 from = std::exchange(flight.lastPlace, place).value_or(place);
    const float owed = glm::distance(from, place) * ratePerDistance;
    if (owed <= 0 || owed > MOST_PARTICLES_A_MOVE || Now() < *start || Now() >= end) return;
    // The fraction left over carries to the next move. With 0.5 left and a move owing 2, 2.5 are
    // due: one is born 0.75 of the way back to the old place, one 0.25, and 0.5 remains.
    for (flight.distanceOwed += owed; flight.distanceOwed >= 1; --flight.distanceOwed) {
        Mat4 onTheWay = placement;
        onTheWay[3] = Vec4(Lerp(place, from, (flight.distanceOwed - 1) / owed), 1);
        Emit(Now(), onTheWay);
    }
}

void ParticleSystem::Emit(double birth, const Mat4& placement) const {
    // At the limit a birth is dropped, not put off.
    if (flight.particles.size() >= MOST_PARTICLES) return;
    Particle& particle = flight.particles.emplace_back(Bear(flight.random, isOnCanvas));
    particle.birth = birth;
    particle.placement = placement;
}

}  // namespace gb
