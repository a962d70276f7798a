#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/flow/Ease.h"

namespace gb {

class CanvasGroup;
class Graphic;
class Rigidbody;
class SceneObject;
class TweenTrack;

/// A value that changes over seconds. A tween plays from the moment it is made, reads its starting value when it
/// first moves (after any delay), and ends silently with its target. This class only names it; letting go of it
/// leaves it playing. The ease is OutQuad unless set. A null target is an error; an inactive one is not.
///
///     Tween::Scale(icon, Vec3(1.2f), 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] { Hide(); });
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    static Tween Move(SceneObject* target, Vec3 to, float seconds);
    static Tween LocalMove(SceneObject* target, Vec3 to, float seconds);
    static Tween LocalMoveY(SceneObject* target, float to, float seconds);
    /// Moves the object's rectangle; the object is the target.
    static Tween AnchoredMove(SceneObject* target, Vec2 to, float seconds);
    /// Moves the body in physics steps, so that it meets what lies on the way; the body is the target.
    static Tween BodyMove(Rigidbody* target, Vec3 to, float seconds);
    /// The short way round.
    static Tween LocalRotate(SceneObject* target, Vec3 eulerDegrees, float seconds);
    static Tween Scale(SceneObject* target, Vec3 to, float seconds);
    /// Swells by `punch` and comes back, swinging `vibrato` times a second and past the start by `elasticity`.
    static Tween PunchScale(SceneObject* target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// A Catmull-Rom curve from where the object is through the points, at an even speed.
    static Tween Path(SceneObject* target, std::vector<Vec3> points, float seconds);
    static Tween LocalPath(SceneObject* target, std::vector<Vec3> points, float seconds);

    static Tween Fade(Graphic* target, float alpha, float seconds);
    static Tween Fade(CanvasGroup* target, float alpha, float seconds);
    static Tween Tint(Graphic* target, Color to, float seconds);
    static Tween Value(const Tracked* target, float from, float to, float seconds, std::function<void(float)> set);

    /// On unscaled time.
    static Tween DelayedCall(const Tracked* owner, float seconds, Action call);

    /// An empty, linear sequence. Fill it in the frame it is made; a step whose own target is gone is passed over.
    static Tween Sequence(const Tracked* target);
    /// After everything so far.
    Tween Append(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action call) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Each loop starts again from the start or, with `yoyo`, runs back.
    Tween SetLoops(int count, bool yoyo = false) const;
    Tween SetUnscaled() const;
    /// Not called once `owner` is gone, nor when the tween is killed.
    Tween OnComplete(const Tracked* owner, Action call) const;
    /// At the end of every loop.
    Tween OnLoop(const Tracked* owner, Action call) const;

    bool IsPlaying() const;
    /// Leaves the value where it is.
    void Kill() const;
    /// Kills the tweens and sequences whose target is exactly this one.
    static void KillAll(const Tracked* target);

private:
    /// Reads the starting value, and returns what shows each eased progress from then on.
    using Begin = std::function<std::function<void(float)>()>;

    static Tween Start(const Tracked* target, float seconds, Begin begin);
    template <class Target, class T, class Get, class Set>
    static Tween Towards(Target* target, T to, float seconds, Get get, Set set);

    std::weak_ptr<TweenTrack> track;
};

}  // namespace gb
