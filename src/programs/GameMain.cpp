/*
 * Starts the desktop game from its command line and keeps it going across restarts. main fills a
 * CommandLine, Play prepares the process and the options, and DesktopGame owns what is kept
 * between runs. Each run builds a new GameHost, switches on the chosen tools, then polls, steps
 * and presents until the window closes or the engine is asked to quit. A restart is a flag set
 * during a run and read after it.
 */
#include <csignal>
#include <random>

#include <CLI/CLI.hpp>

#include "app/GameManager.h"
#include "app/Main.h"
#include "debug/AutoPlayBot.h"
#include "debug/DebugHandler.h"
#include "debug/NakamaTest.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Environment.h"
#include "engine/core/Files.h"
#include "engine/core/Program.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "online/social/SocialHandler.h"
#include "platform/desktop/Controllers.h"
#include "programs/host/GameHost.h"

namespace gb {
namespace {

/// How often a minimised window looks for its events.
constexpr int MINIMISED_POLLS_PER_SECOND = 10;

/// The developer's tools, all off in a normal start.
struct Tools {
    bool debug = false;
    DebugSettings debugSettings;
    bool autoplay = false;
    bool socialTest = false;
    bool validateBundles = false;
};

// Holds the arguments as typed. An empty string means that the option was not given, and Play then
// picks the default.
struct CommandLine {
    Tools tools;
    std::string dataFolder;
    std::string configFile;
    std::string size;
    bool verbose = false;
};

/// The window, the speakers and the controllers, which outlast a restart of the game.
class DesktopGame {
public:
    // The callbacks set here capture this, so the object must stay where it is for as long as a
    // host may call them. The members they use are built before this body runs.
    DesktopGame(HostOptions hostOptions, const std::optional<Vec2>& size, Tools wantedTools)
        : options(std::move(hostOptions)), tools(std::move(wantedTools)), window({.title = "Gearbout", .size = size}) {
        window.SetIcon(Bitmap::Decode(ReadFile(ContentFolder() / "Atlas" / "Window.png"), "the icon"));
        options.desktop.open = OpenWithDesktop;
        options.desktop.rumble = [this](HapticType type) { controllers.Rumble(type); };
        options.desktop.minimise = [this] { window.Minimise(); };
        // Only sets the flag. The current run goes on until its own loop ends, and Run looks at
        // the flag after that.
        options.desktop.restart = [this] { restartRequested = true; };
        if (options.settings.NamesServer() && !options.settings.IsServerOnThisMachine()) {
            options.desktop.isOnline = HasNetwork;
        }
    }

    void Run() {
        do {
            // Cleared before each run, since a request left over from the last one would restart
            // the game for ever.
            restartRequested = false;
            RunOnce();
        } while (restartRequested && !window.IsCloseRequested());
    }

private:
    void StartTools(Main& game, AutoPlayBot& bot) {
        // Filled in before Init receives the settings. The renderer is a member, so it is still
        // there in every run that uses the callback.
        tools.debugSettings.saveScreenshot = [this](const std::filesystem::path& path) {
            WriteFile(path, renderer.Capture().EncodePng());
        };
        if (tools.debug) game.debugHandler->Init(game, tools.debugSettings);
        if (tools.autoplay) bot.Init(*game.gameManager);
        if (tools.socialTest) SceneObject::Create("NakamaTest")->Add<NakamaTest>();
        // Takes effect because RunOnce calls this before the first engine step, and the game's
        // start-up only runs as the engine is stepped.
        if (tools.validateBundles) game.gameManager->stateToGoInInit = GameState::ValidateBundle;
    }

