#include <csignal>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Environment.h"
#include "engine/core/Files.h"
#include "engine/core/Program.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "platform/desktop/Controllers.h"
#include "programs/host/GameHost.h"

namespace gb {
namespace {

/// How often a minimised window looks for its events.
constexpr int MINIMISED_POLLS_PER_SECOND = 10;

struct CommandLine {
    std::string dataFolder;
    std::string configFile;
    std::string size;
    bool verbose = false;
};

/// The window, the speakers and the controllers, which outlast a restart of the game.
class DesktopGame {
public:
    DesktopGame(HostOptions hostOptions, std::optional<Vec2> size)
        : options(std::move(hostOptions)), window({.title = "Gearbout", .size = size}) {
        window.SetIcon(Bitmap::Decode(ReadFile(ContentFolder() / "Atlas" / "Window.png"), "the icon"));
        options.desktop.open = OpenWithDesktop;
        options.desktop.rumble = [this](HapticType type) { controllers.Rumble(type); };
        options.desktop.minimise = [this] { window.Minimise(); };
        options.desktop.restart = [this] { restartRequested = true; };
        if (options.settings.NamesServer() && !options.settings.IsServerOnThisMachine()) {
            options.desktop.isOnline = HasNetwork;
        }
    }

    void Run() {
        do {
            restartRequested = false;
            RunOnce();
        } while (restartRequested && !window.IsCloseRequested());
    }

private:
    void RunOnce() {
        GameHost host(options, {.clock = clock, .seed = std::random_device()(), .windowSize = window.PixelSize()});
        host.Start();
        Engine& engine = Engine::Instance();
        for (window.PollEvents(); !window.IsCloseRequested() && !engine.IsQuitRequested(); window.PollEvents()) {
            if (engine.IsPaused() != window.IsMinimised()) {
                engine.SetPaused(window.IsMinimised());
                if (audio) audio->SetPaused(window.IsMinimised());
            }
            if (!engine.IsPaused()) {
                engine.Step([&] { renderer.Draw(window.PixelSize()); });
                window.Present();
            }
            window.WaitForNextFrame(engine.IsPaused() ? MINIMISED_POLLS_PER_SECOND : Screen::TargetFrameRate());
        }
        engine.Quit();
    }

    HostOptions options;
    Window window;
    Renderer renderer;
    std::unique_ptr<AudioDevice> audio = AudioDevice::Open();
    Controllers controllers;
    SystemClock clock;
    bool restartRequested = false;
};

int Play(const CommandLine& commandLine) {
    // A closed socket or a full disk is to be an error that is reported, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    if (commandLine.verbose) Log::SetPrintLevel(LogLevel::Info);

    HostOptions options{.dataFolder = commandLine.dataFolder, .settings = HostSettings::Read(commandLine.configFile)};
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder("gearbout");
    std::optional<Vec2> size;
    if (!commandLine.size.empty()) size = ParseWindowSize(commandLine.size);
    // Tried before a window opens, so that a second game does not flash one.
    {
        const DataFolder trial(options.dataFolder);
    }
    DesktopGame(std::move(options), size).Run();
    return 0;
}

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
    gb::CommandLine commandLine;
    CLI::App app("Gearbout: build a robot, and fight for boxes.", "gearbout");
    app.set_version_flag("--version", GEARBOUT_VERSION);
    app.add_option("--data-dir", commandLine.dataFolder, "Where progress is kept (~/.local/share/gearbout)")
        ->type_name("DIR");
    app.add_option("--config", commandLine.configFile, "A settings file: see docs/settings.example.conf")
        ->type_name("FILE");
    app.add_option("--size", commandLine.size, "The window's size")->type_name("WxH");
    app.add_flag("--verbose", commandLine.verbose, "Print the whole log, not only warnings and errors");
    CLI11_PARSE(app, argc, argv);
    return gb::RunProgram("gearbout", [&] { return gb::Play(commandLine); });
}
