/*
 * Works out the playing position from the clock: the position settled at `asOf`, plus the time
 * since then multiplied by the pitch. The Voice is told of each change but never asked how far it
 * is. Play and Stream begin a Playback and queue sound on it; Stop drops it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(AudioSource);

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value != clip) Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ConfigureVoice();
}

void AudioSource::SetPitch(float value) {
    // Settles the time so far at the old pitch. After 2 seconds at pitch 1 and 1 at pitch 2 the
    // position is 4; without this it would be 6.
    CatchUp();
    pitch = std::clamp(value, 0.05f, 8.0f);
    ConfigureVoice();
}

void AudioSource::SetLoop(bool value) {
    CatchUp();
    loop = value;
    ConfigureVoice();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ConfigureVoice();
}

void AudioSource::Play() {
    if (!clip || !IsLive()) return;
    // Read before Begin, so that a clip that fails to load leaves the current playback alone.
    const Pcm& pcm = clip->Data();
    Begin(false);
    Enqueue(pcm);
}

void AudioSource::Stream(const Pcm& piece) {
    if (!IsLive() || piece.samples.empty()) return;
    if (!playback || !playback->isStream) Begin(true);
    Enqueue(piece);
}

void AudioSource::Stop() {
    playback.reset();
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::Resume() {
    SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return playback && !playback->paused && Position() < playback->length;
}

void AudioSource::Begin(bool isStream) {
    playback = std::make_unique<Playback>();
    playback->isStream = isStream;
    ConfigureVoice();
}

void AudioSource::Enqueue(const Pcm& pcm) {
    // Must come before the length grows. If a stream of 1 second gets its next piece after 3, the
    // position settles at 1 and the silent gap is not counted as played.
    CatchUp();
    playback->length += pcm.Seconds();
    playback->voice.Queue(pcm);
}

void AudioSource::SetPaused(bool pause) {
    if (!playback) return;
    // On resuming, this keeps the position but moves `asOf` to now, so the time spent paused is
    // left out.
    CatchUp();
    playback->paused = pause;
    playback->voice.SetPaused(pause);
}

double AudioSource::Position() const {
    if (playback->paused || playback->position >= playback->length) return playback->position;
    const double reached = playback->position + (Time::SinceStartup() - playback->asOf) * pitch;
    // A looping clip of 2 seconds that has reached 5 stands at 1. A stream does not loop; it waits
    // at its end for more.
    return loop && !playback->isStream ? std::fmod(reached, playback->length) : std::min(reached, playback->length);
}

void AudioSource::CatchUp() {
    if (!playback) return;
    playback->position = Position();
    playback->asOf = Time::SinceStartup();
}

void AudioSource::ConfigureVoice() {
    if (playback) playback->voice.Configure(mute ? 0 : volume, pitch, loop && !playback->isStream);
}

}  // namespace gb
