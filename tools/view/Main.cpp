/*
 * Shows one template on its own, either in a window or as a PNG. View gives the engine the layered
 * content from StageContent, has SetStage place the template, and then steps the engine by a clock
 * it moves itself. The engine has to exist before SetStage runs, since that loads the template and
 * creates scene objects.
 */
#include <CLI/CLI.hpp>

#include "app/config/Parameter.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Program.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "view/Stage.h"

namespace gb {
namespace {

struct Options {
    StageSetup stage;
    std::string size = "540x960";
    std::string shot;
    float seconds = 1;
};

void View(const Options& options) {
    Window window(
        {.title = options.stage.path, .size = ParseWindowSize(options.size), .offscreen = !options.shot.empty()});
    Renderer renderer;
    ManualClock clock;
    Engine engine({.clock = clock,
                   .windowSize = window.PixelSize(),
                   .content = StageContent(options.stage),
                   .text = Parameter::TEXT_SOURCES});
    SetStage(options.stage);

    const auto draw = [&] { renderer.Draw(window.PixelSize()); };
    const double frame = 1.0 / Screen::TargetFrameRate();
    if (!options.shot.empty()) {
        // Drawn throughout, since particles only move while somebody looks.
        for (; clock.Seconds() <= options.seconds; clock.Advance(frame * 3)) engine.Step(draw);
        return WriteFile(options.shot, renderer.Capture().EncodePng());
    }
    // The clock gains one nominal frame per pass however long the pass took, so a slow machine
    // shows the animation slowed down rather than skipping.
    for (; !window.IsCloseRequested(); clock.Advance(frame)) {
        window.PollEvents();
        engine.Step(draw);
        window.Present();
        window.WaitForNextFrame(Screen::TargetFrameRate());
    }
}

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
    return gb::RunProgram("gearbout-view", [&] {
        gb::Options options;
        CLI::App app("Shows a template without the game. A model needs a camera beside it.");
        app.add_option("template", options.stage.path, "A resource path, or an .xml file anywhere")->required();
        app.add_option("--sources", options.stage.sources,
                       "Read XML from this folder (content/) ahead of the built content");
        app.add_option("--trigger", options.stage.triggers, "Set on every animator that knows it");
        app.add_option("--size", options.size, "The window, as WxH");
        app.add_option("--shot", options.shot, "Save a PNG instead of opening a window");
        app.add_option("--seconds", options.seconds, "How long to run before the shot");
        // Returns from the lambda on a parse error or --help, before a window is made.
        CLI11_PARSE(app, argc, argv);
        gb::View(options);
        return 0;
    });
}
