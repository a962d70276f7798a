/*
 * Plays a tween, or a tree of them, up to a given time. PlayTo completes loops one at a time
 * through PlayLoop, which shows the eased value and plays the steps in eased time. Loops that run
 * back, and the return to the start before a forward one, go through RevisitLoop and Revisit,
 * which fire no callbacks.
 */
#include "engine/flow/TweenTrack.h"

#include <algorithm>
#include <utility>

#include "engine/flow/Tween.h"

namespace gb {
namespace {

// So that five steps of 0.02 s make 0.1 s, whichever way they round.
constexpr double ROUNDING = 1e-5;

}  // namespace

void TweenTrack::Callback::operator()() const {
    // A copy, as the call may replace this callback.
    if (owner && call) Guarded(Action(call));
}

void TweenTrack::KillFor(const Tracked* victim) {
    if (target == victim) Kill();
    for (const Step& step : steps) step.track->KillFor(victim);
}

void TweenTrack::Append(std::shared_ptr<TweenTrack> step) {
    Insert(duration, std::move(step));
}

void TweenTrack::Insert(double start, std::shared_ptr<TweenTrack> step) {
    step->isStep = true;
    // Must come before step is moved from. A start of 1, a delay of 0.5 and 3 loops of 2 s end at
    // 7.5.
    duration = std::max(duration, start + step->delay + step->duration * std::max(step->loops, 1));
    steps.push_back({start, std::move(step)});
}

void TweenTrack::PlayTo(double time) {
    if (time < delay - ROUNDING) return;
    while (IsPlaying()) {
        const double inLoop = time - delay - loopsDone * duration;
        if (inLoop < duration - ROUNDING) return PlayLoop(static_cast<float>(inLoop / duration));
        PlayLoop(1);
        if (IsDropped()) return;
        ++loopsDone;
        onLoop();
        if (IsDropped()) return;
        if (loops != Tween::FOREVER && loopsDone >= loops) {
            ended = true;
            return onComplete();
        }
        // Before a forward loop the steps forget that they ended, so their callbacks fire again.
        // What begin captured is kept, so each loop has the same start values.
        if (!RunsBack(loopsDone)) {
            RevisitLoop(0);
            for (const Step& step : steps) step.track->Rewind();
        }
        // Without this, a track of no length that repeats forever would never leave the loop.
        if (duration <= ROUNDING) return;
    }
}

void TweenTrack::PlayLoop(float progress) {
    if (RunsBack(loopsDone)) return RevisitLoop(1 - progress);
    if (begin) show = std::exchange(begin, nullptr)();
    const float eased = Evaluate(ease, progress);
    if (show) show(eased);
    for (size_t i = 0; i < steps.size() && !IsDropped(); ++i) steps[i].track->PlayTo(eased * duration - steps[i].start);
}

void TweenTrack::Revisit(double time) {
    if (IsDropped() || duration <= 0) return;
    const double turns = std::max(time - delay, 0.0) / duration;
    // At the end of 3 loops turns is 3, which has to show loop 2 at progress 1.
    const int loop = std::min(static_cast<int>(turns), std::max(loops, 1) - 1);
    const float progress = Clamp01(static_cast<float>(turns - loop));
    RevisitLoop(RunsBack(loop) ? 1 - progress : progress);
}

// Where steps share a value, the latest that has begun decides it or, when none has, the earliest.
void TweenTrack::RevisitLoop(float progress) {
    const float eased = Evaluate(ease, progress);
    if (show) show(eased);
    const double time = eased * duration;
    // With starts of 0, 1 and 2 at time 1.5, the third step goes back to its start, then the first
    // is shown, then the second at 0.5.
    for (size_t i = steps.size(); i-- > 0;) {
        if (steps[i].start >= time) steps[i].track->Revisit(0);
    }
    for (size_t i = 0; i < steps.size() && steps[i].start < time; ++i) steps[i].track->Revisit(time - steps[i].start);
}

void TweenTrack::Rewind() {
    ended = false;
    loopsDone = 0;
    for (const Step& step : steps) step.track->Rewind();
}

}  // namespace gb
