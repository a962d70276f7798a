/*
 * Feeds WAV bytes built in memory to the two readers, FromWav for the samples and WavSeconds for
 * the length alone. Both must agree on good files and refuse bad ones with an error that begins
 * with the file's name.
 */
#include "engine/audio/Pcm.h"

#include <gmock/gmock.h>

#include "engine/audio/Riff.h"

namespace gb {
namespace {

using namespace testing;

TEST(Pcm, ReadsSamplesPastUnknownChunks) {
    const std::string bytes = riff::Wav(riff::Numbers(2, {1, -2, 32767, -32768}), riff::SoundFormat(2));
    const Pcm pcm = Pcm::FromWav(bytes, "a.wav");
    EXPECT_THAT(pcm.samples, ElementsAre(1, -2, 32767, -32768));
    // Four numbers in two channels are two samples for each channel, hence 2 over the rate.
    EXPECT_DOUBLE_EQ(pcm.Seconds(), 2.0 / riff::SAMPLE_RATE);
    EXPECT_DOUBLE_EQ(Pcm::WavSeconds(bytes, "a.wav"), pcm.Seconds());
}

TEST(Pcm, RefusesBrokenFilesByName) {
    const std::string tone = riff::Tone(0.001);
    const std::string whole = riff::Wav(tone);
    std::vector<std::string> broken = {"some text, and no sound", riff::Wav(""), riff::Wav(tone, "short"),
                                       riff::Wav(tone, riff::SoundFormat(0)), riff::Wav(tone, riff::SoundFormat(1, 8))};
    // Every shorter beginning of a good file is broken too, from no bytes at all to one missing at
    // the end, so even WavSeconds has to notice cut samples.
    for (std::size_t size = 0; size < whole.size(); ++size) broken.push_back(whole.substr(0, size));
    for (const std::string& bytes : broken) {
        EXPECT_THAT([&] { Pcm::FromWav(bytes, "a.wav"); }, ThrowsMessage<std::runtime_error>(StartsWith("a.wav: ")));
        EXPECT_THAT([&] { Pcm::WavSeconds(bytes, "a.wav"); }, ThrowsMessage<std::runtime_error>(StartsWith("a.wav: ")));
    }
}

}  // namespace
}  // namespace gb
