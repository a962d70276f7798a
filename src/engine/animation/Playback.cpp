/*
 * Start remembers what each bound channel shows and restarts the clock; Advance then moves the
 * clock, shows the blended pose and last fires the cues and events it passed. Bind has to come
 * before Start, which reads and fades the channels bound so far. Fading runs on its own clock,
 * which the playback speed does not touch.
 */
#include "engine/animation/Playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gb {

// Cues are passed strictly after the last time, so a key at 0 fires only if that time lies below
// 0.
constexpr float BEFORE_THE_START = -1;

void Playback::Bind(const std::vector<Channel>& channels, SceneObject& root) {
    for (const Channel& channel : channels) {
        order.insert(channel.property == Property::color ? order.begin() : order.end(), bound.size());
        bound.emplace_back(channel, root);
        isRotation.push_back(channel.property == Property::rotation);
    }
    fadeFrom.resize(bound.size());
}

void Playback::Start(const Clip& next, Options nextOptions) {
    clip = &next;
    options = nextOptions;
    time = faded = 0;
    passed = BEFORE_THE_START;
    isSettled = false;
    for (size_t i = 0; i < bound.size(); ++i) fadeFrom[i] = bound[i].Shown();
    ShowPose();
}

void Playback::Advance(float seconds, const std::function<void(const std::string&)>& onEvent) {
    if (isSettled) return;
    faded += seconds;
    time = std::max(time + seconds * options.speed, 0.0f);
    const bool wraps = options.loop && clip->length > 0 && time >= clip->length;
    time = wraps ? std::fmod(time, clip->length) : std::min(time, clip->length);
    isSettled = HasEnded() && faded >= options.blend;
    ShowPose();
    // A wrap is passed in two pieces. In a 2 s loop going from 1.9 to 2.3, time becomes 0.3: first
    // the cues up to 2 fire, then those from 0 to 0.3.
    if (wraps) {
        PassCues(clip->length, onEvent);
        passed = BEFORE_THE_START;
    }
    PassCues(time, onEvent);
}

void Playback::ShowPose() {
    pose.assign(bound.size(), std::nullopt);
    for (const Track& track : clip->tracks) pose[track.channel] = track.ValueAt(time);
    const float fade = options.blend > 0 ? faded / options.blend : 1;
    for (const size_t i : order) {
        if (!pose[i] && options.hold) continue;
        if (fade >= 1 || (!pose[i] && !fadeFrom[i])) {
            bound[i].Show(pose[i]);
            continue;
        }
        const Vec4 to = pose[i].value_or(bound[i].Neutral());
        // Rotations are shifted by whole turns: from 350 to 10, round(340 / 360) = 1 takes off
        // 360, and the fade runs from -10 to 10.
        Vec4 from = fadeFrom[i].value_or(bound[i].Neutral());
        // The short way, or a wheel would unwind all its turns.
        if (isRotation[i]) from -= glm::round((from - to) / 360.0f) * 360.0f;
        bound[i].Show(glm::mix(from, to, fade));
    }
}

void Playback::PassCues(float until, const std::function<void(const std::string&)>& onEvent) {
    const float after = std::exchange(passed, until);
    const auto isPassed = [&](float at) { return at > after && at <= until; };
    for (const Track& track : clip->tracks) {
        if (!bound[track.channel].IsCue()) continue;
        for (const Track::Key& key : track.keys) {
            if (isPassed(key.time)) bound[track.channel].Cue(key.value.x > 0);
        }
    }
    for (const Clip::Event& event : clip->events) {
        if (onEvent && isPassed(event.time)) onEvent(event.name);
    }
}

}  // namespace gb
