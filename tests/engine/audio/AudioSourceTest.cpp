/*
 * Plays a one second tone and follows it in two ways: by the engine's clock when no device is
 * open, and by the samples a loopback device renders. Without a device, frames move the sound on;
 * with one, Listen renders stretches of time and measures the end of each. The times in a test
 * therefore add up, and most checks sit just before or just after the moment the tone should end.
 */
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Listen.h"
#include "engine/audio/Riff.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace gb {
namespace {

using namespace testing;

class AudioSourceTest : public EngineTest {
protected:
    // The files have to be in place before the clip is loaded. The source exists by then, as
    // members are initialised before the constructor's body.
    AudioSourceTest() {
        content->files = {{"tone.wav", riff::Wav(riff::Tone(1))}, {"broken.wav", "no sound"}};
        source->SetClip(Resources::Load<AudioClip>("tone"));
    }

    bool IsPlayingAfter(double seconds) {
        Frames(1, seconds);
        return source->IsPlaying();
    }

    Handle<AudioSource> source = SceneObject::Create("speaker")->Add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForItsLengthOverPitchWithNoDevice) {
    EXPECT_FALSE(source->IsPlaying());
    Time::SetScale(0);
    source->SetMute(true);
    source->Play();
    EXPECT_TRUE(IsPlayingAfter(0.5));
    source->SetPitch(2);
    // Half a second of tone is left, which pitch 2 plays in 0.25: still going after 0.24, over
    // after 0.26. Neither the zero time scale nor the mute may hold it up.
    EXPECT_TRUE(IsPlayingAfter(0.24));
    EXPECT_FALSE(IsPlayingAfter(0.02));

    source->SetLoop(true);
    source->Resume();
    EXPECT_FALSE(IsPlayingAfter(0.01)) << "only Play revives a finished sound";
}

TEST_F(AudioSourceTest, PauseKeepsItsPlaceInALoop) {
    source->SetLoop(true);
    source->Play();
    // After 3.5 seconds the loop is in the middle of a pass. The pause must not count, so without
    // the loop 0.5 seconds remain: 0.45 is within them and 0.55 is past them.
    EXPECT_TRUE(IsPlayingAfter(3.5));
    source->Pause();
    EXPECT_FALSE(IsPlayingAfter(10.3));
    source->Resume();
    source->SetLoop(false);
    EXPECT_TRUE(IsPlayingAfter(0.45));
    EXPECT_FALSE(IsPlayingAfter(0.1));
}

TEST_F(AudioSourceTest, MissingClipIsSilentAndBrokenClipIsNamed) {
    // The tone is already playing when its clip is taken away, so the second Play must also leave
    // nothing of it going.
    source->Play();
    source->SetClip(Resources::Find<AudioClip>("missing"));
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT([] { Resources::Find<AudioClip>("broken"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("broken.wav")));
}

TEST_F(AudioSourceTest, DeviceFollowsVolumePitchAndMute) {
    const auto device = AudioDevice::OpenLoopback();
    source->SetLoop(true);
    source->Play();
    // Longer than the clip, so there is something to hear only if the loop holds.
    const Heard full = Listen(*device, 1.5);
    EXPECT_GT(full.peak, 0.2);
    EXPECT_NEAR(full.hertz, riff::TONE_HERTZ, 20);

    source->SetVolume(0.5f);
    source->SetPitch(2);
    const Heard changed = Listen(*device, 0.2);
    EXPECT_NEAR(changed.peak, full.peak / 2, 0.02);
    EXPECT_NEAR(changed.hertz, 2 * riff::TONE_HERTZ, 20);

    source->SetMute(true);
    EXPECT_TRUE(Listen(*device, 0.2).IsSilent());
    source->SetMute(false);
    EXPECT_FALSE(Listen(*device, 0.2).IsSilent());
    source->Object()->Destroy();
    EXPECT_TRUE(Listen(*device, 0.2).IsSilent());
}

TEST_F(AudioSourceTest, ReleasedClipSoundsPausesAndEndsOnTheDevice) {
    auto device = AudioDevice::OpenLoopback();
    // The clip's data is released both before and after Play, and neither may silence the sound.
    source->Clip()->ReleaseData();
    source->Play();
    source->Clip()->ReleaseData();
    EXPECT_FALSE(Listen(*device, 0.6).IsSilent());
    source->Pause();
    EXPECT_TRUE(Listen(*device, 0.6).IsSilent());
    source->Resume();
    // Playing 0.6 and then 0.3 seconds leaves 0.1, so the next stretch of 0.4 is measured after
    // the end.
    EXPECT_FALSE(Listen(*device, 0.3).IsSilent());
    EXPECT_TRUE(Listen(*device, 0.4).IsSilent());

    device.reset();
    source->SetVolume(0.5f);
    EXPECT_TRUE(source->IsPlaying()) << "the engine's clock has not moved";
}

TEST_F(AudioSourceTest, StreamThatRanDryDoesNotRepeatItself) {
    const auto device = AudioDevice::OpenLoopback();
    // Each piece lasts one second: it is heard up to 0.9, and 1.3 is past its end. The second
    // round shows that a stream that ran dry takes new samples.
    for (int piece = 0; piece < 2; ++piece) {
        source->Stream(source->Clip()->Data());
        EXPECT_FALSE(Listen(*device, 0.9).IsSilent());
        EXPECT_TRUE(Listen(*device, 0.4).IsSilent());
    }
}

}  // namespace
}  // namespace gb
