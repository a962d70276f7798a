#pragma once

#include "engine/scene/Component.h"

namespace gb {

/// Emits sprites, in the world or, under a canvas, in the interface (docs/animation.md). Play and Stop reach the
/// systems below it too. Whether it plays follows from time alone, so it reads the same drawn or not.
class ParticleSystem : public Component {
public:
    void Play();
    /// Stops emitting; with `clear` the particles go too.
    void Stop(bool clear = false);
    /// Until the last particle would have died.
    bool IsPlaying() const;

    /// Seconds of emission.
    float Duration() const;
    void SetDuration(float seconds);
    void SetLifetime(float seconds);
};

}  // namespace gb
