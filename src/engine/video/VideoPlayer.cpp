/*
 * Moves a playhead over what a background stream has decoded, and passes the pictures to one
 * texture and the sound to an audio source. Prepare creates the stream, updates wait for its first
 * picture, and from then on Advance runs while `running` is set. Stop drops the stream and resets
 * the state.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoStream.h"

namespace gb {
namespace {

/// Sound is handed over this early, so that a slow frame leaves no gap in it.
constexpr double SOUND_LEAD_SECONDS = 0.25;

}  // namespace

VideoPlayer::VideoPlayer() : picture(std::make_shared<Texture>(Bitmap(1, 1))) {}
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    Stop();
    stream = std::make_unique<VideoStream>(address);
}

void VideoPlayer::Play() {
    if (!stream) Prepare();
    running = true;
    if (audioSource) audioSource->Resume();
}

void VideoPlayer::Pause() {
    running = false;
    if (audioSource) audioSource->Pause();
}

void VideoPlayer::Stop() {
    stream.reset();
    position = 0;
    prepared = running = false;
    if (audioSource) audioSource->Stop();
}

void VideoPlayer::OnUpdate() {
    if (!stream) return;
    if (const auto error = stream->Error()) {
        Log::Error("Cannot play the video {}: {}.", address, *error);
        Stop();
    } else if (IsPlaying()) {
        Advance();
    } else if (const auto start = stream->FirstFrameStart(); start && !prepared) {
        prepared = true;
        // The first picture shows even if Play has not been called.
        ShowFrame(*start);
    }
}

void VideoPlayer::Advance() {
    // Read first: once the stream is complete, its end no longer moves.
    const bool complete = stream->IsComplete();
    const double decodedUntil = stream->DecodedUntil();
    // When decoding falls behind, the playhead waits at the end of what is there.
    position = std::min(position + Time::UnscaledDelta(), decodedUntil);
    ShowFrame(position);
    // Taken even without an audio source, so that the queue does not pile up.
    for (const VideoSound& sound : stream->TakeSounds(position + SOUND_LEAD_SECONDS)) {
        if (audioSource) audioSource->Stream(sound.pcm);
    }
    if (complete && position >= decodedUntil) {
        // Stops before emitting, so that a listener may call Play again without having it undone.
        Stop();
        onEnd.Emit();
    }
}

void VideoPlayer::ShowFrame(double time) {
    if (auto frame = stream->TakeFrame(time)) picture->SetPixels(std::move(frame->bitmap));
}

}  // namespace gb
