#include <cstdio>

#include <CLI/CLI.hpp>

#include "bench/Benches.h"
#include "bench/ServerBench.h"
#include "engine/core/Program.h"

int main(int argc, char** argv) {
    const std::filesystem::path sources = GEARBOUT_SOURCE_FOLDER;
    const std::map<std::string, std::function<gb::Json()>> benches{
        {"garage", gb::MeasureGarage},
        {"match", gb::MeasureMatch},
        {"scene", [&] { return gb::MeasureScene(sources / "tools/bench/Scene.xml"); }},
        {"server", [&] { return gb::MeasureServerStartUp(sources / "content/Server"); }},
    };

    std::vector<std::string> wanted;
    CLI::App app("Measures the game's speed. The last line is one JSON object.");
    app.add_option("benches", wanted, "All of them when none is named")->check(CLI::IsMember(benches));
    CLI11_PARSE(app, argc, argv);

    return gb::RunProgram("gearbout-bench", [&] {
        gb::Json report = gb::Json::object();
        for (const auto& [name, measure] : benches) {
            if (wanted.empty() || std::ranges::count(wanted, name) > 0) report[name] = measure();
        }
        std::puts(report.dump().c_str());
        return 0;
    });
}
