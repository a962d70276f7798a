#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Playback.h"
#include "engine/scene/Component.h"

namespace gb {

/// Plays a model's named clips, written inside its element (docs/animation.md), on the objects below it.
class ClipPlayer : public Component {
public:
    GB_FIELDS(autoplay, fade);

    bool HasClip(std::string_view clip) const;
    /// Blends from the present pose, and forgets what was queued.
    void CrossFade(std::string_view clip, bool loop, float speed = 1);
    /// Once the present clip has ended.
    void CrossFadeQueued(std::string_view clip, bool loop, float speed = 1);
    bool IsPlaying(std::string_view clip) const;

    bool ClaimsElement(std::string_view tag) const override { return tag == "Clip"; }
    void ReadTemplate(const Element& element) override;

    /// Loops until code chooses a clip.
    std::string autoplay;
    /// Seconds of a cross-fade.
    float fade = 0.15f;

private:
    struct Library;
    struct Queued {
        const Clip* clip;
        Playback::Options options;
    };

    void OnAnimate() override;
    const Clip* Find(std::string_view clip) const;
    const Clip& Require(std::string_view clip) const;

    std::shared_ptr<const Library> library;
    Playback playback;
    std::deque<Queued> queue;
};

}  // namespace gb
