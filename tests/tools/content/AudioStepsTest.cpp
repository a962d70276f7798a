/*
 * Turns short effect recipes and ABC tunes into WAV files and checks their samples, length and
 * error messages; running an outside program is checked alone at the end. Build writes the source,
 * picks the builder by the name's ending and decodes the result, so the tests compare plain
 * samples.
 */
#include <span>

#include <gmock/gmock.h>

#include "content/Process.h"
#include "content/audio/BuildEffect.h"
#include "content/audio/BuildMusic.h"
#include "engine/audio/Pcm.h"
#include "engine/core/Files.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {

using namespace testing;
namespace fs = std::filesystem;

const std::string TUNE_HEADER = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

class AudioSteps : public Test {
protected:
    Pcm Build(const std::string& name, const std::string& source) {
        WriteFile(folder / name, source);
        (name.ends_with(".abc") ? BuildMusic : BuildEffect)(folder / name, folder / "out.wav");
        return Pcm::FromWav(ReadFile(folder / "out.wav"), name);
    }

    TemporaryFolder temporary;
    // The space and the dollar sign would break a path that went through a shell unquoted. The
    // member above must come first, since this one is made from its path.
    const fs::path folder = temporary.Path() / "odd $name";
};

TEST_F(AudioSteps, EffectIsLevelledRepeatableAndFreeOfClicks) {
    const std::string recipe = "# Far too loud.\nnoise pitch=900>200 gain=4 length=0.01 times=2 every=0.3\nroom 0.5\n";
    const Pcm burst = Build("a.sfx", recipe);
    // Even noise has to come out the same, sample for sample, on each build.
    EXPECT_EQ(burst.samples, Build("a.sfx", recipe).samples);
    EXPECT_THAT(Peak(burst.samples), AllOf(Gt(10000), Lt(30000)));
    // A first or last sample away from zero would be heard as a click.
    EXPECT_EQ(burst.samples.front(), 0);
    EXPECT_EQ(burst.samples.back(), 0);

    const Pcm note = Build("a.sfx", "sine pitch=A4 length=1 gain=0.01");
    // Gains of 0.01 and 4 end at the same level. Minus 6 dB is a factor of 0.501, so twice that
    // peak is about 1.002 times the other, less than 100 off for peaks under 30000.
    EXPECT_NEAR(Peak(note.samples), Peak(Build("a.sfx", "sine pitch=440 gain=4 length=1\nlevel -6").samples) * 2, 100);
    EXPECT_EQ(note.samples, Build("a.sfx", "sine pitch=440 length=1 gain=0.01").samples);
}

TEST_F(AudioSteps, MusicLastsItsBarsAndRingsOnIntoItsStart) {
    const std::string tune = TUNE_HEADER + "%%MIDI program 11\nz2 C E | G z z c |\n";
    const Pcm loop = Build("a.abc", tune);
    // Two bars of four beats at 120 beats a minute last 8 * 0.5 = 4 seconds.
    EXPECT_DOUBLE_EQ(loop.Seconds(), 4);
    // The tune opens with a rest, so sound this early can only be the last note ringing on across
    // the loop.
    EXPECT_GT(Peak(std::span(loop.samples).first(200)), 500);
    EXPECT_EQ(loop.samples, Build("a.abc", tune).samples);
}

TEST_F(AudioSteps, FaultsNameTheFileAndLine) {
    // Comments and blank lines count towards the line number. The second voice that is a bar short
    // is noticed after its last line, 10, hence 11.
    const std::string cases[][3] = {
        {"a.sfx", "# Note\n\nkazoo pitch=A4", "a.sfx:3: there is no voice 'kazoo'"},
        {"a.sfx", "sine pitch=A4 lenght=1", "a.sfx:1: there is no option 'lenght'"},
        {"a.sfx", "sine pitch=A4>", "a.sfx:1: pitch takes a number"},
        {"a.sfx", "sine pitch=A4 gain=nan", "a.sfx:1: gain takes a number"},
        {"a.sfx", "sine pitch=A4 hold=1", "a.sfx:1: length must exceed"},
        {"a.sfx", "sine", "a.sfx:1: a layer needs a pitch"},
        {"a.sfx", "room 0.2", "a.sfx: the recipe makes no sound"},
        {"a.abc", TUNE_HEADER + "C4 |\nC3 | C4 |\n", "a.abc:8: "},
        {"a.abc", TUNE_HEADER + "V:1\nC4 | C4 |\nV:2\nE4 |\n", "a.abc:11: "},
        {"a.abc", TUNE_HEADER + "C4 |\nQ:1/4=90\nC4 |\n", "a.abc: a loop must keep one tempo"},
        {"a.abc", "no tune", "a.abc"},
    };
    for (const auto& [name, source, message] : cases) {
        EXPECT_THAT([&] { Build(name, source); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Process, PassesArgumentsUntouchedAndReportsFailure) {
    // A shell would expand the variable and the star and split at the semicolon.
    EXPECT_EQ(RunProcess({"echo", "$HOME; *"}), "$HOME; *\n");
    EXPECT_THAT([] { RunProcess({"ls", "/no/such/file"}); }, ThrowsMessage<std::runtime_error>(HasSubstr("/no/such")));
    EXPECT_THAT([] { RunProcess({"no-such-tool"}); }, ThrowsMessage<std::runtime_error>(HasSubstr("no-such-tool")));
}

}  // namespace
}  // namespace gb
