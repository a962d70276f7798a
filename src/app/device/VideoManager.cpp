/*
 * Prepares a video in one shared player and shows it in an image once it is ready. The player is
 * made on first use, and again if the earlier one has gone with its parent.
 */
#include "app/device/VideoManager.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace gb {

Routine VideoManager::PlayVideo(Handle<SceneObject> parent, std::string address, Handle<RawImage> image,
                                Action onFinished) {
    const int request = ++requests;
    // Replaces the callback of an unfinished earlier video, which is then not called.
    onVideoFinished = std::move(onFinished);
    if (!videoPlayer) AddPlayer(*parent);
    videoPlayer->address = std::move(address);
    videoPlayer->Prepare();

    co_await Until([&] { return request != requests || !videoPlayer || videoPlayer->IsPrepared(); });
    // A later call raises `requests`, so an overtaken one wakes and leaves here without touching
    // the image. The image may also have gone during the wait.
    if (request != requests || !videoPlayer || !image) co_return;
    image->texture = videoPlayer->Picture();
    videoPlayer->Play();
}

void VideoManager::AddPlayer(SceneObject& parent) {
    videoPlayer = parent.Add<VideoPlayer>();
    videoPlayer->audioSource = parent.Add<AudioSource>();
    videoPlayer->onEnd.Listen(this, [this] {
        // Taken out before it is called, so the callback may start another video without its new
        // callback being cleared.
        if (const Action finished = std::exchange(onVideoFinished, nullptr)) finished();
    });
}

void VideoManager::PauseVideo() {
    if (videoPlayer) videoPlayer->Pause();
}

void VideoManager::ResumeVideo() {
    if (videoPlayer) videoPlayer->Play();
}

void VideoManager::StopVideo() {
    if (videoPlayer) videoPlayer->Stop();
}

}  // namespace gb
