#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/flow/Ease.h"

namespace gb {

class Element;

GB_ENUM(Property, position, rotation, scale, size, alpha, color, active, flash, play);

/// One property of one object, as every clip of a component knows it.
struct Channel {
    std::string target;
    Property property;
    bool isOptional = true;
    /// The first track that keys it, to blame.
    const Element* source = nullptr;
};

/// The keys of one channel.
struct Track {
    struct Key {
        float time;
        Vec4 value;
        /// Leads to this key.
        Ease ease;
    };

    Vec4 ValueAt(float time) const;

    size_t channel;
    std::vector<Key> keys;
};

/// Tracks and events over a stretch of time (docs/animation.md).
struct Clip {
    struct Event {
        float time;
        std::string name;
    };

    /// From the element's name, length and children. Adds the channels that are new to `channels`.
    static Clip Read(const Element& element, std::vector<Channel>& channels);

    std::string name;
    float length = 0;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

}  // namespace gb
