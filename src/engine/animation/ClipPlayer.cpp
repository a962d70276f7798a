/*
 * Plays named clips from a library that copies share, either at once or after the present one.
 * CrossFade starts the playback directly, while queued clips wait for OnAnimate to find that it
 * has ended. Queue entries point into the library, which does not change once it is read.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/assets/Element.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(ClipPlayer);

struct ClipPlayer::Library {
    std::vector<Channel> channels;
    std::vector<Clip> clips;
};

void ClipPlayer::ReadTemplate(const Element& element) {
    library = element.Shared<Library>([&] {
        Library read;
        for (const Element& child : element.children) {
            if (!ClaimsElement(child.tag)) continue;
            child.AllowOnly({"name", "length"});
            read.clips.push_back(Clip::Read(child, read.channels));
        }
        return read;
    });
    playback.Bind(library->channels, *Object());
    // Queued rather than started, so a CrossFade before the first OnAnimate drops it.
    if (!autoplay.empty()) queue.push_back({&Require(autoplay), {.loop = true}});
}

const Clip* ClipPlayer::Find(std::string_view clip) const {
    const auto found = std::ranges::find(library->clips, clip, &Clip::name);
    return found == library->clips.end() ? nullptr : &*found;
}

const Clip& ClipPlayer::Require(std::string_view clip) const {
    if (!HasClip(clip)) throw std::runtime_error(Object()->name + " has no clip " + std::string(clip));
    return *Find(clip);
}

bool ClipPlayer::HasClip(std::string_view clip) const {
    return Find(clip) != nullptr;
}

void ClipPlayer::CrossFade(std::string_view clip, bool loop, float speed) {
    queue.clear();
    playback.Start(Require(clip), {loop, speed, fade});
}

void ClipPlayer::CrossFadeQueued(std::string_view clip, bool loop, float speed) {
    queue.push_back({&Require(clip), {loop, speed, fade}});
    // A looping clip would not end by itself, and the queue would never get its turn.
    playback.StopLooping();
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    return !playback.HasEnded() && playback.Current()->name == clip;
}

void ClipPlayer::OnAnimate() {
    // Advancing comes first, so a clip that ends in this frame is followed in the same frame. One
    // entry is started per call.
    playback.Advance(Time::Delta());
    if (queue.empty() || !playback.HasEnded()) return;
    playback.Start(*queue.front().clip, queue.front().options);
    queue.pop_front();
}

}  // namespace gb
