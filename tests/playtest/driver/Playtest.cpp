/*
 * Runs the game frame by frame on a clock that only moves when told to, so a scenario repeats
 * without real waiting. Wait and WaitFor both go through Step, which lets pending network work
 * finish, moves the clock by one frame, steps the engine, then records sound and calls afterFrame.
 * The game lives in one GameHost that is replaced at each start, while the clock, the options and
 * the data folder outlast it. A broken expectation leaves as an exception.
 */
#include "playtest/driver/Playtest.h"

#include <fmt/format.h>

#include "app/Main.h"
#include "app/config/Parameter.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Files.h"
#include "engine/flow/MainThread.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "tutorial/TutorialManager.h"

namespace gb {

/// Real time: longer than any time-out of the network code.
constexpr std::chrono::seconds NETWORK_PATIENCE(90);

Playtest::Playtest(PlaytestOptions wanted) : options(std::move(wanted)) {
    host.dataFolder = options.dataFolder.empty() ? scratch.Path() : options.dataFolder;
    // Not the machine's own, so that a run is the same everywhere.
    host.country = "US";
    // Read at each call, so a scenario can change isOnline in the middle of a run.
    host.desktop.isOnline = [this] { return isOnline; };
    host.desktop.rumble = [this](HapticType) { ++pulses; };
    host.desktop.open = [this](const std::string& target) {
        opened.push_back(target);
        return true;
    };
    if (options.drawEvery > 0) {
        window = std::make_unique<Window>(WindowSetup{.size = options.size, .offscreen = true});
        renderer = std::make_unique<Renderer>();
    }
    if (!options.soundFile.empty()) {
        // Opened before the game, so that every source it makes sounds here.
        sound = AudioDevice::OpenLoopback();
        Check(sound != nullptr, "a loopback sound device opens");
        soundOut.open(options.soundFile, std::ios::binary);
        marksOut.open(options.soundFile.string() + ".marks");
        Check(soundOut.good() && marksOut.good(), "the sound file " + options.soundFile.string() + " can be written");
    }
}

Playtest::~Playtest() = default;

void Playtest::PrepareGame() {
    // The old host must be gone first: the assignment below builds the new one before it would
    // drop the old.
    KillGame();
    // Each start draws other numbers, as it does for a player.
    const uint64_t seed = options.seed + (starts++ << 32);
    // With seed 1 the first start gets 1 and the second 4294967297, so neighbouring seeds do not
    // meet.
    running = std::make_unique<GameHost>(host, EngineSetup{.clock = clock, .seed = seed, .windowSize = options.size});
}

void Playtest::StartGame() {
    // A host that has been prepared but not started is used as it is, which keeps what the
    // scenario did to it. One that already has a game is replaced.
    if (!running || running->Game()) PrepareGame();
    running->Start();
}

void Playtest::QuitGame() {
    Engine::Instance().Quit();
    KillGame();
}

void Playtest::KillGame() {
    running.reset();
}

GameHost& Playtest::Host() const {
    Check(running != nullptr, "the game is running");
    return *running;
}

Main& Playtest::Game() const {
    Check(Host().Game() != nullptr, "the game has been started");
    return *Host().Game();
}

void Playtest::Step() {
    Check(MainThread::WaitForPendingWork(NETWORK_PATIENCE), "the network answers or times out");
    if (!playsTutorials) PassOverTutorials();
    clock.Advance(1.0 / options.fps);
    Engine::Instance().Step([this] {
        // Without a renderer the count stays still and the division is never reached, so a
        // drawEvery of 0 does no harm.
        if (renderer && ++frames % options.drawEvery == 0) Draw();
    });
    Record();
    if (afterFrame) afterFrame();
}

void Playtest::Record() {
    if (!sound) return;
    // Counted from the frames, not the clock, so that time spent in the background adds no silence.
    const int64_t due = (++soundFrames * AudioDevice::LOOPBACK_SAMPLE_RATE + options.fps / 2) / options.fps;
    // Only the gap between what is due and what was written is rendered, so rounding never adds
    // up. At 1000 samples a second and 60 fps, the first three frames would end at samples 17, 33
    // and 50.
    const std::vector<float> samples =
        sound->Render(static_cast<double>(due - soundSamples) / AudioDevice::LOOPBACK_SAMPLE_RATE);
    soundSamples += static_cast<int64_t>(samples.size());
    soundOut.write(reinterpret_cast<const char*>(samples.data()),
                   static_cast<std::streamsize>(samples.size() * sizeof(float)));
}

void Playtest::Mark(const std::string& what) {
    if (sound)
        marksOut << fmt::format("{:.3f} {}\n", static_cast<double>(soundSamples) / AudioDevice::LOOPBACK_SAMPLE_RATE,
                                what);
}

void Playtest::PassOverTutorials() {
    Main* game = running ? running->Game() : nullptr;
    // Records that a save already has are left alone.
    if (!game || !game->initialized || !game->userData.tutorialDatas.empty()) return;
    game->userData.tutorialDatas = TutorialManager::Records(Parameter::TUTORIAL_FINISHED_FLAG);
}

void Playtest::Draw() {
    renderer->Draw(window->PixelSize());
}

void Playtest::Wait(double seconds) {
    for (const double end = clock.Seconds() + seconds; clock.Seconds() < end;) Step();
}

void Playtest::WaitFor(const std::string& what, const std::function<bool()>& condition, double seconds) {
    // The condition is tried before the time limit, so one that already holds takes no frame.
    for (const double end = clock.Seconds() + seconds; !condition(); Step()) {
        if (clock.Seconds() > end) throw std::runtime_error(fmt::format("waited {} s for {}", seconds, what));
    }
}

void Playtest::Background(double seconds) {
    Engine::Instance().SetPaused(true);
    // One jump of the clock without Step: no frame, no sound and no afterFrame.
    clock.Advance(seconds);
    Engine::Instance().SetPaused(false);
}

void Playtest::Check(bool holds, const std::string& what) const {
    if (!holds) throw std::runtime_error("expected that " + what);
}

void Playtest::ExpectError(std::string text) {
    // Sorts what is already logged by the old list, so the new text excuses later errors only.
    Errors();
    expectedErrors.push_back(std::move(text));
}

const std::vector<std::string>& Playtest::Errors() {
    for (std::string& error : log.Take()) {
        const auto isPart = [&](const std::string& text) { return error.find(text) != error.npos; };
        if (std::ranges::none_of(expectedErrors, isPart)) errors.push_back(std::move(error));
    }
    return errors;
}

void Playtest::Shot(const std::string& name) {
    if (options.shotsFolder.empty() || !renderer || !running) return;
    // Draws anew, because with drawEvery above 1 the last picture may be some frames old.
    Draw();
    WriteFile(options.shotsFolder / (name + ".png"), renderer->Capture().EncodePng());
}

}  // namespace gb
