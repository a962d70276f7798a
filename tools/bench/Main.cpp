#include <cmath>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "bench/Benches.h"
#include "bench/ChildProcess.h"
#include "bench/ServerBench.h"
#include "engine/core/Files.h"
#include "engine/core/Program.h"

namespace gb {
namespace {

constexpr double LONGEST_BENCH = 1800;

/// Runs `name` alone in a child process, so that what one bench leaves in memory or in the driver weighs on no other.
/// Returns its figures, and the most that it held in RAM.
std::pair<Json, double> MeasureAlone(const std::string& name) {
    ChildProcess bench({ProgramFolder() / "gearbout-bench", name});
    const std::string output = bench.Finish(LONGEST_BENCH);
    const size_t lastLine = output.find_last_of('\n', output.size() - 2);
    return {ParseJson(output.substr(lastLine == std::string::npos ? 0 : lastLine + 1)).at(name), bench.PeakMebibytes()};
}

/// The figures that the game is held to, from the benches that ran, and then each bench's own: the frames are the
/// worse of the garage's and the match's, and the memory the most of the game's processes and of those benches'.
Json Summary(const Json& report, double peakMebibytes) {
    Json summary = Json::object();
    const auto take = [&](const char* bench, const char* figure) {
        if (report.contains(bench)) summary[figure] = report[bench][figure];
    };
    take("boot", "boot_ms");
    take("boot", "peak_mib");
    if (peakMebibytes > summary.value("peak_mib", 0.0)) summary["peak_mib"] = std::lround(peakMebibytes);
    for (const char* figure : {"frame_ms_p50", "frame_ms_p99", "draw_calls"}) {
        for (const char* bench : {"garage", "match"}) {
            if (!report.contains(bench)) continue;
            const Json& value = report[bench][figure];
            if (!summary.contains(figure) || value > summary[figure]) summary[figure] = value;
        }
    }
    take("match", "sim_x_realtime");
    summary.update(report);
    return summary;
}

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
    return gb::RunProgram("gearbout-bench", [&] {
        const std::filesystem::path sources = GEARBOUT_SOURCE_FOLDER;
        const std::map<std::string, std::function<gb::Json()>> benches{
            {"boot", gb::MeasureBoot},
            {"garage", gb::MeasureGarage},
            {"match", gb::MeasureMatch},
            {"scene", [&] { return gb::MeasureScene(sources / "tools/bench/Scene.xml"); }},
            {"server", [&] { return gb::MeasureServerStartUp(sources / "content/Server"); }},
        };

        std::vector<std::string> wanted;
        CLI::App app("Measures the game's speed. The last line is one JSON object.");
        app.add_option("benches", wanted, "All of them when none is named")->check(CLI::IsMember(benches));
        CLI11_PARSE(app, argc, argv);

        if (wanted.size() == 1) {
            std::puts(gb::Json({{wanted[0], benches.at(wanted[0])()}}).dump().c_str());
            return 0;
        }
        gb::Json report = gb::Json::object();
        double peak = 0;
        for (const auto& [name, measure] : benches) {
            if (!wanted.empty() && std::ranges::count(wanted, name) == 0) continue;
            auto [figures, mebibytes] = gb::MeasureAlone(name);
            report[name] = std::move(figures);
            if (name == "garage" || name == "match") peak = std::max(peak, mebibytes);
        }
        std::puts(gb::Summary(report, peak).dump().c_str());
        return 0;
    });
}
