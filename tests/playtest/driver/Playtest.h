#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "programs/host/GameHost.h"
#include "support/ErrorLog.h"
#include "support/TemporaryFolder.h"

namespace gb {

class AudioDevice;
class Renderer;
class Window;

struct PlaytestOptions {
    uint64_t seed = 1;
    /// How much of its thing a scenario does; it has a default of its own.
    std::optional<int> count;
    int fps = 60;
    Vec2 size{540, 960};
    /// A temporary one when empty.
    std::filesystem::path dataFolder;
    /// Where Shot saves; it does nothing when this is empty.
    std::filesystem::path shotsFolder;
    /// Draws one frame in this many. 0 draws none, and opens no GL context.
    int drawEvery = 0;
    /// Where the mixed sound of every frame goes, as raw mono 32-bit floats at AudioDevice::LOOPBACK_SAMPLE_RATE.
    /// The game is silent when this is empty.
    std::filesystem::path soundFile;
};

/// Runs the real game and the real local server on a manual clock. Whatever goes wrong throws std::runtime_error,
/// saying what was expected. Player (Player.h) has the hands.
class Playtest {
public:
    explicit Playtest(PlaytestOptions wanted);
    ~Playtest();

    /// Sets the host up and leaves the game unstarted, for a scenario that first writes a save or stops the server.
    void PrepareGame();
    /// On the data folder as the last run left it.
    void StartGame();
    /// As when the window is closed.
    void QuitGame();
    /// As when the process is killed: nothing more is saved.
    void KillGame();

    GameHost& Host() const;
    Main& Game() const;

    /// One frame, after the network has answered what it was asked.
    void Step();
    void Wait(double seconds);
    /// Steps until the condition holds; fails, naming `what`, after that many seconds of the clock.
    void WaitFor(const std::string& what, const std::function<bool()>& condition, double seconds = 30);
    /// Minimises the window for that long.
    void Background(double seconds);

    void Check(bool holds, const std::string& what) const;
    /// Errors that hold this text are not held against the run from now on.
    void ExpectError(std::string text);
    /// Those logged so far that were not expected.
    const std::vector<std::string>& Errors();

    /// Notes the moment in the sound file's side file of marks, when sound is recorded, to find sounds by.
    void Mark(const std::string& what);
    /// Saves the screen as `name`.png.
    void Shot(const std::string& name);
    const Renderer* Drawing() const { return renderer.get(); }

    const PlaytestOptions options;
    ManualClock clock;
    /// For the next PrepareGame or StartGame. Its desktop answers from, and records into, the fields below.
    HostOptions host;
    /// Otherwise a new save starts past the tutorials.
    bool playsTutorials = false;
    bool isOnline = true;
    std::vector<std::string> opened;
    int pulses = 0;
    /// The scenario's own fields of the last line.
    Json report = Json::object();
    /// After every frame, for checks that must always hold.
    Action afterFrame;

private:
    void Draw();
    void Record();
    void PassOverTutorials();

    ErrorLog log;
    std::vector<std::string> expectedErrors;
    std::vector<std::string> errors;
    TemporaryFolder scratch;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> sound;
    std::ofstream soundOut;
    std::ofstream marksOut;
    int64_t soundFrames = 0;
    int64_t soundSamples = 0;
    std::unique_ptr<GameHost> running;
    uint64_t starts = 0;
    int64_t frames = 0;
};

}  // namespace gb
