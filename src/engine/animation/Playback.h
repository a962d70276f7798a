#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/BoundChannel.h"

namespace gb {

/// Plays one clip at a time on the objects of one copy, fading from the pose before. What Animator and ClipPlayer
/// share.
class Playback {
public:
    struct Options {
        bool loop = false;
        float speed = 1;
        /// Seconds to fade in over.
        float blend = 0;
        /// Leaves what the clip does not key as it is, instead of putting it back to rest.
        bool hold = false;
    };

    void Bind(const std::vector<Channel>& channels, SceneObject& root);

    /// Shows the first pose at once. The clip must outlive the playback.
    void Start(const Clip& next, Options nextOptions);
    /// Does nothing once a clip that does not loop has ended and faded in.
    void Advance(float seconds, const std::function<void(const std::string&)>& onEvent = {});

    const Clip* Current() const { return clip; }
    bool HasEnded() const { return !clip || (!options.loop && time >= clip->length); }
    /// Lets a loop run out at the end of its round.
    void StopLooping() { options.loop = false; }

private:
    void ShowPose();
    /// Of what lies after `passed` and up to `until`.
    void PassCues(float until, const std::function<void(const std::string&)>& onEvent);

    std::vector<BoundChannel> bound;
    /// For each channel: where the fade starts, and scratch for the pose.
    std::vector<std::optional<Vec4>> fadeFrom, pose;
    /// Colours before alphas, so that an alpha track has the last word.
    std::vector<size_t> order;
    std::vector<bool> isRotation;
    const Clip* clip = nullptr;
    Options options;
    float time = 0;
    float passed = 0;
    float faded = 0;
    bool isSettled = true;
};

}  // namespace gb
