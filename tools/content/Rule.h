#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace gb {

/// One step of the content build. It runs when an output is missing or an input's bytes have changed.
struct Rule {
    /// Files, or folders with all in them.
    std::vector<std::filesystem::path> inputs;
    std::vector<std::filesystem::path> outputs;
    std::function<void()> build;
};

/// Where the build reads and writes.
struct BuildFolders {
    std::filesystem::path content;
    /// The builder's own sources. A rule lists those that make its output, so that a change to them remakes it.
    std::filesystem::path builder;
    std::filesystem::path output;
};

/// Every file at or below `path`, sorted; none when it does not exist.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& path);

}  // namespace gb
