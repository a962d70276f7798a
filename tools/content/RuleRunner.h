#pragma once

#include <filesystem>
#include <set>
#include <vector>

#include "content/Rule.h"
#include "engine/core/Json.h"

namespace gb {

/// Runs the rules that are out of date, and remembers beside the output folder what each was made from.
class RuleRunner {
public:
    explicit RuleRunner(const std::filesystem::path& output);

    /// On up to `threads` threads; on the caller's own when that is 1. Throws one error listing every failure.
    void Run(const std::vector<Rule>& rules, unsigned threads);
    /// Deletes what none of the rules given so far makes.
    void RemoveStrays() const;

    int BuiltCount() const { return built; }

private:
    std::filesystem::path output;
    std::filesystem::path stampsFile;
    Json stamps = Json::object();
    std::set<std::filesystem::path> wanted;
    int built = 0;
};

}  // namespace gb
