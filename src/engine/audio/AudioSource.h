#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace gb {

/// Plays one clip at a time, never by itself, and stops when it is disabled. It ignores the time scale.
/// Its state follows the engine's clock, not the device, so a game runs the same with no sound at all.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> value);

    float Volume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float value);
    /// A factor on speed and pitch alike, clamped to 0.05..8.
    void SetPitch(float value);
    void SetLoop(bool value);
    bool IsMuted() const { return mute; }
    /// A muted source plays on, unheard.
    void SetMute(bool value);

    /// From the start. Does nothing without a clip, or while not live.
    void Play();
    void Stop();
    void Pause();
    /// Continues what Pause interrupted, and nothing else.
    void Resume();
    /// False while paused.
    bool IsPlaying() const;

    /// Appends sound that arrives piece by piece, such as a video's, in place of the clip. It starts at once.
    void Stream(const Pcm& piece);

protected:
    void OnDisable() override { Stop(); }

private:
    struct Playback {
        Voice voice;
        bool isStream = false;
        bool paused = false;
        /// Seconds of sound at pitch 1: all there is, and how much had been played at the clock's reading `asOf`.
        double length = 0;
        double position = 0;
        double asOf = 0;
    };

    void Begin(bool isStream);
    void Enqueue(const Pcm& pcm);
    void SetPaused(bool pause);
    double Position() const;
    /// Settles the time played so far; call before changing anything that Position depends on.
    void CatchUp();
    void ConfigureVoice();

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    std::unique_ptr<Playback> playback;

public:
    GB_FIELDS(clip, volume, pitch, loop, mute);
};

}  // namespace gb
