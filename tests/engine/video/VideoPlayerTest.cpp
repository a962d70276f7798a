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
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {

using namespace testing;

constexpr int WIDTH = 4;
constexpr int FRAMES = 20;
constexpr int FRAMES_PER_SECOND = 10;

/// An uncompressed AVI, two pixels high, with a tone. The top row's red is its frame's number; the other row is blue.
std::string TinyVideo() {
    using namespace riff;
    const auto stream = [](const std::string& kind, int rate, int length, int sampleSize, const std::string& format) {
        const std::string header = kind + Numbers(4, {0, 0, 0, 0, 1, rate, 0, length, 0, 0, sampleSize, 0, 0});
        return Chunk("LIST", "strl" + Chunk("strh", header) + Chunk("strf", format));
    };
    const std::string headers =
        Chunk("avih", Numbers(4, {1'000'000 / FRAMES_PER_SECOND, 0, 0, 0, FRAMES, 0, 2, 0, WIDTH, 2, 0, 0, 0, 0})) +
        stream("vids", FRAMES_PER_SECOND, FRAMES, 0,
               Numbers(4, {40, WIDTH, 2}) + Numbers(2, {1, 24}) + Numbers(4, {0, 0, 0, 0, 0, 0})) +
        stream("auds", SAMPLE_RATE, SAMPLE_RATE * FRAMES / FRAMES_PER_SECOND, 2, SoundFormat());
    std::string packets;
    for (int frame = 0; frame < FRAMES; ++frame) {
        std::string bottomUpBgr;
        for (int x = 0; x < WIDTH; ++x) bottomUpBgr += Numbers(1, {255, 0, 0});
        for (int x = 0; x < WIDTH; ++x) bottomUpBgr += Numbers(1, {0, 0, frame});
        packets += Chunk("01wb", Tone(1.0 / FRAMES_PER_SECOND)) + Chunk("00db", bottomUpBgr);
    }
    return Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + headers) + Chunk("LIST", "movi" + packets));
}

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        player->address = file;
        player->audioSource = player->Object()->Add<AudioSource>();
        player->onEnd.Listen(player, [this] { ++ends; });
    }

    /// The decoder works in real time, on its own thread.
    bool StepUntil(const std::function<bool()>& condition) {
        for (int step = 0; step < 60'000 && !condition(); ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1, 0.02);
        }
        return condition();
    }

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
        ASSERT_TRUE(StepUntil([&] { return !logged.empty() || !(logged = errors.Take()).empty(); }));
        EXPECT_THAT(logged, ElementsAre(HasSubstr(file.string())));
        EXPECT_FALSE(player->IsPrepared());
    }
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace gb
