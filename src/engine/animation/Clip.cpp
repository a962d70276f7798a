/*
 * Turns an element into a clip of keyed tracks and timed events, and evaluates a track at a given
 * time. Text is split into keys, each with a time, a value packed into a vector and an ease.
 * Tracks do not name their object: they hold an index into a channel list that the caller passes
 * in and may share between clips, so channels are only ever appended.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/assets/Element.h"

namespace gb {
namespace {

// A single number fills all axes, except that a rotation turns about z: 90 becomes (0, 0, 90).
// With two numbers the third axis keeps its default, so a scale of 2 3 becomes (2, 3, 1).
Vec4 ParseAxes(Property property, const std::vector<std::string_view>& words) {
    Vec4 value(property == Property::scale ? 1 : 0);
    if (words.size() > 3) throw std::runtime_error("a key has too many numbers");
    for (size_t axis = 0; axis < words.size(); ++axis) ParseInto(words[axis], value[static_cast<int>(axis)]);
    if (words.size() > 1) return value;
    return property == Property::rotation ? Vec4(0, 0, value.x, 0) : Vec4(value.x);
}

Vec4 ParseValue(Property property, const std::vector<std::string_view>& words) {
    if (property == Property::color) {
        const auto color = ParseText<Color>(words[0]);
        return {color.r, color.g, color.b, color.a};
    }
    if (property == Property::active || property == Property::play) return Vec4(ParseText<bool>(words[0]));
    return ParseAxes(property, words);
}

Track::Key ParseKey(std::string_view text, Property property, Ease ease) {
    const std::vector<std::string_view> halves = Split(text, ':');
    std::vector<std::string_view> words = Words(halves.back());
    if (halves.size() != 2 || words.empty()) throw std::runtime_error("a key is written time: value");
    // Only a last word with another before it is tried as an ease, so a value is always left. In
    // 0.5: 1 2 Step the words 1 and 2 remain as the value, and Step replaces the track's ease.
    if (const std::optional<Ease> named = words.size() > 1 ? ParseEnum<Ease>(words.back()) : std::nullopt) {
        ease = *named;
        words.pop_back();
    }
    // Switches always step, whatever ease is written, as there is nothing between off and on.
    const bool jumps = property == Property::active || property == Property::play;
    return {ParseText<float>(halves[0]), ParseValue(property, words), jumps ? Ease::Step : ease};
}

std::vector<Track::Key> ReadKeys(const Element& track, Property property) {
    const auto text = track.Require<std::string>("keys");
    std::vector<Track::Key> keys;
    track.Blame("keys", [&] {
        for (const std::string_view key : Words(text, ",")) {
            keys.push_back(ParseKey(key, property, track.Get("ease", Ease::Linear)));
            // A delay of 0.2 moves a key written at 0.5 to 0.7, and so counts towards the clip's
            // length.
            keys.back().time += track.Get("delay", 0.0f);
        }
    });
    // ValueAt depends on both conditions: it searches by time and reads a key without checking
    // that one exists. Equal times are allowed and make a jump.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Track::Key::time)) track.Fail("needs keys in order of time");
    return keys;
}

size_t ChannelOf(const Element& track, const std::string& target, Property property, std::vector<Channel>& channels) {
    auto found = std::ranges::find_if(
        channels, [&](const Channel& channel) { return channel.target == target && channel.property == property; });
    if (found == channels.end()) found = channels.insert(found, {target, property, true, &track});
    // A new channel starts as optional and stays so only while every track that keys it says
    // optional; one that does not makes the object required.
    found->isOptional &= track.Get("optional", false);
    return found - channels.begin();
}

}  // namespace

// Finds the first key later than the time; outside the keys, the nearest end's value holds. With
// linear keys 0 at time 0 and 10 at time 2, time 0.5 lies a quarter of the way and gives 2.5. Of
// two keys at the very time asked for, the later one counts.
Vec4 Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

Clip Clip::Read(const Element& element, std::vector<Channel>& channels) {
    Clip clip{element.Require<std::string>("name")};
    for (const Element& child : element.children) {
        if (child.tag == "Event") {
            child.AllowOnly({"time", "name"});
            clip.events.push_back({child.Require<float>("time"), child.Require<std::string>("name")});
            clip.length = std::max(clip.length, clip.events.back().time);
            continue;
        }
        if (child.tag != "Track") child.Fail("is neither a Track nor an Event");
        child.AllowOnly({"target", "property", "keys", "ease", "delay", "optional"});
        const auto property = child.Require<Property>("property");
        const std::vector<Track::Key> keys = ReadKeys(child, property);
        clip.length = std::max(clip.length, keys.back().time);
        auto targets = child.Get<std::vector<std::string>>("target", {});
        // An empty target stands for the component's own object.
        if (targets.empty()) targets.emplace_back();
        for (const std::string& target : targets)
            clip.tracks.push_back({ChannelOf(child, target, property, channels), keys});
    }
    // A written length wins over the last key or event, even when it is shorter.
    clip.length = element.Get("length", clip.length);
    return clip;
}

}  // namespace gb
