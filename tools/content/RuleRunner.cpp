/*
 * Hashes each rule's inputs, compares the result with the stamp of an earlier build, and runs the
 * rules that differ or lack an output. RemoveStrays belongs after the last Run, as it deletes the
 * files that no rule has claimed by then.
 */
#include "content/RuleRunner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/Files.h"

namespace gb {
namespace fs = std::filesystem;
namespace {

size_t Fingerprint(const Rule& rule) {
    std::string all;
    // Paths are hashed with the bytes, so renaming a file also counts as a change.
    for (const fs::path& input : rule.inputs) {
        for (const fs::path& file : FilesIn(input)) all += file.string() + ReadFile(file);
    }
    return std::hash<std::string>()(all);
}

}  // namespace

RuleRunner::RuleRunner(const fs::path& output) : output(output), stampsFile(output.string() + ".stamps") {
    if (fs::exists(stampsFile)) stamps = ParseJson(ReadFile(stampsFile));
}

void RuleRunner::Run(const std::vector<Rule>& rules, unsigned threads) {
    std::vector<std::pair<const Rule*, size_t>> due;
    for (const Rule& rule : rules) {
        // Claimed even when up to date, or RemoveStrays would delete them.
        wanted.insert(rule.outputs.begin(), rule.outputs.end());
        const size_t fingerprint = Fingerprint(rule);
        const bool isWhole = std::ranges::all_of(rule.outputs, [](const fs::path& file) { return fs::exists(file); });
        if (!isWhole || stamps[rule.outputs[0]] != fingerprint) due.emplace_back(&rule, fingerprint);
    }

    std::mutex mutex;
    std::string failures;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < due.size();) {
            const auto [rule, fingerprint] = due[i];
            std::string failure;
            try {
                fs::create_directories(rule->outputs[0].parent_path());
                rule->build();
            } catch (const std::exception& error) {
                failure = std::string("\n") + error.what();
            }
            const std::scoped_lock lock(mutex);
            failures += failure;
            // An empty stamp equals no fingerprint, so a failed rule runs again next time.
            stamps[rule->outputs[0]] = failure.empty() ? Json(fingerprint) : Json();
        }
    };
    {
        std::vector<std::jthread> workers;
        // Starts at 1 because this thread works too: 4 threads mean 3 workers, joined where the
        // block ends, before the results are read.
        for (unsigned i = 1; i < threads; ++i) workers.emplace_back(work);
        work();
    }

    built += static_cast<int>(due.size());
    // Written before the throw, so that rules that succeeded keep their stamps.
    if (!due.empty()) WriteFile(stampsFile, DumpJson(stamps));
    if (!failures.empty()) throw std::runtime_error("the content has mistakes:" + failures);
}

void RuleRunner::RemoveStrays() const {
    for (const fs::path& file : FilesIn(output)) {
        if (!wanted.contains(file)) fs::remove(file);
    }
}

}  // namespace gb
