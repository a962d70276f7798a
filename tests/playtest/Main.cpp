/*
 * Runs one named scenario against the game and sums it up as a line of JSON and an exit code. The
 * command line fills the options, and Play runs the scenario. A run fails in either of two ways:
 * the scenario throws, or the playtest has gathered errors by the end.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/core/Program.h"
#include "engine/render/Window.h"
#include "playtest/driver/Scenario.h"

namespace gb {
namespace {

/// Often enough for particles, which move only while they are drawn, to look right in a shot.
constexpr int DRAW_EVERY_FOR_SHOTS = 6;

int Play(Scenario scenario, const PlaytestOptions& options) {
    // With the signal ignored, writing to a pipe whose reader has gone returns an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    Playtest test(options);
    Player player(test);
    std::string failure;
    try {
        scenario(test, player);
    } catch (const std::exception& error) {
        failure = error.what();
        // The shot needs the game, so it is taken before KillGame.
        Guarded([&] { test.Shot("failure"); });
    }
    // Errors are read only after this, so one recorded while the game goes down still counts.
    test.KillGame();

    const bool ok = failure.empty() && test.Errors().empty();
    Json result{{"ok", ok}, {"errors", test.Errors().size()}};
    if (!test.Errors().empty()) result["first_error"] = test.Errors().front();
    if (!failure.empty()) result["failure"] = failure;
    // Merged last, so a key of the same name in the scenario's report replaces the one set above.
    // The exit code follows the local `ok` regardless.
    result.update(test.report);
    std::puts(DumpJson(result).c_str());
    return ok ? 0 : 1;
}

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
    return gb::RunProgram("gearbout-playtest", [&] {
        gb::PlaytestOptions options;
        std::string scenario;
        std::string size = "540x960";
        bool verbose = false;
        CLI::App app("Plays the real game on a manual clock. The last line is one JSON object.", "gearbout-playtest");
        app.add_option("scenario", scenario)->required()->check(CLI::IsMember(gb::Scenarios()));
        app.add_option("--seed", options.seed)->type_name("N");
        app.add_option("--count", options.count, "How many matches, frames, ...")
            ->type_name("N")
            ->check(CLI::PositiveNumber);
        app.add_option("--fps", options.fps)->type_name("N")->check(CLI::Range(3, 1000));
        app.add_option("--size", size)->type_name("WxH");
        app.add_option("--data-dir", options.dataFolder, "A temporary one when not given")->type_name("DIR");
        app.add_option("--shots", options.shotsFolder, "Draw, and save a PNG of each screen passed")->type_name("DIR");
        app.add_option("--draw-every", options.drawEvery, "Draw one frame in this many")->check(CLI::PositiveNumber);
        app.add_option("--sound", options.soundFile, "Record the sound: raw mono 32-bit floats at 48 kHz")
            ->type_name("FILE");
        app.add_flag("--verbose", verbose, "Print the whole log");
        // On a bad argument or a request for help this returns from the lambda, so nothing below
        // runs.
        CLI11_PARSE(app, argc, argv);

        if (verbose) gb::Log::SetPrintLevel(gb::LogLevel::Info);
        // The option accepts only positive numbers, so 0 means that it was not given. A value from
        // the command line is kept.
        if (!options.shotsFolder.empty() && options.drawEvery == 0) options.drawEvery = gb::DRAW_EVERY_FOR_SHOTS;
        options.size = gb::ParseWindowSize(size);
        return gb::Play(gb::Scenarios().at(scenario), options);
    });
}
