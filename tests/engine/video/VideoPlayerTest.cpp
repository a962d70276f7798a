/*
 * Plays a small generated video through a VideoPlayer and checks its picture, its sound on a
 * loopback device and its count of end events. The fixture points the player at a path in a
 * temporary folder, and the tests write the file there before they prepare or play it. Decoding
 * runs on its own thread, so the tests step frames until a condition holds rather than after a
 * fixed count.
 */
#include "engine/video/VideoPlayer.h"

#include <span>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Listen.h"
#include "engine/audio/Riff.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/TinyVideo.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {

using namespace testing;
using namespace tiny_video;

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        player->address = file;
        player->audioSource = player->Object()->Add<AudioSource>();
        player->onEnd.Listen(player, [this] { ++ends; });
    }

    /// The decoder works in real time, on its own thread.
    bool StepUntil(const std::function<bool()>& condition) {
        // Each step sleeps at least 1 ms of real time, so the decoder gets a minute or more before
        // the wait fails.
        for (int step = 0; step < 60'000 && !condition(); ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1, 0.02);
        }
        return condition();
    }

    // The tests read the frame number from the first channel of the corner pixel: 7 there means
    // frame 7 is showing.
    int ShownFrame() const { return player->Picture()->Pixels().At(0, 0)[0]; }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "tiny.avi";
    int ends = 0;
    Handle<VideoPlayer> player = SceneObject::Create("screen")->Add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PreparesPlaysPausesEndsAndPlaysAgain) {
    const auto device = AudioDevice::OpenLoopback();
    WriteFile(file, TinyVideo());
    player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return player->IsPrepared(); }));
    Frames(1, 0.3);
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_THAT(std::span(player->Picture()->Pixels().At(WIDTH - 1, 1), 4), ElementsAre(0, 0, 255, 255));
    EXPECT_TRUE(Listen(*device, 0.2).IsSilent());

    player->Play();
    ASSERT_TRUE(StepUntil([&] { return ShownFrame() == 7; }));
    EXPECT_NEAR(Listen(*device, 0.2).hertz, riff::TONE_HERTZ, 20);

    player->Pause();
    Frames(1, 0.3);
    EXPECT_EQ(ShownFrame(), 7);
    EXPECT_TRUE(Listen(*device, 0.2).IsSilent());

    player->Play();
    EXPECT_FALSE(Listen(*device, 0.2).IsSilent());
    ASSERT_TRUE(StepUntil([&] { return !player->IsPlaying(); }));
    EXPECT_EQ(ShownFrame(), FRAMES - 1);
    EXPECT_EQ(ends, 1);

    // Play after the end starts over, from the last frame back to 2. Stopping midway is no end, so
    // the count stays at 1.
    player->Play();
    ASSERT_TRUE(StepUntil([&] { return ShownFrame() == 2; }));
    player->Stop();
    Frames(1, 0.3);
    EXPECT_TRUE(Listen(*device, 0.2).IsSilent());
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, UnreadableVideoIsNamedAndNeverPrepared) {
    for (const std::string& bytes : {std::string("no video"), riff::Wav(riff::Tone(0.1)), TinyVideo().substr(0, 200)}) {
        WriteFile(file, bytes);
        std::vector<std::string> logged;
        player->Play();
        // StepUntil asks its condition once more after it held. Testing the kept lines first stops
        // that last call from replacing them with a second Take.
        ASSERT_TRUE(StepUntil([&] { return !logged.empty() || !(logged = errors.Take()).empty(); }));
        EXPECT_THAT(logged, ElementsAre(HasSubstr(file.string())));
        EXPECT_FALSE(player->IsPrepared());
    }
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace gb
