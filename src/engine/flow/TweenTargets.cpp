// The tweens of objects, bodies and graphics. A track never shows once its target is gone, so they keep plain pointers.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/flow/Tween.h"
#include "engine/flow/TweenPath.h"
#include "engine/flow/TweenTrack.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace gb {
namespace {

// How much of the punch shows. Each swing is weaker and slower than the one before, and the last comes to rest.
float PunchStrength(float t, int swings, float elasticity) {
    // Where each swing ends, as a share of the punch. Even swings go with it, odd ones against it
    // by elasticity, and the last one ends at 0, as does the rest before the first.
    const auto peak = [&](int swing) {
        if (swing < 0 || swing >= swings - 1) return 0.0f;
        return (1 - static_cast<float>(swing) / swings) * (swing % 2 == 0 ? 1 : -elasticity);
    };
    // Swing 0 lasts one beat, swing 1 two, and so on. With 3 swings there are 6 beats, so t = 0.5
    // gives 3: one for swing 0 and two that complete swing 1, at its peak of -2/3 of elasticity.
    float beats = t * swings * (swings + 1) / 2;
    int swing = 0;
    while (beats > swing + 1) beats -= ++swing;
    return glm::mix(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, beats / (swing + 1)));
}

}  // namespace

// Blends in a straight line between two values. Both get and set go through std::invoke, so they
// may be member pointers or lambdas.
template <class Target, class T, class Get, class Set>
Tween Tween::Towards(Target* target, T to, float seconds, Get get, Set set) {
    return Start(target, seconds, [=] {
        // Runs when the track first plays, not when the tween is made, so from includes what
        // happened during a delay or in earlier steps of a sequence.
        return [=, from = T(std::invoke(get, target))](float t) {
            // The end is set exactly, as the sum may round to something beside it.
            std::invoke(set, target, t == 1 ? to : from + (to - from) * t);
        };
    });
}

Tween Tween::Move(SceneObject* target, Vec3 to, float seconds) {
    return Towards(target, to, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween Tween::LocalMove(SceneObject* target, Vec3 to, float seconds) {
    return Towards(target, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween Tween::LocalMoveY(SceneObject* target, float to, float seconds) {
    const auto set = [](SceneObject* object, float y) {
        // Read anew on each call, so that x and z may be moved by others meanwhile.
        const Vec3 position = object->LocalPosition();
        object->SetLocalPosition({position.x, y, position.z});
    };
    return Towards(target, to, seconds, [](SceneObject* object) { return object->LocalPosition().y; }, set);
}

Tween Tween::AnchoredMove(SceneObject* target, Vec2 to, float seconds) {
    const auto get = [](SceneObject* object) { return object->Rect().AnchoredPosition(); };
    const auto set = [](SceneObject* object, Vec2 position) { object->Rect().SetAnchoredPosition(position); };
    return Towards(target, to, seconds, get, set);
}

Tween Tween::BodyMove(Rigidbody* target, Vec3 to, float seconds) {
    const Tween tween = Towards(target, to, seconds, &Rigidbody::Position, &Rigidbody::MoveTo);
    // TweenPlayer checks the pace on each pass; this one makes it call MoveTo in physics steps
    // instead of frames.
    tween.track.lock()->pace = TweenTrack::Pace::PhysicsSteps;
    return tween;
}

Tween Tween::LocalRotate(SceneObject* target, Vec3 eulerDegrees, float seconds) {
    return Start(target, seconds, [=] {
        return [=, from = target->LocalRotation(), to = FromEuler(eulerDegrees)](float t) {
            // slerp takes the shorter way round: from no rotation, 270 degrees about an axis shows
            // as 90 the other way.
            target->SetLocalRotation(t == 1 ? to : glm::normalize(glm::slerp(from, to, t)));
        };
    });
}

Tween Tween::Scale(SceneObject* target, Vec3 to, float seconds) {
    return Towards(target, to, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Tween::PunchScale(SceneObject* target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // A vibrato of 10 over 0.5 s gives 5 swings. A single swing would show nothing, as the last
    // one ends at rest.
    const int swings = std::max(2, static_cast<int>(vibrato * seconds));
    const auto begin = [=] {
        return [=, rest = target->LocalScale()](float t) {
            target->SetLocalScale(rest + punch * PunchStrength(t, swings, Clamp01(elasticity)));
        };
    };
    // PunchStrength eases each swing itself, so t must arrive without another ease on top.
    return Start(target, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::Path(SceneObject* target, std::vector<Vec3> points, float seconds) {
    return Start(target, seconds, [target, points = std::move(points)] {
        // The curve starts from where the object is at the first play. At goes by length, so the
        // ease alone sets the speed, however unevenly the points are spaced.
        return [target, path = TweenPath(target->Position(), points)](float t) { target->SetPosition(path.At(t)); };
    });
}

Tween Tween::LocalPath(SceneObject* target, std::vector<Vec3> points, float seconds) {
    return Start(target, seconds, [target, points = std::move(points)] {
        // The start has to be in the same space as the points, hence the local position.
        return [target, path = TweenPath(target->LocalPosition(), points)](float t) {
            target->SetLocalPosition(path.At(t));
        };
    });
}

Tween Tween::Fade(Graphic* target, float alpha, float seconds) {
    return Towards(target, alpha, seconds, [](Graphic* graphic) { return graphic->color.a; }, &Graphic::SetAlpha);
}

Tween Tween::Fade(CanvasGroup* target, float alpha, float seconds) {
    // std::invoke can read through a pointer to a data member but not assign through it, so
    // setting takes a lambda.
    return Towards(target, alpha, seconds, &CanvasGroup::alpha, [](CanvasGroup* group, float a) { group->alpha = a; });
}

Tween Tween::Tint(Graphic* target, Color to, float seconds) {
    // Alpha is written with the rest, so a Fade of the same graphic at the same time competes with
    // this.
    return Towards(target, to, seconds, &Graphic::color, [](Graphic* graphic, Color color) { graphic->color = color; });
}

}  // namespace gb
