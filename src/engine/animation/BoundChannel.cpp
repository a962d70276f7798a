/*
 * Connects a keyed property to a real object and its component. Show reads what the property holds
 * now, works out the rest value from it, lays the keyed value over that and writes the result. The
 * value read back after each write is what the next Show compares with, to notice changes made by
 * other code. Particle cues bypass all this and go through Cue.
 */
#include "engine/animation/BoundChannel.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Element.h"
#include "engine/render/Model.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace gb {
namespace {

Vec4 Pack(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

// The quaternion's constructor takes w first, while the vector keeps it last.
Quat Unpack(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

}  // namespace

BoundChannel::BoundChannel(const Channel& channel, SceneObject& root)
    : property(channel.property), object(channel.target.empty() ? &root : root.Find(channel.target)) {
    // An optional channel without its object stays unbound, and Show then does nothing.
    if (!object && !channel.isOptional) channel.source->Fail("finds no object named " + channel.target);
    if (object) FindComponent(channel);
}

void BoundChannel::FindComponent(const Channel& channel) {
    const auto require = [&](bool has, const char* what) {
        if (!has) channel.source->Fail(object->name + " has no " + what);
    };
    switch (property) {
        case Property::size: return require(object->FindRect(), "rectangle");
        case Property::alpha:
            group = object->Get<CanvasGroup>();
            graphic = object->Get<Graphic>();
            // Either one is enough. With both present, Read and Write use the group.
            return require(group || graphic, "CanvasGroup, image or text");
        case Property::color: return require(graphic = object->Get<Graphic>(), "image or text");
        case Property::flash:
            // A model without shapes hands the flash down to those below it.
            model = object->Get<Model>() ? object->Get<Model>() : object->Add<Model>();
            return;
        case Property::play: return require(particles = object->Get<ParticleSystem>(), "ParticleSystem");
        default: return;
    }
}

void BoundChannel::Show(const std::optional<Vec4>& value) {
    // Asking for rest when nothing is shown writes nothing, so an idle channel leaves the property
    // to other code.
    if (!object || IsCue() || (!value && !shown)) return;
    const Vec4 found = Read();
    if (shown && (property == Property::position || property == Property::size)) {
        // Code either placed it anew or nudged what it saw; a placement is by far the commoner.
        for (int axis = 0; axis < 3; ++axis) rest[axis] = found[axis] == written[axis] ? rest[axis] : found[axis];
    } else if (!shown || (found != written && property != Property::color)) {
        // The other properties take over a foreign change whole. Colour does not: while one is
        // shown, its rest stays what was found at the start.
        rest = found;
    }
    shown = value;
    Write(value ? OverRest(*value) : rest);
    // Reads back rather than keeping the value passed in, so that a setter's rounding is not taken
    // for a change by other code. The handle is tested again in case the write ended the object.
    if (object) written = Read();
}

Vec4 BoundChannel::Neutral() const {
    if (property == Property::scale) return Vec4(1);
    // Relies on the enum's order: position, rotation, scale and size come first and are relative
    // to rest, so zero, or one for scale, changes nothing. The later ones replace the value, so
    // their neutral is the rest value itself.
    if (property <= Property::size || !object) return {};
    return shown ? rest : Read();
}

void BoundChannel::Cue(bool play) const {
    if (particles) play ? particles->Play() : particles->Stop();
}

Vec4 BoundChannel::OverRest(Vec4 value) const {
    switch (property) {
        case Property::position: return rest + (object->FindRect() ? Vec4(value.x, value.y, 0, 0) : value);
        case Property::size: return rest + value;
        // The keyed turn is applied about the axes of the rest pose, not the parent's.
        case Property::rotation: return Pack(Unpack(rest) * FromEuler(value));
        case Property::scale: return rest * value;
        default: return value;
    }
}

Vec4 BoundChannel::Read() const {
    const RectTransform* rect = object->FindRect();
    switch (property) {
        case Property::position: return rect ? Vec4(rect->AnchoredPosition(), 0, 0) : Vec4(object->LocalPosition(), 0);
        case Property::rotation: return Pack(object->LocalRotation());
        case Property::scale: return {object->LocalScale(), 0};
        // Not null here, since FindComponent refuses a size channel without a rectangle.
        case Property::size: return {rect->SizeDelta(), 0, 0};
        case Property::alpha: return Vec4(group ? group->alpha : graphic->color.a);
        case Property::color: return {graphic->color.r, graphic->color.g, graphic->color.b, graphic->color.a};
        case Property::flash: return Vec4(model->Flash());
        default: return Vec4(object->IsActive());
    }
}

void BoundChannel::Write(Vec4 value) const {
    RectTransform* rect = object->FindRect();
    switch (property) {
        case Property::position: return rect ? rect->SetAnchoredPosition(value) : object->SetLocalPosition(value);
        case Property::rotation: return object->SetLocalRotation(Unpack(value));
        case Property::scale: return object->SetLocalScale(value);
        case Property::size: return rect->SetSizeDelta(value);
        case Property::alpha: (group ? group->alpha : graphic->color.a) = value.x; return;
        case Property::color: graphic->color = {value.r, value.g, value.b, value.a}; return;
        case Property::flash: return model->SetFlash(value.x);
        // A value blended between off and on counts as on from one half.
        default: return object->SetActive(value.x >= 0.5f);
    }
}

}  // namespace gb
