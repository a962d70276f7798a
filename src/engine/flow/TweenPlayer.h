#pragma once

#include <memory>
#include <vector>

#include "engine/core/Singleton.h"

namespace gb {

class Tracked;
class TweenTrack;

/// Owns the playing tweens and moves them on, oldest first. Game code goes through Tween.
class TweenPlayer : public Singleton<TweenPlayer> {
public:
    void Add(std::shared_ptr<TweenTrack> track) { tracks.push_back(std::move(track)); }
    void KillAll(const Tracked* target);

    void RunPhysicsStep() { Run(true); }
    void RunFrame();

private:
    void Run(bool inPhysicsStep);

    std::vector<std::shared_ptr<TweenTrack>> tracks;
};

}  // namespace gb
