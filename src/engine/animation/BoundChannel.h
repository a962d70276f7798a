#pragma once

#include <optional>

#include "engine/animation/Clip.h"
#include "engine/scene/SceneObject.h"

namespace gb {

class CanvasGroup;
class Graphic;
class Model;
class ParticleSystem;

/// A channel on one copy of a template. It lays a keyed value over the rest value, and takes whatever else wrote the
/// property meanwhile as the new rest value.
class BoundChannel {
public:
    /// Fails, at the track, when `root` has nothing for the channel to move.
    BoundChannel(const Channel& channel, SceneObject& root);

    /// None puts it back to rest.
    void Show(const std::optional<Vec4>& value);
    const std::optional<Vec4>& Shown() const { return shown; }
    /// The keyed value that leaves it at rest.
    Vec4 Neutral() const;

    bool IsCue() const { return property == Property::play; }
    void Cue(bool play) const;

private:
    void FindComponent(const Channel& channel);
    Vec4 Read() const;
    void Write(Vec4 value) const;
    Vec4 OverRest(Vec4 value) const;

    Property property;
    Handle<SceneObject> object;
    Handle<CanvasGroup> group;
    Handle<Graphic> graphic;
    Handle<Model> model;
    Handle<ParticleSystem> particles;
    std::optional<Vec4> shown;
    Vec4 rest;
    Vec4 written;
};

}  // namespace gb
