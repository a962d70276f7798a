#pragma once

#include <filesystem>

namespace gb {

/// A file between two steps, removed however they end.
struct ScratchFile {
    std::filesystem::path path;

    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

}  // namespace gb
