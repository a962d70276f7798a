#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/flow/Routine.h"

namespace gb {

class RawImage;
class SceneObject;
class VideoPlayer;

/// Plays one video at a time into an image.
class VideoManager : public Tracked {
public:
    /// The player is put on `parent` and serves later calls for as long as that lives. `onFinished` is called once,
    /// at the video's end. A video that cannot be read logs an error and leaves the routine waiting.
    Routine PlayVideo(Handle<SceneObject> parent, std::string address, Handle<RawImage> image, Action onFinished);
    void PauseVideo();
    void ResumeVideo();
    void StopVideo();

private:
    void AddPlayer(SceneObject& parent);

    Handle<VideoPlayer> videoPlayer;
    Action onVideoFinished;
    int requests = 0;
};

}  // namespace gb
