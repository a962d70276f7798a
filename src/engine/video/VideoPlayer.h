#pragma once

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gb {

class AudioSource;
class Texture;
class VideoStream;

/// Plays a video in unscaled time, never by itself, and stops when it is disabled. A video that cannot be read logs
/// an error and stops the player: it is not prepared, and `onEnd` does not come.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// A file's path or an http(s) URL, read by Prepare.
    std::string address;
    /// Carries the sound, if set. The player starts, pauses and stops it.
    Handle<AudioSource> audioSource;
    /// The player has stopped at the video's end.
    Signal<> onEnd;

    /// Drops the current video and starts to open `address` in the background.
    void Prepare();
    /// True from when the first picture is there until the player stops.
    bool IsPrepared() const { return prepared; }

    /// Continues after Pause; after Stop or the end, it prepares again and plays from the start.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return prepared && running; }

    /// For a RawImage. Always the same texture; it keeps the last picture after the player stops.
    const std::shared_ptr<Texture>& Picture() const { return picture; }

protected:
    void OnDisable() override { Stop(); }

private:
    void OnUpdate() override;
    void Advance();
    void ShowFrame(double time);

    std::unique_ptr<VideoStream> stream;
    std::shared_ptr<Texture> picture;
    double position = 0;
    bool prepared = false;
    bool running = false;
};

}  // namespace gb
