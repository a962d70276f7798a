#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace gb {

/// Plays a model's named clips, written inside its element (docs/animation.md), on the objects below it.
class ClipPlayer : public Component {
public:
    bool HasClip(std::string_view clip) const;
    /// Blends from the present pose, and forgets what was queued.
    void CrossFade(std::string_view clip, bool loop, float speed = 1);
    /// Once the present clip has ended.
    void CrossFadeQueued(std::string_view clip, bool loop, float speed = 1);
    bool IsPlaying(std::string_view clip) const;
};

}  // namespace gb
