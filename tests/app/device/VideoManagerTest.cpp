/*
 * Starts the same small video twice on one image and checks that the later request alone reports
 * its end, and does so once. The manager moves on with the frames the test runs, while the decoder
 * keeps its own pace.
 */
#include "app/device/VideoManager.h"

#include <thread>

#include "engine/ui/RawImage.h"
#include "engine/video/TinyVideo.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace gb {

namespace {

using Video = EngineTest;

TEST_F(Video, PlaysIntoAnImageAndReportsItsEndOnce) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "tiny.avi", tiny_video::TinyVideo());
    SceneObject* screen = Build("<RawImage/>");
    auto* image = screen->Get<RawImage>();
    VideoManager video;
    int supersededEnds = 0;
    int ends = 0;
    video.PlayVideo(screen, folder.Path() / "tiny.avi", image, [&] { ++supersededEnds; }).Start();
    // No frame has run since the first request, so this one replaces it before it could end.
    video.PlayVideo(screen, folder.Path() / "tiny.avi", image, [&] { ++ends; }).Start();

    // The decoder has a thread of its own, and takes real time.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (ends == 0 && std::chrono::steady_clock::now() < limit) {
        Frames();
        std::this_thread::yield();
    }
    // A further second of frames gives a repeated or late report the chance to show up.
    Run(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(supersededEnds, 0);
    ASSERT_NE(image->texture, nullptr);
    EXPECT_EQ(image->texture->Width(), tiny_video::WIDTH);
}

}  // namespace

}  // namespace gb
