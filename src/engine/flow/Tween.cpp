/*
 * Makes tweens and adjusts them through a weak reference to a track that is handed to the
 * TweenPlayer. Each setter locks the track, does nothing if it is gone, and returns the same
 * handle so that calls can be chained. Sequences, intervals and delayed calls are tweens as well,
 * made by the same Start but without a begin function.
 */
#include "engine/flow/Tween.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/flow/TweenPlayer.h"
#include "engine/flow/TweenTrack.h"

namespace gb {

Tween Tween::Start(const Tracked* target, float seconds, Begin begin) {
    if (!target) throw std::runtime_error("a tween needs a target to belong to");
    const auto made = std::make_shared<TweenTrack>();
    made->target = target;
    // A negative length counts as 0.
    made->duration = std::max(seconds, 0.0f);
    made->begin = std::move(begin);
    TweenPlayer::Instance().Add(made);
    Tween tween;
    tween.track = made;
    return tween;
}

Tween Tween::Value(const Tracked* target, float from, float to, float seconds, std::function<void(float)> set) {
    // The outer function takes the place of reading a start value, since `from` is given. From 2
    // to 6, progress 0.25 sets 3, and an ease that overshoots to 1.1 sets 6.4.
    return Start(target, seconds, [=, set = std::move(set)] { return [=](float t) { set(glm::mix(from, to, t)); }; });
}

Tween Tween::DelayedCall(const Tracked* owner, float seconds, Action call) {
    // Nothing is shown while it plays; the call is its completion, so a later OnComplete on this
    // tween replaces it.
    return Start(owner, seconds, nullptr).SetUnscaled().OnComplete(owner, std::move(call));
}

Tween Tween::Sequence(const Tracked* target) {
    return Start(target, 0, nullptr).SetEase(Ease::Linear);
}

Tween Tween::Append(const Tween& step) const {
    // Both tracks must still exist, or the sequence is returned unchanged.
    if (const auto self = track.lock(), added = step.track.lock(); self && added) self->Append(added);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // The check comes first because the track is dereferenced without another test. The interval
    // is an empty tween that shares the sequence's target.
    return IsPlaying() ? Append(Start(track.lock()->target, seconds, nullptr)) : *this;
}

Tween Tween::AppendCallback(Action call) const {
    // The callback becomes a step of zero seconds, owned by the sequence's target.
    return IsPlaying() ? Append(DelayedCall(track.lock()->target, 0, std::move(call))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto self = track.lock()) self->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto self = track.lock()) self->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, bool yoyo) const {
    if (const auto self = track.lock()) {
        self->loops = count;
        self->yoyo = yoyo;
    }
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (const auto self = track.lock()) self->pace = TweenTrack::Pace::Unscaled;
    return *this;
}

Tween Tween::OnComplete(const Tracked* owner, Action call) const {
    // Holds one call: setting another replaces it. The owner may differ from the tween's target.
    if (const auto self = track.lock()) self->onComplete = {owner, std::move(call)};
    return *this;
}

Tween Tween::OnLoop(const Tracked* owner, Action call) const {
    if (const auto self = track.lock()) self->onLoop = {owner, std::move(call)};
    return *this;
}

bool Tween::IsPlaying() const {
    const auto self = track.lock();
    // The track may outlive its playing while something still holds it, so its existence alone is
    // not enough.
    return self && self->IsPlaying();
}

void Tween::Kill() const {
    if (const auto self = track.lock()) self->Kill();
}

void Tween::KillAll(const Tracked* target) {
    TweenPlayer::Instance().KillAll(target);
}

}  // namespace gb
