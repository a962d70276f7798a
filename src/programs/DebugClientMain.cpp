/*
 * Opens a window that mirrors the debug panel of a running game over the network. main turns the
 * arguments into an address, a port and an optional test file, then hands them to Mirror. Mirror
 * wires the client, its view and the engine together, connects once, and loops until the window is
 * asked to close.
 */
#include <SDL_clipboard.h>
#include <CLI/CLI.hpp>

#include "app/config/Parameter.h"
#include "debug/client/DebugClientView.h"
#include "debug/console/ImGuiSurface.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace gb {
namespace {

constexpr int FRAME_RATE = 30;

int Mirror(const std::string& address, int port, const std::optional<std::filesystem::path>& testInspectorFile) {
    Window window({.title = "Gearbout debug"});
    Renderer renderer;
    SystemClock clock;
    Engine engine({.clock = clock, .windowSize = window.PixelSize(), .text = Parameter::TEXT_SOURCES});

    DebugClient client;
    DebugClientView view(client, address, port);
    // The view only announces the text to copy, and the clipboard is reached from here through
    // SDL.
    view.onCopy.Listen(&view, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    // The client's own log, which its console does not show.
    client.onMessage.Listen(&view, [](const std::string& text) { Log::Info("CLIENT message received as: {}", text); });
    // Loaded before Connect, so the test values are in place before the connection is begun.
    if (testInspectorFile) client.testInspectorData = ReadFile(*testInspectorFile);
    ImGuiSurface::Create("DebugClient", 0)->onGUI.Listen(&view, [&] { view.OnGUI(); });
    view.Connect();
    // Events are polled before the first test and again after each frame, so a close request ends
    // the loop before another frame is drawn.
    for (window.PollEvents(); !window.IsCloseRequested(); window.PollEvents()) {
        client.DoUpdate();
        engine.Step([&] { renderer.Draw(window.PixelSize()); });
        window.Present();
        window.WaitForNextFrame(FRAME_RATE);
    }
    return 0;
}

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
    return gb::RunProgram("gearbout-debug", [&] {
        std::string address = "127.0.0.1";
        // Both defaults are set before the options are added, because capture_default_str copies
        // the variable's value at that moment into the help text.
        int port = gb::DEBUG_PORT;
        CLI::App app("Mirrors the debug panel and the log of a game started with --debug.", "gearbout-debug");
        app.set_version_flag("--version", GEARBOUT_VERSION);
        app.add_option("address", address, "The game's host name or address")->capture_default_str();
        app.add_option("--port", port, "The game's debug port")->check(CLI::Range(1, 65535))->capture_default_str();
        std::optional<std::filesystem::path> testInspectorFile;
        app.add_option("--test-inspectors", testInspectorFile,
                       "Test mode: show these inspector values (JSON, as the game sends them) in place of the game's")
            ->check(CLI::ExistingFile);
        bool verbose = false;
        app.add_flag("--verbose", verbose, "Print the whole log, with every message that arrives");
        // On a parse error, and for --help or --version, this macro returns from the lambda with
        // CLI11's exit code, so Mirror is not reached.
        CLI11_PARSE(app, argc, argv);
        if (verbose) gb::Log::SetPrintLevel(gb::LogLevel::Info);
        return gb::Mirror(address, port, testInspectorFile);
    });
}
