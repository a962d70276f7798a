#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/flow/Ease.h"

namespace gb {

/// What a Tween names: its settings and its progress. A sequence is a track with steps. The TweenPlayer owns it, or
/// else the sequence that it is a step of.
class TweenTrack {
public:
    enum class Pace { Scaled, Unscaled, PhysicsSteps };

    struct Callback {
        void operator()() const;

        Handle<const Tracked> owner;
        Action call;
    };

    bool IsPlaying() const { return !ended && !IsDropped(); }
    void Advance(float seconds) { PlayTo(elapsed += seconds); }
    void Kill() { killed = true; }
    /// Itself or its steps, whichever have that target.
    void KillFor(const Tracked* victim);

    void Append(std::shared_ptr<TweenTrack> step);
    bool IsStep() const { return isStep; }

    Handle<const Tracked> target;
    std::function<std::function<void(float)>()> begin;
    Callback onLoop;
    Callback onComplete;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    bool yoyo = false;
    Ease ease = Ease::OutQuad;
    Pace pace = Pace::Scaled;

private:
    struct Step {
        double start;
        std::shared_ptr<TweenTrack> track;
    };

    bool IsDropped() const { return killed || !target; }
    bool RunsBack(int loop) const { return yoyo && loop % 2 == 1; }
    void Insert(double start, std::shared_ptr<TweenTrack> step);
    void PlayTo(double time);
    void PlayLoop(float progress);
    /// Shows a moment that has been played before, without its callbacks.
    void Revisit(double time);
    void RevisitLoop(float progress);
    void Rewind();

    std::function<void(float)> show;
    std::vector<Step> steps;
    double elapsed = 0;
    int loopsDone = 0;
    bool ended = false;
    bool killed = false;
    bool isStep = false;
};

}  // namespace gb
