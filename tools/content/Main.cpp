#include <cstdio>
#include <thread>

#include "content/Checks.h"
#include "content/RuleRunner.h"
#include "content/SourceRules.h"
#include "content/parts/PartRules.h"
#include "engine/core/Program.h"

namespace gb {
namespace {

void BuildContent(const BuildFolders& folders) {
    RuleRunner runner(folders.output);
    runner.Run(SourceRules(folders), std::thread::hardware_concurrency());
    runner.Run(FittedPartRules(folders), 1);
    runner.Run({PartPicturesRule(folders)}, 1);
    runner.RemoveStrays();
    CheckTemplates(folders.output);
    std::printf("Content: %d steps run, every template checked\n", runner.BuiltCount());
}

}  // namespace
}  // namespace gb

/// The GL driver that draws the icons leaks on exit, which would fail the sanitized build.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier): the name ASan reads
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    return gb::RunProgram("gearbout-content", [&] {
        if (argc != 3) throw std::runtime_error("give the project's folder and the folder to build the content into");
        const std::filesystem::path project = std::filesystem::absolute(argv[1]);
        gb::BuildContent({project / "content", project / "tools" / "content", std::filesystem::absolute(argv[2])});
        return 0;
    });
}