    void RunOnce() {
        // The host gets its own copy of the options. It may write the built-in server's settings
        // into that copy, and if they reached the member, the next run would find a server named
        // and not start the built-in one. The seed and window size are taken afresh for each run.
        GameHost host(options, {.clock = clock, .seed = std::random_device()(), .windowSize = window.PixelSize()});
        host.Start();
        // Declared after the host, so it is destroyed before the game that it was given.
        AutoPlayBot bot;
        StartTools(*host.Game(), bot);
        Engine& engine = Engine::Instance();
        for (window.PollEvents(); !window.IsCloseRequested() && !engine.IsQuitRequested(); window.PollEvents()) {
            // Acts only when the two states differ, so the engine and the sound are told once per
            // change and not on every pass.
            if (engine.IsPaused() != window.IsMinimised()) {
                engine.SetPaused(window.IsMinimised());
                if (audio) audio->SetPaused(window.IsMinimised());
            }
            // While minimised, the game neither steps nor draws; the loop goes on only to notice
            // events.
            if (!engine.IsPaused()) {
                engine.Step([&] { renderer.Draw(window.PixelSize()); });
                window.Present();
            }
            // The wait is also needed while paused, or the loop would spin at full speed. At 10
            // polls per second, a restored window is noticed within about 100 ms.
            window.WaitForNextFrame(engine.IsPaused() ? MINIMISED_POLLS_PER_SECOND : Screen::TargetFrameRate());
        }
        // Has to come before the host goes out of scope, because the game takes a host destroyed
        // without it for a killed process.
        engine.Quit();
    }

    // Members are built in this order and destroyed in reverse, so the window exists before the
    // renderer and outlasts it.
    HostOptions options;
    Tools tools;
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
    // With the signal ignored, a write past the file size limit fails with EFBIG, which the
    // writing code can report.
    std::signal(SIGXFSZ, SIG_IGN);
    if (commandLine.verbose) Log::SetPrintLevel(LogLevel::Info);

    HostOptions options{.dataFolder = commandLine.dataFolder, .settings = HostSettings::Read(commandLine.configFile)};
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder("gearbout");
    std::optional<Vec2> size;
    // When no size was given, the optional stays empty and the choice is left to Window.
    if (!commandLine.size.empty()) size = ParseWindowSize(commandLine.size);
    // Tried before a window opens, so that a second game does not flash one.
    {
        // The braces end this trial at once, so it is gone before GameHost makes its own
        // DataFolder for the same path.
        const DataFolder trial(options.dataFolder);
    }
    DesktopGame(std::move(options), size, commandLine.tools).Run();
    return 0;
}

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
    return gb::RunProgram("gearbout", [&] {
        gb::CommandLine commandLine;
        CLI::App app("Gearbout: build a robot, and fight for boxes.", "gearbout");
        app.set_version_flag("--version", GEARBOUT_VERSION);
        app.add_option("--data-dir", commandLine.dataFolder, "Where progress is kept (~/.local/share/gearbout)")
            ->type_name("DIR");
        app.add_option("--config", commandLine.configFile, "A settings file: see docs/settings.example.conf")
            ->type_name("FILE");
        app.add_option("--size", commandLine.size, "The window's size")->type_name("WxH");
        app.add_flag("--verbose", commandLine.verbose, "Print the whole log, not only warnings and errors");
        gb::Tools& tools = commandLine.tools;
        CLI::Option_group& qa = *app.add_option_group("Debug and QA", "See docs/debug.md");
        qa.add_flag("--debug", tools.debug, "Start the debug panel, the log console and the remote mirror");
        // Zero is accepted here, while the debug client's own --port starts at 1.
        qa.add_option("--debug-port", tools.debugSettings.port, "The mirror's port")->check(CLI::Range(0, 65535));
        auto* peers =
            qa.add_option("--debug-peer", tools.debugSettings.peers, "Another machine that may use the mirror")
                ->check(CLI::ValidIPV4);
        // The needs rule refuses --debug-address unless at least one --debug-peer is given too.
        qa.add_option("--debug-address", tools.debugSettings.address, "Where the mirror listens (127.0.0.1)")
            ->check(CLI::ValidIPV4)
            ->needs(peers);
        qa.add_flag("--autoplay", tools.autoplay, "Start the auto-play bot, at 25 times the speed");
        qa.add_flag("--social-test", tools.socialTest, "Add the social calls' test bench to the scene");
        qa.add_flag("--validate-bundles", tools.validateBundles, "Start on the bundle validation screen");
        CLI11_PARSE(app, argc, argv);
        return gb::Play(commandLine);
    });
}
