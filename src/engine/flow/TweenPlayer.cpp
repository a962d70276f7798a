#include "engine/flow/TweenPlayer.h"

#include "engine/core/Time.h"
#include "engine/flow/TweenTrack.h"

namespace gb {

void TweenPlayer::KillAll(const Tracked* target) {
    for (const auto& track : tracks) track->KillFor(target);
}

void TweenPlayer::RunFrame() {
    Run(false);
    // Freed once the list is whole again: what a callback captured may use tweens as it goes.
    std::vector<std::shared_ptr<TweenTrack>> over;
    for (auto& track : tracks) {
        if (track->IsStep() || !track->IsPlaying()) over.push_back(std::move(track));
    }
    std::erase(tracks, nullptr);
}

void TweenPlayer::Run(bool inPhysicsStep) {
    // Those that callbacks make wait for the next pass.
    const size_t count = tracks.size();
    for (size_t i = 0; i < count; ++i) {
        TweenTrack& track = *tracks[i];
        if (track.IsStep() || (track.pace == TweenTrack::Pace::PhysicsSteps) != inPhysicsStep) continue;
        const float seconds = track.pace == TweenTrack::Pace::Unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (seconds <= 0) continue;
        try {
            track.Advance(seconds);
        } catch (...) {
            Log::CurrentException();
            track.Kill();
        }
    }
}

}  // namespace gb
