#include "BuildMusic.h"

#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "../Process.h"
#include "../ScratchFile.h"
#include "MidiLength.h"
#include "Samples.h"
#include "engine/core/Files.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

/// Where the package musescore-general-soundfont-small puts its instruments.
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double MUSIC_DECIBELS = -24;

/// abc2midi carries on after a fault, such as a bar of the wrong length, so its complaints are the test.
void WriteMidi(const fs::path& source, const fs::path& midi) {
    const std::string printed = RunProcess({"abc2midi", fs::absolute(source), "-o", midi});
    std::smatch fault;
    if (std::regex_search(printed, fault, std::regex(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))"))) {
        throw std::runtime_error(fmt::format("{}:{}: {}", source.string(), fault.str(1), fault.str(2)));
    }
}

double LoopSeconds(const fs::path& source, const ScratchFile& midi) {
    try {
        return MidiLength(ReadFile(midi.path));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}.", source.string(), error.what()));
    }
}

/// Writes stereo floats: the tune, and after it the sound of its last notes dying away.
void Perform(const fs::path& midi, const fs::path& raw) {
    if (!fs::exists(SOUND_FONT)) throw std::runtime_error(fmt::format("{} is missing. ./run installs it.", SOUND_FONT));
    // The empty command file keeps the user's own synthesiser settings out.
    RunProcess({"fluidsynth", "-niq", "--load-config=/dev/null", "--chorus=0", "-o", "synth.dynamic-sample-loading=1",
                "--audio-file-type=raw", "--audio-file-format=float", "--audio-file-endian=cpu",
                fmt::format("--sample-rate={}", BUILT_SAMPLE_RATE), "--fast-render=" + raw.string(), SOUND_FONT, midi});
}

/// What rings on past the end is laid over the start, where it would be heard on the next time round.
Samples FoldIntoLoop(const fs::path& raw, std::size_t length) {
    Samples loop(length);
    std::ifstream stream(raw, std::ios::binary);
    float frame[2];
    for (std::size_t i = 0; stream.read(reinterpret_cast<char*>(frame), sizeof frame); ++i) {
        loop[i % length] += frame[0] + frame[1];
    }
    return loop;
}

}  // namespace

void BuildMusic(const fs::path& source, const fs::path& output) {
    const ScratchFile midi{fs::absolute(output) += ".mid"};
    const ScratchFile raw{fs::absolute(output) += ".raw"};
    WriteMidi(source, midi.path);
    const double seconds = LoopSeconds(source, midi);
    Perform(midi.path, raw.path);

    Samples loop = FoldIntoLoop(raw.path, SampleCount(seconds));
    if (!SetLoudness(loop, MUSIC_DECIBELS, seconds)) {
        throw std::runtime_error(fmt::format("{}: the tune makes no sound.", source.string()));
    }
    WriteWav(loop, output);
}

}  // namespace gb
